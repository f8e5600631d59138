#include "cli/batch.h"

#include <iostream>

// The batch runner with the picture and the report: ss7plan-cli hands the runs that ask for
// them over to this program, with the same command line.
int main(int argc, char **argv)
{
    return cli::runBatch(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
