/*
 * Generates the network report and reads it back, checking figures, order and table layout. Report
 * data takes one of two paths: reportHtml into a QTextDocument, or writeReport into a temporary
 * PDF whose text pdftotext prints. For order checks the text is cut into words and find looks for
 * a run of them, resuming from an earlier match, so line breaks and column gaps don't matter.
 * Tests of table geometry query the QTextDocument itself. A GUI application must exist before
 * fonts and documents are used, so ensureGuiApplication runs first, in the suite set-up or at the
 * top of a test.
 */
#include "compute/coefficients.h"
#include "compute/design.h"
#include "compute/itucheck.h"
#include "compute/optimisation.h"
#include "compute/structure.h"
#include "compute/warnings.h"
#include "report/report.h"
#include "tests/report_app.h"
#include "tests/support/computed.h"
#include "tests/support/fullmesh.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

// Runs of spaces and line breaks count as one separator, so the same expected phrase fits both the
// plain text of the document and the padded columns of pdftotext.
QStringList tokens(const QString &text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The index of seq in all at or after from, or -1.
qsizetype find(const QStringList &all, const QStringList &seq, qsizetype from)
{
    // A negative from is raised to 0, so passing on the -1 of a failed search would start again
    // from the top. Callers therefore assert each position before they search on from it. A match
    // at from itself counts.
    for (qsizetype i = std::max<qsizetype>(from, 0); i + seq.size() <= all.size(); ++i)
        if (all.mid(i, seq.size()) == seq)
            return i;
    return -1;
}

// The built-in design with all three computations run, its report under a file's name.
struct Computed : ComputedNetwork
{
    report::ReportData data() const
    {
        report::ReportData d = reportData();
        d.designName = QStringLiteral("сеть.json");
        return d;
    }
};

// The HTML report as Qt's rich text reads it, in the report's font.
void readHtml(QTextDocument &doc, const report::ReportData &data, qreal width)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    doc.setDefaultFont(font);
    doc.setHtml(report::reportHtml(data, width));
}

// The document is laid out for the width of A4 text, but only its characters are returned, with
// the table cells in row order.
QString documentText(const report::ReportData &data)
{
    QTextDocument doc;
    readHtml(doc, data, report::a4TextWidth());
    return doc.toPlainText();
}

// The PDF report as pdftotext reads it, pages separated by form feeds.
QString pdfText(const report::ReportData &data)
{
    // The folder and the PDF vanish when this function returns, so the output must be read in full
    // before that. The checks are EXPECT because ASSERT can't be used in a function that returns a
    // value.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    EXPECT_EQ(report::writeReport(data, pdf), QString());
    QProcess pdftotext;
    // With -layout the cells of a table row stay on one line, which keeps their words next to each
    // other for find. The final dash sends the text to standard output.
    pdftotext.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed";
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The parameter chooses the path: false reads the HTML through QTextDocument, true reads the PDF.
// Both must give the same words in the same order.
class ReportText : public ::testing::TestWithParam<bool>
{
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }
};

TEST_P(ReportText, HoldsEveryFigureOfTheBuiltInDesign)
{
    const Computed computed;
    const QString text = GetParam() ? pdfText(computed.data()) : documentText(computed.data());
    const QStringList all = tokens(text);

    EXPECT_GE(find(all, tokens("Проект: сеть.json"), 0), 0);
    EXPECT_GE(find(all, tokens("Дата: 24.12.2026 09:05"), 0), 0);
    // Inputs: a field with its caption, value and unit, a check box, an input table.
    EXPECT_GE(find(all, tokens("Постоянная длина сообщения MTP, байт 10 байт"), 0), 0);
    EXPECT_GE(find(all, tokens("Сигнализация из конца в конец, % 0 % снят"), 0), 0);
    EXPECT_GE(find(all, tokens("Наличие битстаффинга, % 1.6 % установлен"), 0), 0);
    EXPECT_GE(find(all, tokens("МнТС-1 АМТС-2 959"), 0), 0);

    // From here on at moves down the report, so each phrase must come after the one before it. A
    // phrase that stands only earlier in the report is not found.
    qsizetype at =
        find(all, tokens("Коэффициенты сигнальной нагрузки (с учетом ISDN абонентов):"), 0);
    ASSERT_GE(at, 0);
    EXPECT_GT(find(all, tokens("Абонент ТфОП 230 Абонент GSM 393 Абонент NMT-450 401"), at), at);
    at = find(all,
              tokens("Количество разговорных каналов, обслуживаемых одним звеном сигнализации "
                     "ОКС №7: 586"),
              at);
    EXPECT_GT(at, 0);

    // This caption occurs twice. The first table has 221 in its first row and the second has 1381,
    // so the second search starts from the row already found in the first table.
    const QStringList load = tokens("Сигнальная нагрузка между станциями Y *10^3, Эрл");
    at = find(all, load, at);
    ASSERT_GT(at, 0);
    at = find(all, tokens("МнТС-1 - 221"), at);
    ASSERT_GT(at, 0);
    at = find(all, load, at);
    ASSERT_GT(at, 0);
    at = find(all, tokens("МнТС-1 - 1381"), at);
    ASSERT_GT(at, 0);
    at = find(all,
              tokens("Количество звеньев сигнализации, необходимых для построения сети ОКС №7: "
                     "(С учетом резервирования)"),
              at);
    ASSERT_GT(at, 0);
    at = find(all, tokens("МнТС-1 - 7"), at);
    ASSERT_GT(at, 0);

    at = find(all, tokens("Минимально допустимая сингнальная нагрузка на направление: 10 0.01 Эрл"),
              at);
    ASSERT_GT(at, 0);
    at = find(all, tokens("Сигнальная нагрузка между пунктами сигнализации Y *10^3, Эрл"), at);
    ASSERT_GT(at, 0);
    at = find(all, tokens("МнТС-1 - 1381"), at);
    ASSERT_GT(at, 0);
    // The value 245 must lie in the row that starts at at: after that row's label and before
    // АМТС-2, the label that opens the next row. Without the upper bound a 245 further down would
    // pass.
    const qsizetype nextRow = find(all, {"АМТС-2"}, at);
    const qsizetype optimised = find(all, {"245"}, at);
    EXPECT_GT(optimised, at);
    EXPECT_LT(optimised, nextRow);

    at = find(all,
              tokens("Проверка сети по E.733 Нагрузка на звено в нормальном режиме ρ, Эрл: 0.20"),
              at);
    ASSERT_GT(at, 0);
    // The difference is 27 - 42 = -15, and its percentage is taken of the program's count: -15 /
    // 42 = -35.7 %.
    EXPECT_GT(find(all,
                   tokens("Звеньев по E.733: 27, по программе (с учетом резервирования): 42, "
                          "разница: -15 (-35.7 %)"),
                   at),
              at);
}

// The generator turns the parameter into a readable suffix, so a failure names Document or Pdf
// instead of an index.
INSTANTIATE_TEST_SUITE_P(DocumentAndPdf, ReportText, ::testing::Values(false, true),
                         [](const auto &param) { return param.param ? "Pdf" : "Document"; });

TEST(ReportPages, EveryPageCarriesItsNumber)
{
    ensureGuiApplication();
    const Computed computed;
    // pdftotext ends a page with a form feed, so the empty piece after the last one is skipped.
    // The number of pieces is then the page total that each footer must print.
    const QStringList pages = pdfText(computed.data()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GT(pages.size(), 3);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(
            pages[i].contains(QStringLiteral("Страница %1 из %2").arg(i + 1).arg(pages.size())));
    }
}

TEST(ReportStages, ResultsNotComputedAreSaidToBe)
{
    ensureGuiApplication();
    const Computed computed;
    report::ReportData data = computed.data();
    data.designName.clear();
    // One stage has failed with a message while the next two keep the default state of a stage
    // that has not run. The two cases must read differently in the report.
    data.coefficientsState = {report::StageState::Failed, "Integer overflow"};
    data.structureState = {};
    data.optimisationState = {};
    data.itu.reset();
    const QString text = documentText(data);
    EXPECT_TRUE(text.contains("Проект: встроенный проект (без файла)"));
    EXPECT_TRUE(text.contains("Вычисление остановлено с ошибкой: Integer overflow. Таблицы "
                              "показаны такими, какими их оставила ошибка."));
    EXPECT_TRUE(text.contains("Общая длина передаваемых сообщений, байт"));
    // Once for the structure and once for the optimisation. The failed stage has its own message
    // and still shows its tables, while the titles of the stages that have not run must be absent.
    EXPECT_EQ(text.count("Вычисление ещё не выполнялось."), 2);
    EXPECT_FALSE(text.contains("Таблицы маршрутизации"));
    EXPECT_FALSE(text.contains("Матрица сигнальной нагрузки"));
    EXPECT_FALSE(text.contains("Оптимальное количество звеньев сигнализации"));
    EXPECT_TRUE(text.contains("Проверка не выполнена: структура сети ОКС №7 не вычислена."));
}

TEST(ReportTables, TextsAreShownAsTheCellsHoldThem)
{
    ensureGuiApplication();
    compute::Design design;
    // The cell is addressed by column, then row. Its text looks like markup: left unescaped, the
    // tags would be taken as bold type and lost from the text.
    design.TipeStation_tabl.setCell(1, 1, "<b>A & B</b>");
    report::ReportData data;
    data.design = &design;
    const QString html = report::reportHtml(data, report::a4TextWidth());
    EXPECT_TRUE(html.contains("&lt;b&gt;A &amp; B&lt;/b&gt;"));
    EXPECT_TRUE(documentText(data).contains("<b>A & B</b>"));
}

// A word longer than forty characters may break after every forty of them, so that its column
// stays within the page and the layout stays linear in the length of the text.
TEST(ReportTables, LongWordBreaksEveryFortyCharacters)
{
    ensureGuiApplication();
    compute::Design design;
    // A hundred letters give pieces of 40, 40 and 20, with a zero-width space (U+200B) at the two
    // joints and none after the last piece. The ordinary space before the short word stays as it
    // is.
    design.TipeStation_tabl.setCell(1, 1, std::string(100, 'x') + " short");
    report::ReportData data;
    data.design = &design;
    const QString html = report::reportHtml(data, report::a4TextWidth());
    const QString x40(40, u'x');
    EXPECT_TRUE(html.contains(x40 + QChar(0x200B) + x40 + QChar(0x200B) + QString(20, u'x') +
                              QStringLiteral(" short")));
    EXPECT_FALSE(html.contains(QString(41, u'x')));
}

// The tables of a document, each with the caption just above it.
std::vector<std::pair<QString, QTextTable *>> tables(QTextDocument &doc)
{
    // Only direct children of the root frame are visited, so a table nested in another frame is
    // not listed. The pointers belong to doc and are valid only while it lives.
    std::vector<std::pair<QString, QTextTable *>> found;
    for (QTextFrame *frame : doc.rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            QTextCursor before(&doc);
            // The position just before a table's first one belongs to the paragraph above it,
            // which holds the caption.
            before.setPosition(table->firstPosition() - 1);
            found.emplace_back(before.block().text(), table);
        }
    return found;
}

// Returns the first paragraph of the cell only.
QString cellText(QTextTable *table, int row, int col)
{
    return table->cellAt(row, col).firstCursorPosition().block().text();
}

TEST(ReportTables, WideTableIsSplitIntoBlocksThatRepeatTheFixedColumn)
{
    ensureGuiApplication();
    compute::Design design;
    makeFullMesh(design);
    report::ReportData data;
    data.design = &design;
    QTextDocument doc;
    const qreal width = report::a4TextWidth();
    readHtml(doc, data, width);
    // The layout takes its resolution from this one-pixel image: 3780 dots per metre is 96 dpi, so
    // the 9 point font measures 12 pixels whatever the screen. The page is made very tall so that
    // its width is the limit that counts.
    QImage device(1, 1, QImage::Format_Mono);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    doc.documentLayout()->setPaintDevice(&device);
    doc.setPageSize(QSizeF(width, 100000));

    std::vector<QTextTable *> blocks;
    for (const auto &[caption, table] : tables(doc)) {
        SCOPED_TRACE(caption.toStdString());
        EXPECT_LE(doc.documentLayout()->frameBoundingRect(table).width(), width);
        if (caption.startsWith("Матрица связности. Транзитные станции (при наличии): (часть "))
            blocks.push_back(table);
    }
    ASSERT_GE(blocks.size(), 2u);
    QStringList header;
    for (size_t b = 0; b < blocks.size(); ++b) {
        QTextTable *t = blocks[b];
        // A header row and twenty stations. This is an assertion because the cells read below must
        // exist.
        ASSERT_EQ(t->rows(), 21);
        EXPECT_EQ(cellText(t, 0, 0), "");
        for (int r = 1; r <= 20; ++r)
            EXPECT_EQ(cellText(t, r, 0),
                      QString::fromStdString(design.TipeStation_tabl.cell(0, r)));
        // Column 0 is left out because every block repeats it. The other headers, joined block
        // after block, must give each station once and in order, so a column lost or doubled at a
        // split shows up.
        for (int c = 1; c < t->columns(); ++c)
            header << cellText(t, 0, c);
    }
    QStringList stations;
    for (int k = 1; k <= 20; ++k)
        stations << QString::fromStdString(design.TipeStation_tabl.cell(0, k));
    EXPECT_EQ(header, stations);
}

TEST(ReportDocument, EndsWithTheItuCheckOfTheStructure)
{
    ensureGuiApplication();
    const Computed c;
    report::ReportData data = c.data();
    const compute::ItuCheck check = compute::checkByItuMethod(c.structure, 25);
    data.itu = check;
    // The value is in hundredths: 25 is printed as 0.25. It must match the value given to
    // checkByItuMethod, since the report receives the two separately.
    data.rho = 25;
    const QStringList words = tokens(documentText(data));
    const qsizetype section = find(words, tokens("Проверка сети по E.733"), 0);
    ASSERT_GE(section, 0);
    EXPECT_GT(section, find(words, tokens("Результат оптимизации сети ОКС №7"), 0));
    // At 0.25 every link set needs one link: 25 against the program's 42.
    EXPECT_GT(find(words,
                   tokens("Нагрузка на звено в нормальном режиме ρ, Эрл: 0.25 Звеньев по E.733: "
                          "25, по программе (с учетом резервирования): 42, разница: -17 (-40.5 "
                          "%)"),
                   section),
              section);
    EXPECT_GT(find(words, tokens("МнТС-1 АМТС-2 221 427 АМТС-2 – Velcom 1 1 1 7 -6"), section),
              section);

    // Without a result the section keeps its heading and the load value, and a sentence takes the
    // place of the figures.
    data.itu.reset();
    const QStringList without = tokens(documentText(data));
    EXPECT_GE(find(without,
                   tokens("Проверка сети по E.733 Нагрузка на звено в нормальном режиме ρ, Эрл: "
                          "0.25 Проверка не выполнена: структура сети ОКС №7 не вычислена."),
                   0),
              0);
}

} // namespace
