#pragma once

#include "compute/design.h"

namespace compute {

// The distance matrix as its window shows it: station indices of TipeStation_tabl in the header
// row and column, "-" in the corner and on the diagonal, (n + 1) x (n + 1) visible. The
// distances themselves stay as entered, also beyond n.
void prepareDistanceMatrix(Design &design);

} // namespace compute
