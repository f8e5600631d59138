#include "compute/design.h"
#include "io/designfile.h"
#include "io/fileaccess.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using compute::Design;

const grid::TextGrid &gridNamed(const Design &d, const std::string &name)
{
    const std::pair<const char *, const grid::TextGrid *> grids[] = {
        {"Lenght_ISUP", &d.Lenght_ISUP},
        {"ISHOD_tabl", &d.ISHOD_tabl},
        {"DLIT_tabl", &d.DLIT_tabl},
        {"TipeStation_tabl", &d.TipeStation_tabl},
        {"Sviaznost_tabl", &d.Sviaznost_tabl},
        {"Emcost_tabl", &d.Emcost_tabl},
        {"Rez_tabl", &d.Rez_tabl},
        {"Km_tabl", &d.Km_tabl}};
    for (const auto &[n, g] : grids)
        if (name == n)
            return *g;
    throw std::invalid_argument(name);
}

// The design file of the built-in design as a JSON object, for changing before writing.
QJsonObject builtInFile()
{
    return QJsonDocument::fromJson(io::designToJson(Design())).object();
}

void setCell(QJsonObject &root, const char *gridName, int c, int r, const QString &text)
{
    QJsonObject grids = root["grids"].toObject();
    QJsonObject g = grids[gridName].toObject();
    QJsonArray rows = g["cells"].toArray();
    while (rows.size() <= r)
        rows.append(QJsonArray());
    QJsonArray row = rows[r].toArray();
    while (row.size() <= c)
        row.append(QString());
    row[c] = text;
    rows[r] = row;
    g["cells"] = rows;
    grids[gridName] = g;
    root["grids"] = grids;
}

// One text per visible cell of every grid, for comparing designs.
std::vector<std::string> everyCell(const Design &d)
{
    std::vector<std::string> texts;
    for (const grid::TextGrid *g :
         {&d.Lenght_ISUP, &d.ISHOD_tabl, &d.DLIT_tabl, &d.TipeStation_tabl, &d.Sviaznost_tabl,
          &d.Emcost_tabl, &d.Rez_tabl, &d.Km_tabl})
        for (int r = 0; r < g->storedRows(); ++r)
            for (int c = 0; c < g->storedCols(); ++c)
                texts.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + g->cell(c, r));
    return texts;
}

// A design that differs from the built-in one in a cell, so that a failed read shows.
Design markedDesign()
{
    Design d;
    d.TipeStation_tabl.setCell(1, 1, "помеченный проект");
    return d;
}

class HostileInput : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString &name) const { return dir.filePath(name); }
    QByteArray native(const QString &name) const { return QFile::encodeName(path(name)); }
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Opens the file into a marked design: returns the message and checks that a failure left
    // the design as it was.
    std::string open(const QByteArray &nativePath) const
    {
        const Design before = markedDesign();
        Design d = before;
        const std::string message = io::loadDesignFromNativePath(nativePath, d).toStdString();
        if (!message.empty()) {
            EXPECT_EQ(everyCell(d), everyCell(before)) << "a failed read changed the design";
        }
        return message;
    }

    QTemporaryDir dir;
};

// Endless and huge inputs end at once with a message: nothing is read beyond 16 MiB.
TEST_F(HostileInput, EndlessAndHugeInputsAreRefusedBeforeReading)
{
    write("sparse-3g.json", "");
    ASSERT_EQ(::truncate(native("sparse-3g.json").constData(), 3LL << 30), 0);
    write("over.json", "");
    ASSERT_EQ(::truncate(native("over.json").constData(), 16 * 1024 * 1024 + 1), 0);
    ASSERT_EQ(::mkfifo(native("fifo").constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));

    const struct
    {
        const char *what;
        QByteArray path;
        std::string reason;
    } cases[] = {
        {"/dev/zero", "/dev/zero", "это не обычный файл, а символьное устройство"},
        {"/dev/urandom", "/dev/urandom", "это не обычный файл, а символьное устройство"},
        {"/dev/full", "/dev/full", "это не обычный файл, а символьное устройство"},
        {"a FIFO without a writer", native("fifo"),
         "это не обычный файл, а именованный канал (FIFO)"},
        {"a folder", native("folder"), "это не обычный файл, а каталог"},
        {"a 3 GB sparse file", native("sparse-3g.json"),
         "файл больше 16 МиБ, а файл проекта не бывает таким большим"},
        {"one byte over 16 MiB", native("over.json"),
         "файл больше 16 МиБ, а файл проекта не бывает таким большим"},
        {"a missing file", native("missing.json"), "нет такого файла или каталога"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(open(c.path), "Не удалось открыть файл «" +
                                    QFile::decodeName(c.path).toStdString() + "»: " + c.reason);
    }
}

// "--design /dev/stdin < /dev/zero" and "cat x | … --design /dev/stdin".
TEST_F(HostileInput, StandardInputFromADeviceOrAPipeIsRefused)
{
    const int saved = ::dup(0);
    ASSERT_GE(saved, 0);
    const int zero = ::open("/dev/zero", O_RDONLY);
    ASSERT_GE(zero, 0);
    ASSERT_EQ(::dup2(zero, 0), 0);
    const std::string fromZero = open("/dev/stdin");
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ASSERT_EQ(::dup2(pipeEnds[0], 0), 0);
    // A writer that never closes: the read would wait for ever.
    ASSERT_EQ(::write(pipeEnds[1], "{", 1), 1);
    const std::string fromPipe = open("/dev/stdin");
    ::dup2(saved, 0);
    for (int fd : {saved, zero, pipeEnds[0], pipeEnds[1]})
        ::close(fd);
    EXPECT_EQ(fromZero,
              "Не удалось открыть файл «/dev/stdin»: это не обычный файл, а символьное устройство");
    EXPECT_EQ(fromPipe, "Не удалось открыть файл «/dev/stdin»: это не обычный файл, а именованный "
                        "канал (FIFO)");
}

TEST_F(HostileInput, SocketsAreRefusedAsNoOrdinaryFiles)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = native("socket");
    ASSERT_LT(static_cast<size_t>(name.size()), sizeof address.sun_path);
    std::copy(name.begin(), name.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    EXPECT_EQ(open(name),
              "Не удалось открыть файл «" + name.toStdString() + "»: это не обычный файл, а сокет");
    ::close(fd);
}

// A file of exactly the bound is read: the bound is not one byte short.
TEST_F(HostileInput, FileOfExactlySixteenMebibytesIsReadAndJudgedAsJson)
{
    write("exact.json", "");
    ASSERT_EQ(::truncate(native("exact.json").constData(), 16 * 1024 * 1024), 0);
    EXPECT_EQ(open(native("exact.json")),
              "Файл не является документом JSON: недопустимое значение (байт 1)");
}

// A name that is not UTF-8 reaches the file system byte for byte.
TEST_F(HostileInput, PathThatIsNotUtf8Opens)
{
    const QByteArray name = QFile::encodeName(dir.path()) + "/\xff\xfe-проект.json";
    const QByteArray json = io::designToJson(markedDesign());
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, json.constData(), static_cast<size_t>(json.size())), json.size());
    ::close(fd);
    Design d;
    EXPECT_EQ(io::loadDesignFromNativePath(name, d), QString());
    EXPECT_EQ(d.TipeStation_tabl.cell(1, 1), "помеченный проект");
    // The temporary folder cannot see the name to remove it.
    ::unlink(name.constData());
}

struct DigitCell
{
    const char *grid;
    int c;
    int r;
    const char *text;
    const char *shown; // as the message quotes it; nullptr: the cell is accepted
};

// The cells that the windows filter to digits take from a file only what the windows can hold
// there; fixed cells and the other grids stay free.
TEST_F(HostileInput, NumericCellsTakeOnlyDigitsAndTheProgramsOwnMarkers)
{
    const DigitCell cases[] = {
        {"Emcost_tabl", 2, 1, "-1000", "-1000"},
        {"Emcost_tabl", 2, 3, "1e5", "1e5"},
        {"Emcost_tabl", 2, 4, " 5", " 5"},
        {"Emcost_tabl", 2, 5, "5 ", "5 "},
        {"Emcost_tabl", 2, 6, "+5", "+5"},
        {"Emcost_tabl", 2, 7, "٣", "٣"},     // an Arabic-Indic digit three
        {"Emcost_tabl", 2, 400, "-1", "-1"}, // beyond the visible rows
        {"Emcost_tabl", 2, 8, "1\n2\x1b[31m\x07", "1\\n2\\x1b[31m\\x07"},
        {"Emcost_tabl", 2, 9,
         "-"
         "1234567890123456789012345678901234567890",
         "-123456789012345678901234567890123456789…"},
        {"DLIT_tabl", 1, 1, "-69", "-69"},
        {"Lenght_ISUP", 1, 1, "-100", "-100"},
        {"Lenght_ISUP", 2, 12, "Отключено!", "Отключено!"},
        {"ISHOD_tabl", 1, 1, "-5", "-5"},
        {"ISHOD_tabl", 3, 3, "9.5", "9.5"},
        {"Km_tabl", 1, 2, "-", "-"}, // the dash only on the diagonal
        {"Km_tabl", 3, 1, "-7", "-7"},
        {"Km_tabl", 25, 30, "x", "x"}, // beyond twenty stations
        // Accepted: digits of any length, the empty text, the program's markers, fixed cells.
        {"Emcost_tabl", 2, 1, "99999999999999999999", nullptr},
        {"Emcost_tabl", 2, 2, "007", nullptr},
        {"Emcost_tabl", 2, 3, "", nullptr},
        {"Emcost_tabl", 0, 1, "-чужая станция-", nullptr},
        {"Emcost_tabl", 1, 1, "1e5", nullptr},
        {"Emcost_tabl", 2, 0, "Каналы, -шт.", nullptr},
        {"Lenght_ISUP", 1, 6, "Не поддерживается", nullptr},
        {"Lenght_ISUP", 2, 6, "Отключено", nullptr},
        {"Lenght_ISUP", 0, 3, "ANM-1", nullptr},
        {"ISHOD_tabl", 0, 1, "Норма -", nullptr},
        {"DLIT_tabl", 1, 0, "Длительность, сек", nullptr},
        {"Km_tabl", 5, 5, "-", nullptr},
        {"Km_tabl", 0, 5, "-5", nullptr},
        {"TipeStation_tabl", 1, 2, "-1e5 ", nullptr},
        {"Sviaznost_tabl", 2, 3, "-1", nullptr},
        {"Rez_tabl", 2, 3, "-1", nullptr},
    };
    for (const DigitCell &c : cases) {
        SCOPED_TRACE(std::string(c.grid) + " [" + std::to_string(c.c) + ", " + std::to_string(c.r) +
                     "] " + c.text);
        QJsonObject root = builtInFile();
        setCell(root, c.grid, c.c, c.r, QString::fromUtf8(c.text));
        const Design before = markedDesign();
        Design d = before;
        const std::string message =
            io::designFromJson(QJsonDocument(root).toJson(), d).toStdString();
        if (c.shown) {
            EXPECT_EQ(message, std::string("Таблица «") + c.grid + "»: в ячейке [" +
                                   std::to_string(c.c) + ", " + std::to_string(c.r) +
                                   "] допускаются только цифры, а записано «" + c.shown + "»");
            EXPECT_EQ(everyCell(d), everyCell(before));
        } else {
            EXPECT_EQ(message, "");
            EXPECT_EQ(gridNamed(d, c.grid).cell(c.c, c.r), c.text);
        }
    }
}

// The grid that took 17.7 s to open: 999 empty rows, then a row of 1000 cells. It is read
// whole; the time is measured by the benchmark.
TEST_F(HostileInput, WideLastRowIsReadWhole)
{
    QJsonObject root = builtInFile();
    QJsonObject grids = root["grids"].toObject();
    QJsonArray rows;
    for (int r = 0; r < 999; ++r)
        rows.append(QJsonArray());
    QJsonArray wide;
    for (int c = 0; c < 1000; ++c)
        wide.append(QString("x"));
    rows.append(wide);
    QJsonObject g = grids["TipeStation_tabl"].toObject();
    g["cells"] = rows;
    grids["TipeStation_tabl"] = g;
    root["grids"] = grids;
    Design d;
    ASSERT_EQ(io::designFromJson(QJsonDocument(root).toJson(), d), QString());
    EXPECT_EQ(d.TipeStation_tabl.storedRows(), 1000);
    EXPECT_EQ(d.TipeStation_tabl.storedCols(), 1000);
    EXPECT_EQ(d.TipeStation_tabl.cell(999, 999), "x");
    EXPECT_EQ(d.TipeStation_tabl.cell(0, 999), "x");
    EXPECT_EQ(d.TipeStation_tabl.cell(0, 998), "");
    EXPECT_EQ(d.TipeStation_tabl.cell(1000, 999), "");
}

// Saving never replaces what is not a regular file, and leaves nothing behind.
TEST_F(HostileInput, SavingRefusesTargetsThatAreNoRegularFiles)
{
    ASSERT_EQ(::mkfifo(native("fifo").constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // A device node of its own, so that a fault could not replace the system's /dev/null.
    const bool device = ::mknod(native("null").constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const QStringList before = entries();

    struct Case
    {
        const char *what;
        QString name;
        const char *reason;
        mode_t kind;
    };
    std::vector<Case> cases = {
        {"FIFO", "fifo", "это не обычный файл, а именованный канал (FIFO)", S_IFIFO},
        {"folder", "folder", "это не обычный файл, а каталог", S_IFDIR},
    };
    if (device)
        cases.push_back(
            {"device node", "null", "это не обычный файл, а символьное устройство", S_IFCHR});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(io::saveDesign(Design(), path(c.name)).toStdString(),
                  "Не удалось сохранить файл «" + path(c.name).toStdString() + "»: " + c.reason);
        struct stat st;
        ASSERT_EQ(::lstat(native(c.name).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, c.kind);
        EXPECT_EQ(entries(), before);
    }
}

// Saving through a symbolic link replaces the file it points to and keeps the link.
TEST_F(HostileInput, SavingThroughALinkKeepsTheLink)
{
    write("real.json", "former");
    ASSERT_EQ(::symlink("real.json", native("link.json").constData()), 0);
    ASSERT_EQ(io::saveDesign(Design(), path("link.json")), QString());
    struct stat st;
    ASSERT_EQ(::lstat(native("link.json").constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    QFile real(path("real.json"));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    EXPECT_EQ(real.readAll(), io::designToJson(Design()));
    EXPECT_EQ(entries(), (QStringList{"link.json", "real.json"}));
}

// A write that the system stops names its cause; the former file stays and no other is left.
TEST_F(HostileInput, WriteStoppedByTheFileSizeLimitNamesItsCause)
{
    write("design.json", "former design");
    const QStringList before = entries();
    struct sigaction ignore = {}, former = {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &former), 0);
    rlimit limit{}, formerLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &formerLimit), 0);
    limit = formerLimit;
    limit.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const QString message = io::saveDesign(Design(), path("design.json"));
    ::setrlimit(RLIMIT_FSIZE, &formerLimit);
    ::sigaction(SIGXFSZ, &former, nullptr);
    EXPECT_EQ(message.toStdString(), "Не удалось сохранить файл «" +
                                         path("design.json").toStdString() +
                                         "»: файл превышает допустимый размер");
    EXPECT_EQ(entries(), before);
    QFile f(path("design.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "former design");
}

// A full disk, on a small file system of its own where the machine allows mounting one.
TEST_F(HostileInput, FullDiskIsNamedAndTheFormerFileStays)
{
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    struct Unmount
    {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{mountPoint};
    write("design.json", "former design");
    Design big;
    for (int r = 1; r <= 400; ++r)
        big.TipeStation_tabl.setCell(1, r, std::string(100, 'x'));
    ASSERT_GT(io::designToJson(big).size(), 16 * 1024);
    const QStringList before = entries();
    EXPECT_EQ(io::saveDesign(big, path("design.json")).toStdString(),
              "Не удалось сохранить файл «" + path("design.json").toStdString() +
                  "»: на диске нет места");
    EXPECT_EQ(entries(), before);
    QFile f(path("design.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "former design");
}

// Every cause is named in Russian words; the rest by their number, never in the system's
// English ("Unknown error", "Connection reset by peer").
// A path in a message: UTF-8 letters as they are, every byte of no UTF-8 character as \xff,
// controls and format characters as escapes.
TEST(ShownPath, BytesThatAreNoCharacterAndControlsAreEscaped)
{
    const struct
    {
        const char *path;
        const char *shown;
    } cases[] = {
        {"/home/инженер/сеть №7.json", "/home/инженер/сеть №7.json"},
        {"/tmp/\xff\xfe.json", "/tmp/\\xff\\xfe.json"},
        {"/tmp/caf\xe9", "/tmp/caf\\xe9"},                      // Latin-1, not UTF-8
        {"/tmp/\xd0", "/tmp/\\xd0"},                            // cut at the end
        {"/tmp/\xd0/x", "/tmp/\\xd0/x"},                        // cut by the next character
        {"/tmp/\xe2\x80", "/tmp/\\xe2\\x80"},                   // three bytes cut after two
        {"/tmp/\x80\xbf", "/tmp/\\x80\\xbf"},                   // lone continuation bytes
        {"/tmp/\xc0\xaf", "/tmp/\\xc0\\xaf"},                   // an overlong slash
        {"/tmp/\xe0\x80\xaf", "/tmp/\\xe0\\x80\\xaf"},          // another one
        {"/tmp/\xed\xa0\x80", "/tmp/\\xed\\xa0\\x80"},          // a surrogate
        {"/tmp/\xf4\x90\x80\x80", "/tmp/\\xf4\\x90\\x80\\x80"}, // past U+10FFFF
        {"/tmp/\xf0\x9f\x93\x81", "/tmp/\xf0\x9f\x93\x81"},     // U+1F4C1, a folder
        {"/tmp/a\nb\tc\rd\x1b[2J\x7f", "/tmp/a\\nb\\tc\\rd\\x1b[2J\\x7f"},
        {"/tmp/\xc2\x85", "/tmp/\\u{0085}"}, // a C1 control, not a byte
        {"/tmp/\xe2\x80\xae"
         "exe.txt",
         "/tmp/\\u{202e}exe.txt"}, // a bidirectional override
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(io::shownPath(QByteArray(c.path)).toStdString(), c.shown);
    }
}

TEST(SystemErrorText, CausesAreNamedInWords)
{
    const struct
    {
        int error;
        const char *text;
    } cases[] = {
        {ENOSPC, "на диске нет места"},
        {EDQUOT, "превышена дисковая квота"},
        {EACCES, "нет прав доступа"},
        {EPERM, "операция не разрешена"},
        {EROFS, "файловая система доступна только для чтения"},
        {ENOENT, "нет такого файла или каталога"},
        {ENOTDIR, "часть пути не является каталогом"},
        {EIO, "ошибка ввода-вывода"},
        {EFBIG, "файл превышает допустимый размер"},
        {ENAMETOOLONG, "слишком длинное имя файла"},
        {ECONNRESET, "системная ошибка с кодом 104"},
        {9999, "системная ошибка с кодом 9999"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(io::systemErrorText(c.error).toStdString(), c.text);
    }
}

} // namespace
