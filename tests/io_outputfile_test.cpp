#include "io/outputfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

class OutputFile : public ::testing::Test
{
protected:
    QByteArray native(const QString &name) const { return QFile::encodeName(dir.filePath(name)); }
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray read(const QString &name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    QStringList entries(const QString &folder = QString()) const
    {
        return QDir(folder.isEmpty() ? dir.path() : dir.filePath(folder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    QTemporaryDir dir;
};

// Root saving over a user's file leaves it the user's, with its mode; the owner of a new file
// is whoever writes it.
TEST_F(OutputFile, FormerOwnerGroupAndModeAreKept)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    write("users.json", "former");
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kNogroup = 65534;
    ASSERT_EQ(::chown(native("users.json").constData(), kNobody, kNogroup), 0);
    ASSERT_EQ(::chmod(native("users.json").constData(), 0640), 0);
    ASSERT_EQ(io::writeOutputFile(native("users.json"), "new"), QString());
    struct stat st;
    ASSERT_EQ(::stat(native("users.json").constData(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNogroup);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(read("users.json"), "new");

    ASSERT_EQ(io::writeOutputFile(native("roots.json"), "new"), QString());
    ASSERT_EQ(::stat(native("roots.json").constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(entries(), (QStringList{"roots.json", "users.json"}));
}

// A killed write leaves its temporary file beside the target; the next write there removes it,
// but not the file of a write still running (which holds a lock on it), nor anyone else's file.
TEST_F(OutputFile, TemporaryFilesOfAKilledWriteGo)
{
    write("design.json", "former");
    write("design.json.ss7-killed", "half a design");
    write("design.json.ss7-running", "a design being written");
    write("other.json.ss7-killed", "another target's");
    write("design.json.backup", "the user's");
    const int running = ::open(native("design.json.ss7-running").constData(), O_RDONLY);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);
    EXPECT_EQ(io::writeOutputFile(native("design.json"), "new"), QString());
    ::close(running);
    EXPECT_EQ(entries(), (QStringList{"design.json", "design.json.backup",
                                      "design.json.ss7-running", "other.json.ss7-killed"}));
    EXPECT_EQ(read("design.json"), "new");
}

// Several files are written whole or not at all: one that cannot be written leaves every
// former one as it was, and nothing else behind.
TEST_F(OutputFile, OneFailedFileLeavesAllAsTheyWere)
{
    write("a.csv", "former a");
    write("c.csv", "former c");
    ASSERT_TRUE(QDir(dir.path()).mkdir("b.csv"));
    const QStringList before = entries();
    const std::optional<io::WriteFailure> failure = io::writeOutputFiles(
        {{native("a.csv"), "new a"}, {native("b.csv"), "new b"}, {native("c.csv"), "new c"}});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->nativePath, native("b.csv"));
    EXPECT_EQ(failure->cause.toStdString(), "это не обычный файл, а каталог");
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(read("a.csv"), "former a");
    EXPECT_EQ(read("c.csv"), "former c");

    ASSERT_FALSE(io::writeOutputFiles({{native("a.csv"), "new a"}, {native("c.csv"), "new c"}}));
    EXPECT_EQ(read("a.csv"), "new a");
    EXPECT_EQ(read("c.csv"), "new c");
    EXPECT_EQ(entries(), before);
}

// The folder of a target is named when it is missing, no folder or closed to writing.
TEST_F(OutputFile, FolderThatCannotTakeTheFileIsNamed)
{
    write("plain", "a file");
    ASSERT_TRUE(QDir(dir.path()).mkdir("closed"));
    ASSERT_EQ(::chmod(native("closed").constData(), 0555), 0);
    const bool device = ::mknod(native("null").constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    struct Case
    {
        const char *what;
        QString folder;
        std::string cause;
    };
    std::vector<Case> cases = {
        {"missing", "missing",
         "папка «" + dir.filePath("missing").toStdString() + "» не существует"},
        {"a file", "plain",
         "«" + dir.filePath("plain").toStdString() + "» не папка, а обычный файл"},
        {"read-only", "closed",
         "папка «" + dir.filePath("closed").toStdString() + "» недоступна для записи"},
    };
    if (device)
        cases.push_back(
            {"device", "null",
             "«" + dir.filePath("null").toStdString() + "» не папка, а символьное устройство"});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(io::checkOutputFolder(native(c.folder)).toStdString(), c.cause);
        EXPECT_EQ(io::writeOutputFile(native(c.folder) + "/x.csv", "x").toStdString(), c.cause);
    }
    EXPECT_EQ(entries("closed"), QStringList());
    ::chmod(native("closed").constData(), 0755);
}

// On a full disk the cause is named; the former file stays byte for byte and no temporary file
// is left, whether the disk fills in the middle of the file or at its last byte.
TEST_F(OutputFile, FullDiskLeavesTheFormerFile)
{
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    struct Unmount
    {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{mountPoint};
    write("out.pdf", "former report");
    for (const qsizetype size : {qsizetype(62 * 1024), qsizetype(64 * 1024), qsizetype(1 << 20)}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(io::writeOutputFile(native("out.pdf"), QByteArray(size, 'x')).toStdString(),
                  "на диске нет места");
        EXPECT_EQ(read("out.pdf"), "former report");
        EXPECT_EQ(entries(), QStringList{"out.pdf"});
    }
    EXPECT_EQ(io::writeOutputFile(native("out.pdf"), QByteArray(32 * 1024, 'y')), QString());
    EXPECT_EQ(read("out.pdf"), QByteArray(32 * 1024, 'y'));
}

} // namespace
