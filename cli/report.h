#pragma once

#include "cli/options.h"
#include "cli/run.h"
#include "grid/textgrid.h"

#include <ostream>
#include <string>

namespace cli {

// text with its control and format characters as escapes (\n, \r, \t, \x1b, \u{202e}, and \xff
// for a byte that is not UTF-8), as the text report prints every text: a message on the
// terminal carries no control of a file into it.
std::string escapedText(const std::string &text);

// Prints the caption, then the visible cells of the grid as columns aligned by their widths in
// characters, then an empty line.
void printGrid(std::ostream &out, const std::string &caption, const grid::TextGrid &g);

// The readable report: warnings and the error first, then every table under its window's
// caption.
void printTextReport(std::ostream &out, const Options &options, const Run &run);

// The report as one JSON object: warnings, error, then the tables of each window with exactly
// their visible cells; the distance matrix among the main window's when distances is set.
void printJsonReport(std::ostream &out, const Run &run, bool distances = false);

} // namespace cli
