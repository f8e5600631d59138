#pragma once

#include "compute/design.h"
#include "compute/warnings.h"

namespace compute {

// Every check that leaving a grid of the main window runs, for a design taken as a whole (an
// opened file, the batch runner's --check): the outcome-share rule of ISHOD_tabl, then the
// station list, the connectivity matrix and the reservation matrix, each with its warnings.
// Throws grid::Error where the share rule meets a cell that is not an integer; the checks after
// it do not run.
void checkWholeDesign(Design &design, Warnings &warnings);

} // namespace compute
