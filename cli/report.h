#pragma once

#include "grid/textgrid.h"

#include <ostream>
#include <string>

namespace cli {

// Prints the caption, then the visible cells of the grid as columns aligned by their widths in
// characters, then an empty line.
void printGrid(std::ostream &out, const std::string &caption, const grid::TextGrid &g);

} // namespace cli
