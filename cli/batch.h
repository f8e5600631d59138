#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// Runs the batch runner with the arguments after the program name; returns the exit status.
int runBatch(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace cli
