#include "cli/batch.h"
#include "cli/report.h"
#include "compute/design.h"
#include "io/designfile.h"
#include "io/fileaccess.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

int runCli(const std::vector<std::string> &args, std::string &out, std::string &err)
{
    std::ostringstream o;
    std::ostringstream e;
    const int status = cli::runBatch(args, o, e);
    out = o.str();
    err = e.str();
    return status;
}

// Control characters are printed as escapes, and columns line up by the width a terminal
// gives each character: two for wide ones, none for combining marks.
TEST(TextReport, ControlCharactersAreEscapedAndColumnsFollowTheDisplayedWidth)
{
    grid::TextGrid g(3, 4, 0, 0);
    const char *const cells[4][3] = {
        {"Индекс", "Имя", "x"},
        {"a\nb", "漢字", "y"},
        {"\x1b[31m", "е\xcc\x81", "z"},
        {"\r\t", "\xe2\x80\xae!", "\xc2\x85"},
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            g.setCell(c, r, cells[r][c]);
    std::ostringstream out;
    cli::printGrid(out, "Таблица", g);
    EXPECT_EQ(out.str(), "Таблица\n"
                         "Индекс    Имя        x\n"
                         "a\\nb      漢字       y\n"
                         "\\x1b[31m  е\xcc\x81          z\n"
                         "\\r\\t      \\u{202e}!  \\u{0085}\n"
                         "\n");
}

// The report and every message that names a path escape the same characters the same way:
// format characters (soft hyphen, joiners, the byte order mark, a tag), line and paragraph
// separators and C1 controls are escaped; combining marks, unassigned and private characters
// stand as they are.
TEST(TextReport, EscapesAreThoseOfThePathsInMessages)
{
    const struct
    {
        const char *text;
        const char *shown;
    } cases[] = {
        {"a\xc2\xad"
         "b",
         "a\\u{00ad}b"},
        {"\xe2\x80\x8d\xef\xbb\xbf", "\\u{200d}\\u{feff}"},
        {"\xf3\xa0\x80\x81", "\\u{e0001}"},
        {"\xe2\x80\xa8\xe2\x80\xa9", "\\u{2028}\\u{2029}"},
        {"\xc2\x9b"
         "2J\x7f",
         "\\u{009b}2J\\x7f"},
        {"e\xcc\x81 \xcd\xb8 \xee\x80\x80", "e\xcc\x81 \xcd\xb8 \xee\x80\x80"},
        {"\xe2\x80\xae\xc0\xaf\xed\xa0\x80\xe2\x80",
         "\\u{202e}\\xc0\\xaf\\xed\\xa0\\x80\\xe2\\x80"},
        {"Сеть №7 \xf0\x9f\x93\x81\n", "Сеть №7 \xf0\x9f\x93\x81\\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cli::escapedText(c.text), c.shown);
        EXPECT_EQ(io::shownPath(QByteArray(c.text)).toStdString(), c.shown);
    }
}

TEST(TextReport, NulBellAndBytesThatAreNoUtf8AreShownAsEscapes)
{
    grid::TextGrid g(2, 1, 0, 0);
    g.setCell(0, 0, std::string("\x07\0\xff|", 4));
    g.setCell(1, 0, "end");
    std::ostringstream out;
    cli::printGrid(out, "T", g);
    EXPECT_EQ(out.str(), "T\n\\x07\\x00\\xff|  end\n\n");
}

// A station name full of terminal controls reaches the text report as escapes only: the only
// control character left in the output is the line end.
TEST(TextReport, StationNameWithControlsLeavesNoControlInTheReport)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    compute::Design d;
    d.TipeStation_tabl.setCell(1, 2, "МЦК-2\r\n\x1b]0;title\x07\x1b[2J");
    const QString path = dir.filePath("controls.json");
    ASSERT_EQ(io::saveDesign(d, path), QString());
    std::string out, err;
    EXPECT_EQ(runCli({"--design", path.toStdString()}, out, err), 0);
    EXPECT_EQ(std::count_if(out.begin(), out.end(),
                            [](char ch) {
                                const auto u = static_cast<unsigned char>(ch);
                                return (u < 0x20 && u != '\n') || u == 0x7f;
                            }),
              0);
    EXPECT_NE(out.find("МЦК-2\\r\\n\\x1b]0;title\\x07\\x1b[2J"), std::string::npos);
}

// The batch runner hands the path to the file system byte for byte.
TEST(BatchPaths, DesignPathThatIsNotUtf8Opens)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string name = QFile::encodeName(dir.path()).toStdString() + "/\xff\xfe.json";
    const QByteArray json = io::designToJson(compute::Design());
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, json.constData(), static_cast<size_t>(json.size())), json.size());
    ::close(fd);
    std::string out, err;
    EXPECT_EQ(runCli({"--design", name, "--format", "json"}, out, err), 0) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(runCli({"--design=" + name, "--format", "json"}, out, err), 0) << err;
    EXPECT_EQ(err, "");
    // The temporary folder cannot see the name to remove it.
    ::unlink(name.c_str());
}

// Output names reach the file system byte for byte as well: a name that is not UTF-8 is the
// file written, and its message shows the bytes as escapes.
TEST(BatchPaths, OutputNamesThatAreNotUtf8AreWrittenAsTheyAre)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string here = QFile::encodeName(dir.path()).toStdString();
    const std::string folder = here + "/\xff\xfe";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    std::string out, err;
    for (const std::vector<std::string> &args : {std::vector<std::string>{"--csv", folder},
                                                 {"--report", folder + "/\xe9.html"},
                                                 {"--diagram", folder + "/\xe9.svg"}}) {
        SCOPED_TRACE(args.front());
        EXPECT_EQ(runCli(args, out, err), 0) << err;
        EXPECT_EQ(err, "");
    }
    struct stat st;
    EXPECT_EQ(::stat((folder + "/\xe9.html").c_str(), &st), 0);
    EXPECT_EQ(::stat((folder + "/\xe9.svg").c_str(), &st), 0);
    EXPECT_EQ(::stat((folder + "/Матрица сигнальной нагрузки.csv").c_str(), &st), 0);
    // A name the folder cannot take: the message carries no control character and no byte
    // that is not UTF-8 (which it shows as an escape too).
    EXPECT_EQ(runCli({"--diagram", here + "/missing\x1b/\xe9.svg"}, out, err), 2);
    EXPECT_EQ(err, "ss7plan-cli: Не удалось записать «" + here +
                       "/missing\\x1b/\\xe9.svg»: папка «" + here +
                       "/missing\\x1b» не существует\n");
    ::system(("rm -rf '" + folder + "'").c_str());
}

// Every message that names a path shows its bytes that are not UTF-8 as \xff and its control
// characters as escapes, in each of the runner's error lines; UTF-8 letters stay as they are.
TEST(BatchPaths, MessagesShowBytesThatAreNotUtf8AsEscapes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string here = QFile::encodeName(dir.path()).toStdString();
    ASSERT_EQ(::mkdir((here + "/closed\xff").c_str(), 0555), 0);
    struct Case
    {
        std::vector<std::string> args;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{"--design", here + "/нет\xff\xfe.json"},
         here + "/нет\\xff\\xfe.json: Не удалось открыть файл «" + here +
             "/нет\\xff\\xfe.json»: нет такого файла или каталога"},
        // A cut character, a lone continuation byte, an overlong slash, a surrogate.
        {{"--compare", here + "/\xd0\x1b\x80\xc0\xaf\xed\xa0\x80.json"},
         here + "/\\xd0\\x1b\\x80\\xc0\\xaf\\xed\\xa0\\x80.json: Не удалось открыть файл «" + here +
             "/\\xd0\\x1b\\x80\\xc0\\xaf\\xed\\xa0\\x80.json»: нет такого файла или каталога"},
        // Values the command line refuses, named as they were given.
        {{"--report", here + "/r\xff.txt"},
         "«--report»: «" + here + "/r\\xff.txt» — ожидается файл .pdf или .html"},
        {{"--diagram", here + "/n\xe9t.gif"},
         "«--diagram»: «" + here + "/n\\xe9t.gif» — ожидается файл .svg или .png"},
        {{"--min=1\xff"}, "«--min»: «1\\xff» не является целым числом от 1 до 320"},
        {{"--report", here + "/closed\xff/r.html"},
         "Не удалось записать файл «" + here + "/closed\\xff/r.html»: папка «" + here +
             "/closed\\xff» недоступна для записи"},
        {{"--csv", here + "/нет\xff"},
         "Не удалось записать файл «" + here +
             "/нет\\xff/Общая длина передаваемых сообщений, байт.csv»: папка «" + here +
             "/нет\\xff» не существует"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.back());
        std::string out, err;
        EXPECT_EQ(runCli(c.args, out, err), 2);
        EXPECT_EQ(out, "");
        // The first line; a refused command line has the usage after it.
        EXPECT_EQ(err.substr(0, err.find('\n')), "ss7plan-cli: " + c.err);
    }
    ::chmod((here + "/closed\xff").c_str(), 0755);
    ::rmdir((here + "/closed\xff").c_str());
}

// Each way an output cannot be written is named in Russian, the cause first.
TEST(BatchPaths, OutputThatCannotBeWrittenIsNamedInRussian)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string here = QFile::encodeName(dir.path()).toStdString();
    ASSERT_EQ(::mkdir((here + "/closed").c_str(), 0555), 0);
    const bool device = ::mknod((here + "/full").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
    struct Case
    {
        std::vector<std::string> args;
        std::string message;
    };
    std::vector<Case> cases = {
        {{"--diagram", here + "/missing/net.png"},
         "Не удалось записать «" + here + "/missing/net.png»: папка «" + here +
             "/missing» не существует"},
        {{"--diagram", here + "/closed/net.png"},
         "Не удалось записать «" + here + "/closed/net.png»: папка «" + here +
             "/closed» недоступна для записи"},
        {{"--report", here + "/closed/r.pdf"},
         "Не удалось записать файл «" + here + "/closed/r.pdf»: папка «" + here +
             "/closed» недоступна для записи"},
        {{"--csv", here + "/missing"},
         "Не удалось записать файл «" + here +
             "/missing/Общая длина передаваемых сообщений, байт.csv»: папка «" + here +
             "/missing» не существует"},
    };
    if (device) {
        cases.push_back({{"--csv", here + "/full"},
                         "Не удалось записать файл «" + here +
                             "/full/Общая длина передаваемых сообщений, байт.csv»: «" + here +
                             "/full» не папка, а символьное устройство"});
        cases.push_back({{"--diagram", here + "/full"}, ""});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.back());
        std::string out, err;
        EXPECT_EQ(runCli(c.args, out, err), 2);
        EXPECT_EQ(out, "");
        if (!c.message.empty()) {
            EXPECT_EQ(err, "ss7plan-cli: " + c.message + "\n");
        }
    }
    ::chmod((here + "/closed").c_str(), 0755);
}

TEST(BatchPaths, EndlessInputsEndAtOnceWithTheMessage)
{
    const struct
    {
        const char *path;
        const char *message;
    } cases[] = {
        {"/dev/zero", "ss7plan-cli: /dev/zero: Не удалось открыть файл «/dev/zero»: это не "
                      "обычный файл, а символьное устройство\n"},
        {"/dev/urandom", "ss7plan-cli: /dev/urandom: Не удалось открыть файл «/dev/urandom»: "
                         "это не обычный файл, а символьное устройство\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        std::string out, err;
        EXPECT_EQ(runCli({"--design", c.path}, out, err), 2);
        EXPECT_EQ(out, "");
        EXPECT_EQ(err, c.message);
    }
}

} // namespace
