/*
 * Decides from the command line whether a run needs the drawing program and, if so, replaces the
 * process with it, found relative to the folder of the running executable.
 */
#include "cli/handover.h"

#include "cli/options.h"
#include "compute/format.h"
#include "compute/texts.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include <unistd.h>

namespace cli {

namespace {

// The folder of the running program, from the kernel, whatever PATH or argv[0] say.
std::string ownFolder()
{
    char buffer[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return {};
    const std::string self(buffer, static_cast<size_t>(length));
    const size_t slash = self.rfind('/');
    return slash == std::string::npos ? std::string() : self.substr(0, slash);
}

} // namespace

bool asksForDrawing(const std::vector<std::string> &args)
{
    Options options;
    // A faulty command line counts as no, so main goes on to runBatch in this process.
    if (!parseOptions(args, options).empty() || options.help || options.version)
        return false;
    return options.diagramPath || options.reportPath;
}

int handOverToDrawing(char **argv, std::ostream &err)
{
    const std::string program = ownFolder() + "/" SS7_DRAWING_PROGRAM;
    execv(program.c_str(), argv);
    // execv returns only on failure; errno is saved before formatting and output can change it.
    const int cause = errno;
    err << "ss7plan-cli: "
        << (cause == ENOENT ? compute::formatMessage(compute::kMsgDrawingMissing, {program.c_str()})
                            : compute::formatMessage(compute::kMsgDrawingFailed,
                                                     {program.c_str(), std::strerror(cause)}))
        << '\n';
    return 2;
}

} // namespace cli
