#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// True when the command line is right and asks for a picture or a report (and not for the help
// or the version), which the runner of plain runs leaves to the drawing program.
bool asksForDrawing(const std::vector<std::string> &args);

// Replaces this process by the drawing program with the same command line. It lies in the
// program folder of the package (../libexec/ss7plan/ from the runner's own folder), in the
// build tree as installed.
// Returns only when it could not be started, with the exit status of a run that could not
// write its files and the message on err.
int handOverToDrawing(char **argv, std::ostream &err);

} // namespace cli
