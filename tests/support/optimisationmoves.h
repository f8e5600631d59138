#pragma once

#include "compute/design.h"
#include "compute/optimisation.h"
#include "compute/structure.h"

#include <string>
#include <vector>

// The relations an optimisation removes, in the order its passes moved them, as "p-q>transit"
// with station numbers p < q: a first press with Max 0 moves nothing, so the real press changes
// only the cells its moves write.
std::vector<std::string> movesInOrder(const compute::Design &design,
                                      const compute::StructureResults &structure,
                                      compute::LinkSource source, compute::Criterion criterion);
