#pragma once

#include "cli/batch.h"

#include <sstream>
#include <string>
#include <vector>

// What one run of the batch runner gave: its exit status and both streams.
struct Outcome
{
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the batch runner on args as its main() would.
inline Outcome runCli(const std::vector<std::string> &args)
{
    std::ostringstream out;
    std::ostringstream err;
    Outcome o;
    o.status = cli::runBatch(args, out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
}
