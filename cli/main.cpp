#include "cli/batch.h"

#include <iostream>

int main(int argc, char **argv)
{
    return cli::runBatch(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
