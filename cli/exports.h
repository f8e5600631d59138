#pragma once

#include "cli/options.h"
#include "cli/run.h"

#include <string>

namespace cli {

// Writes the report of --report. Returns the empty text, or the message for the user naming
// the file.
std::string writeReportFile(const Options &options, const Run &run);

} // namespace cli
