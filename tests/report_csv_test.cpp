/*
 * Pins down the CSV export byte for byte, the file names of the result tables, and what happens
 * when a file cannot be written. The format tests compare bytes and names in memory; the others
 * write into a temporary folder prepared with read-only files and a folder closed to writing. A
 * full disk is imitated by lowering the file size limit of the whole process, so that limit is
 * held just for the duration of one write.
 */
#include "report/csv.h"
#include "report/report.h"
#include "tests/report_app.h"
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// Cells are addressed as column, then row. Quotes inside a quoted cell are doubled, a line break
// inside a cell stays as it is while rows end in CR LF, and a leading space alone calls for no
// quoting.
TEST(Csv, BytesQuoteSeparatorQuoteAndLineBreak)
{
    grid::TextGrid g(3, 3);
    g.setCell(1, 0, "прямой");
    g.setCell(2, 0, "a;b");
    g.setCell(0, 1, "say \"hi\"");
    g.setCell(1, 1, "two\nlines");
    g.setCell(2, 1, " -");
    g.setCell(0, 2, "cr\r");
    // Setting a cell outside the 3 by 3 size is allowed, but it must not show up in the bytes or
    // widen the table.
    g.setCell(5, 5, "beyond the visible size");
    const QByteArray expected = "\xEF\xBB\xBF"
                                ";прямой;\"a;b\"\r\n"
                                "\"say \"\"hi\"\"\";\"two\nlines\"; -\r\n"
                                "\"cr\r\";;\r\n";
    EXPECT_EQ(report::csvBytes(g), expected);
}

// The separator is a semicolon, yet a comma also brings quotes; the dot, the minus and the percent
// sign do not.
TEST(Csv, CellsWithACommaAreQuotedAsWell)
{
    grid::TextGrid g(3, 2);
    g.setCell(0, 0, "Нагрузка Y *10^3, Эрл");
    g.setCell(1, 0, "Ko *10^6, Эрл");
    g.setCell(2, 0, "1.5");
    g.setCell(0, 1, ",");
    g.setCell(1, 1, "a,\"b\"");
    g.setCell(2, 1, "-35.7 %");
    const QByteArray expected = "\xEF\xBB\xBF"
                                "\"Нагрузка Y *10^3, Эрл\";\"Ko *10^6, Эрл\";1.5\r\n"
                                "\",\";\"a,\"\"b\"\"\";-35.7 %\r\n";
    EXPECT_EQ(report::csvBytes(g), expected);
}

// With no rows there is not even a line break after the mark.
TEST(Csv, EmptyGridIsTheByteOrderMarkAlone)
{
    EXPECT_EQ(report::csvBytes(grid::TextGrid(0, 0)), QByteArray("\xEF\xBB\xBF"));
}

TEST(Csv, FileNamesOfTheResultTables)
{
    // Default results are enough, since the tables and their names must be there even without
    // computed data.
    const compute::CoefficientResults k;
    const compute::StructureResults s;
    const compute::OptimisationResults o;
    QStringList names;
    for (const auto &tables :
         {report::coefficientTables(k), report::structureTables(s), report::optimisationTables(o)})
        for (const report::NamedGrid &t : tables)
            names << report::csvFileName(t.name);
    EXPECT_EQ(names, (QStringList{
                         "Общая длина передаваемых сообщений, байт.csv",
                         "Объем сообщений, зависящий от исходности вызовов.csv",
                         "Объем сообщений в прямом и обратном направлении.csv",
                         "Сигнальная нагрузка на один разговорный канал.csv",
                         "Коэффициенты сигнальной нагрузки (с учетом ISDN абонентов).csv",
                         "Матрица сигнальной нагрузки.csv",
                         "С учетом резервирования.csv",
                         "Количество звеньев сигнализации.csv",
                         "Таблицы маршрутизации.csv",
                         "Оптимизация - Матрица связности.csv",
                         "Оптимизация - Матрица резервирования.csv",
                         "Оптимизация - Сигнальная нагрузка.csv",
                         "Оптимизация - Оптимальное количество звеньев сигнализации.csv",
                     }));
    // Each character unfit for a file name becomes one underscore, with no merging: the seven
    // between c and d give seven underscores, and the tab gives one more.
    EXPECT_EQ(report::csvFileName("a/b:c*?\"<>|\\d\te"), "a_b_c_______d_e.csv");
}

// Bad targets: each write must fail with a message naming the file and leave the folder as it
// was.
class BadTarget : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    void SetUp() override
    {
        // The files are written before their permissions are taken away. The locked folder keeps
        // read and execute permission, so it can be listed and entered while creating a file in it
        // fails.
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
        writeFile(path("readonly.csv"), "former\n");
        writeFile(path("readonly.pdf"), "former\n");
        ASSERT_TRUE(QFile::setPermissions(path("readonly.csv"), QFileDevice::ReadOwner));
        ASSERT_TRUE(QFile::setPermissions(path("readonly.pdf"), QFileDevice::ReadOwner));
        ASSERT_TRUE(
            QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    // Write permission comes back before the temporary folder is destroyed, since a file left
    // inside a closed folder could not be deleted.
    void TearDown() override
    {
        QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // Lists the top folder and the locked one, hidden files included, so that a leftover temporary
    // file shows up. Top entries read like "/readonly.csv", those of the locked folder like
    // "locked/name".
    QStringList entries() const
    {
        QStringList all;
        for (const QString &sub : {QString(), QStringLiteral("locked")})
            for (const QString &e :
                 QDir(path(sub)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                all << sub + "/" + e;
        return all;
    }

    QTemporaryDir dir;
};

// A file size limit makes every write past it fail as a full disk does.
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes)
    {
        // The default action of this signal ends the process; once it is ignored, a write past the
        // limit returns an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_former);
        rlimit limit = m_former;
        // The hard limit stays as it was, because an unprivileged process could not raise it again
        // afterwards.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        // The limit is lifted before the signal gets its default action back, so no write in
        // between can end the test run.
        setrlimit(RLIMIT_FSIZE, &m_former);
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit m_former{};
};

TEST_F(BadTarget, EachBadTargetIsNamedAndLeavesNoFile)
{
    // Each row takes 30 bytes: 26 of text, two separators and CR LF. With the three bytes of the
    // mark that makes 9003, well past the limit of 1000 set below.
    grid::TextGrid g(3, 300);
    for (int r = 0; r < 300; ++r)
        g.setCell(1, r, "some text to fill the file");
    const compute::Design design;
    report::ReportData data;
    // The report data holds a pointer, so the design must outlive every write in the loop.
    data.design = &design;

    const struct
    {
        const char *what;
        QString target;
        const char *reason; // the exact reason; nullptr: the system's own
        bool diskFull;
    } cases[] = {
        {"missing folder", path("no/such/table.csv"), nullptr, false},
        {"folder without write permission", path("locked/table.csv"),
         "папка «LOCKED» недоступна для записи", false},
        {"read-only file", path("readonly.csv"), "файл доступен только для чтения", false},
        {"file size limit", path("table.csv"), "файл превышает допустимый размер", true},
        {"folder in the way", path("folder.csv"), "это не обычный файл, а каталог", false},
        {"report into a folder without write permission", path("locked/report.pdf"),
         "папка «LOCKED» недоступна для записи", false},
        {"read-only report", path("readonly.pdf"), "файл доступен только для чтения", false},
        {"report over the file size limit", path("report.pdf"), "файл превышает допустимый размер",
         true},
        {"report as HTML over the file size limit", path("report.html"),
         "файл превышает допустимый размер", true},
    };
    // Made before the listing is taken, so that the folder in the way counts as part of the former
    // state.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.csv"));
    const QStringList before = entries();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QString message;
        {
            // The inner block ends the size limit right after the write, so the checks and the
            // test output below run without it. For the other cases the pointer stays null and no
            // limit is set.
            std::unique_ptr<FullDisk> full;
            if (c.diskFull)
                full = std::make_unique<FullDisk>(1000);
            message = c.target.endsWith(".csv") ? report::writeCsv(g, c.target)
                                                : report::writeReport(data, c.target);
        }
        const QString start = "Не удалось записать файл «" + c.target + "»: ";
        EXPECT_TRUE(message.startsWith(start)) << message.toStdString();
        // The path of the temporary folder is known at run time alone, so it takes the place of
        // LOCKED here. Without an exact reason, some text after the colon is enough.
        if (c.reason)
            EXPECT_EQ(message,
                      start + QString::fromUtf8(c.reason).replace("LOCKED", path("locked")));
        else
            EXPECT_GT(message.size(), start.size());
        // Neither the target nor a temporary file may have appeared, and no former entry may be
        // gone.
        EXPECT_EQ(entries(), before);
        EXPECT_EQ(readFile(path("readonly.csv")), "former\n");
    }
}

// Writing a set of tables stops with a message about the first one, and a missing folder is
// reported rather than created.
TEST_F(BadTarget, FolderOfResultTablesNamesTheFirstFile)
{
    const compute::CoefficientResults k;
    const QString message = report::writeCsvFiles(report::coefficientTables(k), path("locked"));
    EXPECT_EQ(message, "Не удалось записать файл «" + path("locked") +
                           "/Общая длина передаваемых сообщений, байт.csv»: папка «" +
                           path("locked") + "» недоступна для записи");
    const QString missing = report::writeCsvFiles(report::coefficientTables(k), path("none"));
    EXPECT_EQ(missing, "Не удалось записать файл «" + path("none") +
                           "/Общая длина передаваемых сообщений, байт.csv»: папка «" +
                           path("none") + "» не существует");
    EXPECT_EQ(entries(), (QStringList{"/locked", "/readonly.csv", "/readonly.pdf"}));
}

// The new content is 6 bytes and the former 7, so writing over the old bytes without cutting the
// file would leave a stray line break at the end.
TEST_F(BadTarget, WritingReplacesAFormerFile)
{
    writeFile(path("table.csv"), "former\n");
    grid::TextGrid g(1, 1);
    g.setCell(0, 0, "x");
    EXPECT_EQ(report::writeCsv(g, path("table.csv")), QString());
    EXPECT_EQ(readFile(path("table.csv")), QByteArray("\xEF\xBB\xBFx\r\n"));
}

} // namespace
