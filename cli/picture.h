#pragma once

#include "cli/options.h"
#include "cli/run.h"

#include <string>

namespace cli {

// The picture of what the run computed: the optimised network when the optimisation ran, else
// the structure, else the design. Drawn without a display. Returns the empty text, or the
// message for the user.
std::string writeDiagram(const Options &options, const Run &run);

} // namespace cli
