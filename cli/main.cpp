#include "cli/batch.h"
#include "cli/handover.h"

#include <iostream>

// The runner of plain runs loads Qt Core only; a run that draws a picture or writes a report
// becomes the drawing program, which has Qt Gui and Widgets as well.
int main(int argc, char **argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (cli::asksForDrawing(args))
        return cli::handOverToDrawing(argv, std::cerr);
    return cli::runBatch(args, std::cout, std::cerr, cli::Drawing{});
}
