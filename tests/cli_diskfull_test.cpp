// Every kind of output written onto a small file system at many levels of free space: each run
// either writes a whole, readable file with status 0, or leaves the former file byte for byte
// with status 2 and the cause in Russian. A coarse scan by default; SS7_SCAN_STEP (bytes, say
// 8192) scans by hand from 0 to 1 MiB, or past the size of an output larger than that.
#include "compute/design.h"
#include "io/designfile.h"
#include "tests/support/clirun.h"
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A file system of its own, mounted over a temporary folder: room for an output of a few MiB,
// its former file and the scan's levels above it.
class SmallDisk
{
public:
    static constexpr long long kSize = 8 << 20;
    SmallDisk()
    {
        const std::string options = "size=" + std::to_string(kSize);
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                            MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    long long freeBytes() const
    {
        struct statvfs st;
        ::statvfs(QFile::encodeName(m_dir.path()).constData(), &st);
        return static_cast<long long>(st.f_bavail) * static_cast<long long>(st.f_frsize);
    }
    // Leaves free bytes (to the page) on the disk, the rest taken by a file of its own.
    void leaveFree(long long free)
    {
        ::unlink(QFile::encodeName(path("filler")).constData());
        const long long take = freeBytes() - free;
        if (take <= 0)
            return;
        const int fd = ::open(QFile::encodeName(path("filler")).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::posix_fallocate(fd, 0, take), 0);
        ::close(fd);
    }
    void clear() { ::unlink(QFile::encodeName(path("filler")).constData()); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// One kind of output: how the batch runner (or the design save) writes it, and how a written
// one is judged whole.
struct Kind
{
    const char *what;
    QString target; // a file, or the CSV folder
    std::function<Outcome(const QString &target)> write;
    std::function<bool(const QString &target)> whole;
};

Outcome runnerWith(const std::vector<std::string> &options)
{
    return runCli(options);
}

bool opensAsPdf(const QString &path)
{
    const QByteArray command = "pdfinfo '" + QFile::encodeName(path) + "' >/dev/null 2>&1";
    return std::system(command.constData()) == 0;
}

// The levels of free space a kind of output is written at, size being what the whole output
// takes: each scan reaches from no room at all to room enough, whatever the size.
std::vector<long long> levels(long long size)
{
    const long long page = 4096;
    const long long enough = std::max<long long>(1 << 20, size + 4 * page);
    if (const int step = qEnvironmentVariableIntValue("SS7_SCAN_STEP"); step > 0) {
        std::vector<long long> all;
        for (long long free = 0; free < enough; free += step)
            all.push_back(free);
        all.push_back(enough);
        return all;
    }
    // Around the size of the output, where a short write would hide.
    return {0, page, size / 2, size - page, size, size + page, size + 4 * page, enough};
}

// A design of about 1.5 MB, larger than the first MiB the scan always covers.
compute::Design largeDesign()
{
    compute::Design d;
    for (int r = 20; r < 95; ++r)
        for (int c = 0; c < 100; ++c)
            d.Km_tabl.setCell(c, r, std::string(200, 'k'));
    return d;
}

TEST(FullDisk, EveryOutputIsWholeOrTheFormerOneStays)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    const QByteArray design = io::designToJson(compute::Design());
    const compute::Design large = largeDesign();
    const QByteArray largeJson = io::designToJson(large);
    ASSERT_GT(largeJson.size(), 1 << 20);
    const auto run = [](const char *option, const QString &target) {
        return runnerWith({option, QFile::encodeName(target).toStdString()});
    };
    const std::vector<Kind> kinds = {
        {"design", disk.path("design.json"),
         [](const QString &target) {
             const QString message = io::saveDesign(compute::Design(), target);
             return Outcome{message.isEmpty() ? 0 : 2, {}, message.toStdString()};
         },
         [&](const QString &target) { return readFile(target) == design; }},
        {"large design", disk.path("large.json"),
         [&](const QString &target) {
             const QString message = io::saveDesign(large, target);
             return Outcome{message.isEmpty() ? 0 : 2, {}, message.toStdString()};
         },
         [&](const QString &target) { return readFile(target) == largeJson; }},
        {"PDF report", disk.path("report.pdf"),
         [&](const QString &target) { return run("--report", target); },
         [](const QString &target) { return opensAsPdf(target); }},
        {"HTML report", disk.path("report.html"),
         [&](const QString &target) { return run("--report", target); },
         [](const QString &target) { return readFile(target).trimmed().endsWith("</html>"); }},
        {"SVG picture", disk.path("net.svg"),
         [&](const QString &target) { return run("--diagram", target); },
         [](const QString &target) { return QSvgRenderer(readFile(target)).isValid(); }},
        {"PNG picture", disk.path("net.png"),
         [&](const QString &target) { return run("--diagram", target); },
         [](const QString &target) { return !QImage(target, "PNG").isNull(); }},
        {"CSV folder", disk.path("csv"),
         [&](const QString &target) { return run("--csv", target); },
         [](const QString &target) {
             // Every table of the run, each a whole CSV file.
             const QStringList names = entries(target);
             return names.size() >= 14 &&
                    std::all_of(names.begin(), names.end(), [&](const QString &n) {
                        const QByteArray bytes = readFile(target + "/" + n);
                        return bytes.startsWith("\xEF\xBB\xBF") && bytes.endsWith("\r\n");
                    });
         }},
    };
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.what);
        // The whole output first, to learn its size and its files.
        disk.clear();
        if (kind.what == std::string("CSV folder")) {
            ASSERT_TRUE(QDir().mkpath(kind.target));
        }
        const long long before = disk.freeBytes();
        const Outcome first = kind.write(kind.target);
        ASSERT_EQ(first.status, 0) << first.err;
        ASSERT_TRUE(kind.whole(kind.target));
        const long long size = before - disk.freeBytes();
        // The former output and the room the scan leaves at its top must fit on the disk.
        ASSERT_LT(2 * size + levels(size).back(), SmallDisk::kSize) << size;
        // The former output, that a failed write must leave as it is.
        QStringList files = {kind.target};
        if (kind.what == std::string("CSV folder")) {
            files.clear();
            for (const QString &name : entries(kind.target))
                files << kind.target + "/" + name;
        }
        for (const QString &file : files)
            writeFile(file, "former " + QFile::encodeName(file));
        const QStringList folderBefore = entries(disk.path(QString()));
        int written = 0, refused = 0;
        for (const long long free : levels(size)) {
            SCOPED_TRACE(free);
            for (const QString &file : files)
                writeFile(file, "former " + QFile::encodeName(file));
            disk.leaveFree(free);
            const Outcome o = kind.write(kind.target);
            if (o.status == 0) {
                ++written;
                EXPECT_TRUE(kind.whole(kind.target));
            } else {
                ++refused;
                EXPECT_EQ(o.status, 2);
                EXPECT_NE(o.err.find("на диске нет места"), std::string::npos) << o.err;
                for (const QString &file : files)
                    EXPECT_EQ(readFile(file), "former " + QFile::encodeName(file));
            }
            disk.clear();
            EXPECT_EQ(entries(disk.path(QString())), folderBefore);
            if (kind.what == std::string("CSV folder")) {
                EXPECT_EQ(entries(kind.target).size(), files.size());
            }
        }
        // The scan reached both ends: no room at all, and room enough.
        EXPECT_GT(written, 0);
        EXPECT_GT(refused, 0);
    }
}

} // namespace
