/*
 * Drives the command-line program through runCli and checks what it leaves behind: exit status,
 * both output streams, and the report and CSV files. The CliFiles fixture gives each test a
 * temporary folder, and its path and entries helpers name files there and list them. A test
 * prepares a design file or a target folder, runs the program, then compares the folder listing
 * and parts of the files with known values. The statuses seen are 0 for a full run, 1 when a
 * computation stops and 2 for arguments or targets that are refused.
 */
#include "tests/support/clirun.h"

#include "cli/batch.h"
#include "compute/design.h"
#include "io/designfile.h"
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const QStringList kCoefficientFiles = {
    "Общая длина передаваемых сообщений, байт.csv",
    "Объем сообщений, зависящий от исходности вызовов.csv",
    "Объем сообщений в прямом и обратном направлении.csv",
    "Сигнальная нагрузка на один разговорный канал.csv",
    "Коэффициенты сигнальной нагрузки (с учетом ISDN абонентов).csv",
};
// The order matters: StagesThatDidNotRunWriteNoCsvAndAreSaidSoInTheReport takes the first four
// names as those still written when the structure stage stops, so a new name must not be put among
// them.
const QStringList kLaterFiles = {
    "Матрица сигнальной нагрузки.csv",
    "С учетом резервирования.csv",
    "Количество звеньев сигнализации.csv",
    "Таблицы маршрутизации.csv",
    "Оптимизация - Матрица связности.csv",
    "Оптимизация - Матрица резервирования.csv",
    "Оптимизация - Сигнальная нагрузка.csv",
    "Оптимизация - Оптимальное количество звеньев сигнализации.csv",
    "Проверка сети по E.733.csv",
    "Сводка по пучкам.csv",
};

// Works on its own copy. Expected and actual names both pass through it, so the comparison depends
// neither on the order of the lists above nor on that of the directory.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

class CliFiles : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs without its folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    std::string path(const char *name) const { return dir.filePath(name).toStdString(); }
    // With the default argument this lists the temporary folder itself. Subfolders count as
    // entries, and a stray file left beside the expected ones makes a comparison fail.
    QStringList entries(const char *sub = "") const
    {
        return sorted(
            QDir(dir.filePath(sub)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot));
    }
    // gtest builds a new fixture for each test, so the folder starts empty; its destructor removes
    // it with its contents.
    QTemporaryDir dir;
};

TEST_F(CliFiles, ReportAndCsvComeAfterTheComputationsWhateverTheFormatPrints)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("csv"));
    // Both passes write to the same targets, so the second one also has to cope with the files of
    // the first.
    for (const char *format : {"text", "json"}) {
        SCOPED_TRACE(format);
        // The run without file options is the yardstick: asking for a report and CSV files must
        // not change what goes to standard output.
        const Outcome plain = runCli({"--format", format});
        const Outcome o =
            runCli({"--format", format, "--report", path("report.pdf"), "--csv", path("csv")});
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.err, "");
        EXPECT_EQ(o.out, plain.out);
        EXPECT_EQ(entries(), (QStringList{"csv", "report.pdf"}));
        EXPECT_EQ(entries("csv"), sorted(kCoefficientFiles + kLaterFiles));
        EXPECT_TRUE(readFile(dir.filePath("report.pdf")).startsWith("%PDF-"));
        // The file starts with the UTF-8 byte-order mark, separates cells by semicolons and ends
        // lines with CR LF. The first data row has a dash on the diagonal, then the load 221 of
        // МнТС-1 and АМТС-2.
        const QByteArray load = readFile(dir.filePath("csv/Матрица сигнальной нагрузки.csv"));
        EXPECT_TRUE(load.startsWith("\xEF\xBB\xBF"
                                    ";МнТС-1;АМТС-2;Velcom;BelSEL;АМТС-3;АМТС-4;АМТС-5;АМТС-6;"
                                    "АМТС-7\r\n"
                                    "МнТС-1;-;221;"))
            << load.left(200).toStdString();
        // The difference is the E.733 count less the program's: 2 - 7 = -5 in the first row, 27 -
        // 42 = -15 in the totals, and -15 / 42 gives -35.7 %.
        const QByteArray itu = readFile(dir.filePath("csv/Проверка сети по E.733.csv"));
        // The headers with a comma are quoted, so that an import splitting at commas as well
        // keeps every header over its column.
        EXPECT_TRUE(itu.startsWith("\xEF\xBB\xBF"
                                   "Станция А;Станция Б;\"Нагрузка Y *10^3, Эрл\";\"При отказе F "
                                   "*10^3, Эрл\";Отказ пучка;Звеньев в норме;Звеньев при отказе;"
                                   "Звеньев по E.733;Звеньев по программе;Разница;Примечания\r\n"
                                   "МнТС-1;АМТС-2;221;427;АМТС-2 – Velcom;2;2;2;7;-5;\r\n"))
            << itu.left(300).toStdString();
        // The totals line of the window ends the file.
        EXPECT_TRUE(itu.endsWith("\r\nИтого;;;;;;;27;42;-15;-35.7 %\r\n"
                                 "\"ρ, Эрл\";0.20;;;;;;;;;\r\n"))
            << itu.right(200).toStdString();
        // The line break at both ends of the searched text makes it match a whole row, wherever
        // that row stands.
        const QByteArray linkSets = readFile(dir.filePath("csv/Сводка по пучкам.csv"));
        EXPECT_NE(linkSets.indexOf("\r\nМнТС-1;МЦК-1 Минск;АМТС-6;АМТС Гомель;41;82;1;1;через "
                                   "АМТС-4;-;-;82;АМТС-2 – АМТС-6;1;0;\r\n"),
                  -1)
            << linkSets.left(600).toStdString();
    }
}

TEST_F(CliFiles, HtmlReportNamesTheDesignFile)
{
    ASSERT_EQ(io::saveDesign(compute::Design(), dir.filePath("минск.json")), QString());
    // The upper-case extension has to select the HTML format too, and the Cyrillic design name has
    // to survive the command line.
    const Outcome o = runCli({"--design", path("минск.json"), "--report", path("report.HTML")});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    const QString html = QString::fromUtf8(readFile(dir.filePath("report.HTML")));
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>\n<html lang=\"ru\">\n"));
    // The name appears without its folder, although the option was given the full path.
    EXPECT_TRUE(html.contains("<p>Проект: минск.json</p>"));
    EXPECT_TRUE(html.contains(">586</td>"));
    EXPECT_TRUE(html.contains("<p>Звеньев по E.733: 27, по программе (с учетом резервирования): "
                              "42, разница: -15 (-35.7 %)</p>"));
}

TEST_F(CliFiles, StagesThatDidNotRunWriteNoCsvAndAreSaidSoInTheReport)
{
    compute::Design design;
    // Column 2 holds the channel count of a pair. An empty text cannot be converted to an integer,
    // which stops the structure stage after the coefficients are complete.
    design.Emcost_tabl.setCell(2, 1, "");
    ASSERT_EQ(io::saveDesign(design, dir.filePath("d.json")), QString());
    ASSERT_TRUE(QDir(dir.path()).mkdir("csv"));
    const Outcome o =
        runCli({"--design", path("d.json"), "--csv", path("csv"), "--report", path("r.html")});
    EXPECT_EQ(o.status, 1);
    // The four tables of the stopped stage are still written; those of the optimisation, the E.733
    // check and the link-set summary are absent.
    EXPECT_EQ(entries("csv"), sorted(kCoefficientFiles + kLaterFiles.mid(0, 4)));
    const QString html = QString::fromUtf8(readFile(dir.filePath("r.html")));
    EXPECT_TRUE(
        html.contains("Вычисление остановлено с ошибкой: '' is not a valid integer value."));
    // The general notice occurs exactly once, because the E.733 check explains its absence in
    // words of its own.
    EXPECT_EQ(html.count("Вычисление ещё не выполнялось."), 1);
    EXPECT_TRUE(html.contains("Проверка не выполнена: структура сети ОКС №7 не вычислена"));
}

TEST_F(CliFiles, BadTargets)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    // Read and execute permission stay, so the folder can still be entered and listed but takes no
    // new file.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("locked"),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const std::string locked = path("locked");
    const struct
    {
        const char *what;
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {"report of an unknown kind",
         {"--report", "r.txt"},
         2,
         "ss7plan-cli: «--report»: «r.txt» — ожидается файл .pdf или .html\n"},
        {"report without a name",
         {"--report="},
         2,
         "ss7plan-cli: «--report»: «» — ожидается файл .pdf или .html\n"},
        {"csv twice",
         {"--csv", "a", "--csv", "b"},
         2,
         "ss7plan-cli: параметр «--csv» указан дважды\n"},
        {"missing csv folder",
         {"--csv", path("none")},
         2,
         "ss7plan-cli: Не удалось записать файл «" + path("none") +
             "/Общая длина передаваемых сообщений, байт.csv»: папка «" + path("none") +
             "» не существует\n"},
        {"report in a locked folder",
         {"--report", locked + "/r.pdf"},
         2,
         "ss7plan-cli: Не удалось записать файл «" + locked + "/r.pdf»: папка «" + locked +
             "» недоступна для записи\n"},
    };
    // For the missing CSV folder the expected message names the first coefficient file, the one
    // whose writing is tried first.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = runCli(c.args);
        EXPECT_EQ(o.status, c.status);
        // Just the beginning is compared, so further text may follow the message on standard
        // error.
        EXPECT_EQ(o.err.substr(0, c.err.size()), c.err);
        // A refused target must be noticed before any results are printed.
        EXPECT_EQ(o.out, "");
        EXPECT_TRUE(QDir(dir.filePath("locked")).isEmpty());
    }
    // Write permission comes back before the fixture removes the temporary folder.
    QFile::setPermissions(dir.filePath("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
