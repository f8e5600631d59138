// The batch runner as a user's shell starts it: whole processes, from exec to exit, their
// output to /dev/null. Each runner named in SS7_BENCH_RUNNERS ("name=path,name=path"; by
// default the one built here as "now") gets every benchmark, so that two builds are compared
// side by side in one run (the benchmarks of one kind one after the other); beside them, a Qt Core
// program that prints one line is the floor of any program that loads Qt Core.
#include "compute/design.h"
#include "io/designfile.h"
#include "tests/support/fullmesh.h"
#include "tests/support/largedesign.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

extern char **environ;

namespace {

// The designs and the files the runs write; SS7_BENCH_FOLDER keeps them in a folder of one's
// own, to run the same commands by hand.
std::string inFolder(const char *name)
{
    static QTemporaryDir dir;
    const char *kept = std::getenv("SS7_BENCH_FOLDER");
    const QString folder = kept && *kept ? QFile::decodeName(kept) : dir.path();
    return QFile::encodeName(folder + QLatin1Char('/') + QString::fromLatin1(name)).toStdString();
}

// The 20-station full mesh with 300 voice channels a pair, as a design file.
const std::string &fullMeshFile()
{
    static const std::string path = [] {
        compute::Design design;
        makeFullMesh(design);
        for (int r = 1; r <= 190; ++r)
            design.Emcost_tabl.setCell(2, r, "300");
        const std::string file = inFolder("mesh20.json");
        if (!io::saveDesign(design, QString::fromStdString(file)).isEmpty())
            std::abort();
        return file;
    }();
    return path;
}

// The largest design a file may hold, about 4 MB.
const std::string &largeFile()
{
    static const std::string path = [] {
        const std::string file = inFolder("large.json");
        QFile f(QString::fromStdString(file));
        if (!f.open(QIODevice::WriteOnly) || f.write(largeDesignJson()) < 0)
            std::abort();
        return file;
    }();
    return path;
}

// Runs the program to its end with its output thrown away; false when it failed.
bool runProcess(const std::vector<std::string> &command)
{
    std::vector<char *> argv;
    for (const std::string &arg : command)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void runEach(benchmark::State &state, const std::vector<std::string> &command)
{
    for (auto _ : state)
        if (!runProcess(command)) {
            state.SkipWithError("the program failed");
            break;
        }
}

// What each benchmark asks of the runner, after its path.
const std::vector<std::pair<const char *, std::vector<std::string> (*)()>> kRuns = {
    // The floor of the runner: loading it and printing one line.
    {"Version", [] { return std::vector<std::string>{"--version"}; }},
    {"PlainBuiltIn", [] { return std::vector<std::string>{}; }},
    {"PlainFullMesh20",
     [] {
         return std::vector<std::string>{"--design", fullMeshFile()};
     }},
    {"ReadLargeDesign",
     [] {
         return std::vector<std::string>{"--design", largeFile()};
     }},
    {"ReportPdfFullMesh20",
     [] {
         return std::vector<std::string>{"--design", fullMeshFile(), "--report",
                                         inFolder("report.pdf")};
     }},
    {"ReportHtmlFullMesh20",
     [] {
         return std::vector<std::string>{"--design", fullMeshFile(), "--report",
                                         inFolder("report.html")};
     }},
    {"DiagramPngFullMesh20",
     [] {
         return std::vector<std::string>{"--design", fullMeshFile(), "--diagram",
                                         inFolder("network.png")};
     }},
};

std::vector<std::pair<std::string, std::string>> runners()
{
    std::vector<std::pair<std::string, std::string>> found;
    const char *given = std::getenv("SS7_BENCH_RUNNERS");
    std::string list = given && *given ? given : "now=" SS7PLAN_CLI;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t end = std::min(list.find(',', start), list.size());
        const std::string entry = list.substr(start, end - start);
        const size_t equals = entry.find('=');
        if (equals != std::string::npos)
            found.emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
        start = end + 1;
    }
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    // The runners draw without a display, on the offscreen platform, as a script would run them.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::RegisterBenchmark(
        "Process/QtCoreOneLine",
        [](benchmark::State &state) { runEach(state, {SS7_QTCORE_ONE_LINE}); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    for (const auto &[name, run] : kRuns)
        for (const auto &[runner, path] : runners()) {
            const std::string title = std::string("Process/") + name + "/" + runner;
            const auto make = run;
            const std::string program = path;
            benchmark::RegisterBenchmark(title.c_str(),
                                         [make, program](benchmark::State &state) {
                                             std::vector<std::string> command{program};
                                             for (std::string &arg : make())
                                                 command.push_back(std::move(arg));
                                             runEach(state, command);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
