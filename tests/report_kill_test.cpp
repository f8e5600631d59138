// A save killed at a random moment: every file is whole, the former one or the new one, and no
// temporary file outlives the next save. SS7_KILLS sets the number of kills of each kind (a few
// dozen by default; 200 by hand).
#include "io/designfile.h"
#include "report/csv.h"
#include "tests/support/files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

int kills()
{
    const int n = qEnvironmentVariableIntValue("SS7_KILLS");
    return n > 0 ? n : 30;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs write in a child process killed after delay; returns once it is gone.
void killedAfter(const std::function<void()> &write, std::chrono::microseconds delay)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        write();
        ::_exit(0);
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

// How long write takes, in microseconds, in a child of its own as in the kills.
long long durationOf(const std::function<void()> &write)
{
    QElapsedTimer timer;
    timer.start();
    const pid_t child = ::fork();
    if (child == 0) {
        write();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return std::max<long long>(timer.nsecsElapsed() / 1000, 100);
}

// A design of a few megabytes, so that a save takes long enough to be killed in the middle.
compute::Design bigDesign(char fill)
{
    compute::Design d;
    for (int r = 20; r < 220; ++r)
        for (int c = 0; c < 100; ++c)
            d.Km_tabl.setCell(c, r, std::string(200, fill));
    return d;
}

TEST(KilledSave, DesignIsOldOrNew)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("design.json");
    const compute::Design versions[] = {bigDesign('a'), bigDesign('b')};
    const QByteArray bytes[] = {io::designToJson(versions[0]), io::designToJson(versions[1])};
    ASSERT_EQ(io::saveDesign(versions[0], target), QString());
    const long long duration = durationOf([&] { io::saveDesign(versions[1], target); });
    ASSERT_EQ(io::saveDesign(versions[0], target), QString());
    std::mt19937 random(20261225);
    int leftBehind = 0;
    for (int k = 0; k < kills(); ++k) {
        SCOPED_TRACE(k);
        const int next = (k + 1) % 2;
        const auto delay = std::chrono::microseconds(random() % (duration * 3 / 2));
        killedAfter([&] { io::saveDesign(versions[next], target); }, delay);
        const QByteArray now = readFile(target);
        ASSERT_TRUE(now == bytes[0] || now == bytes[1])
            << "a torn design of " << now.size() << " bytes";
        if (entries(dir.path()) != QStringList{"design.json"})
            ++leftBehind;
        // Whatever the kill left, the next save clears.
        ASSERT_EQ(io::saveDesign(versions[next], target), QString());
        ASSERT_EQ(entries(dir.path()), QStringList{"design.json"});
    }
    std::printf("%d kills of a save of %lld bytes taking %lld µs; %d left a temporary file "
                "behind until the next save\n",
                kills(), static_cast<long long>(bytes[0].size()), duration, leftBehind);
}

TEST(KilledSave, CsvFolderIsWholeOldOrNew)
{
    QTemporaryDir dir;
    // Fifteen tables of a hundred rows, as an export of a large network.
    std::vector<grid::TextGrid> grids[2];
    std::vector<report::NamedGrid> tables[2];
    for (int v = 0; v < 2; ++v) {
        for (int t = 0; t < 15; ++t) {
            grid::TextGrid g(21, 100);
            for (int r = 0; r < 100; ++r)
                for (int c = 0; c < 21; ++c)
                    g.setCell(c, r, std::string(v ? "новое" : "старое") + std::to_string(c * r));
            grids[v].push_back(std::move(g));
        }
        for (int t = 0; t < 15; ++t)
            tables[v].push_back({QStringLiteral("Таблица %1").arg(t), &grids[v][t]});
    }
    ASSERT_EQ(report::writeCsvFiles(tables[0], dir.path()), QString());
    const QStringList names = entries(dir.path());
    ASSERT_EQ(names.size(), 15);
    std::vector<QByteArray> old, fresh;
    for (int t = 0; t < 15; ++t) {
        old.push_back(report::csvBytes(grids[0][t]));
        fresh.push_back(report::csvBytes(grids[1][t]));
    }
    const long long duration = durationOf([&] { report::writeCsvFiles(tables[1], dir.path()); });
    ASSERT_EQ(report::writeCsvFiles(tables[0], dir.path()), QString());
    std::mt19937 random(314159);
    int mixed = 0;
    int leftBehind = 0;
    for (int k = 0; k < kills(); ++k) {
        SCOPED_TRACE(k);
        const int next = (k + 1) % 2;
        const auto delay = std::chrono::microseconds(random() % (duration * 3 / 2));
        killedAfter([&] { report::writeCsvFiles(tables[next], dir.path()); }, delay);
        std::set<int> versions;
        for (int t = 0; t < 15; ++t) {
            const QByteArray now = readFile(dir.filePath(QStringLiteral("Таблица %1.csv").arg(t)));
            ASSERT_TRUE(now == old[t] || now == fresh[t]) << "table " << t << " torn";
            versions.insert(now == fresh[t] ? 1 : 0);
        }
        // Only a kill among the renames at the end leaves old and new tables side by side.
        if (versions.size() > 1)
            ++mixed;
        if (entries(dir.path()) != names)
            ++leftBehind;
        ASSERT_EQ(report::writeCsvFiles(tables[next], dir.path()), QString());
        ASSERT_EQ(entries(dir.path()), names);
    }
    std::printf("%d kills of an export of 15 tables taking %lld µs; %d left old and new tables "
                "side by side, %d a temporary file until the next export\n",
                kills(), duration, mixed, leftBehind);
}

} // namespace
