#pragma once

#include "cli/options.h"
#include "cli/run.h"

#include <string>

namespace cli {

// Writes the files of --csv: the result tables of the computations that ran and the check by
// E.733. Returns the empty text, or the message for the user naming the file.
std::string writeCsvTables(const Options &options, const Run &run);

} // namespace cli
