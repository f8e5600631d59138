#include "cli/batch.h"
#include "cli/picture.h"

#include <cstdlib>
#include <iostream>

// The batch runner with the picture and the report: ss7plan-cli hands the runs that ask for
// them over to this program, with the same command line.
int main(int argc, char **argv)
{
    // One application serves the picture and the report alike. The process ends with the run,
    // so it ends without taking the application down, which would only cost it time.
    const cli::OffscreenApplication app;
    const int status =
        cli::runBatch(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    std::cout.flush();
    std::_Exit(status);
}
