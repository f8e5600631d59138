// The pages of the PDF report as pdftotext -bbox reads them back: where each word stands.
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

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

struct Word
{
    int page = 0;
    qreal xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
};

struct Line
{
    int page = 0;
    qreal y = 0;
    QString text;
};

// The 20-station full mesh with every station index on two lines ("S07", "x07"), so that every
// row of every station table is two lines high.
compute::Design twoLineMesh()
{
    compute::Design design;
    design.TipeStation_tabl.setRowCount(21);
    for (int k = 1; k <= 20; ++k)
        design.TipeStation_tabl.setCell(
            0, k, QStringLiteral("S%1\nx%1").arg(k, 2, 10, QLatin1Char('0')).toStdString());
    makeFullMesh(design, "300");
    return design;
}

// Every word of the PDF with its page (from 1) and its box in points.
std::vector<Word> pdfWords(const QString &pdf, QSizeF *pageSize)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", "-enc", "UTF-8", pdf, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed";
    const QString xhtml = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression item(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"|<word xMin=\"([0-9.]+)\" "
                       "yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    int page = 0;
    for (auto it = item.globalMatch(xhtml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            ++page;
            *pageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        QString text = m.captured(7);
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        text.replace(QLatin1String("&lt;"), QLatin1String("<"));
        text.replace(QLatin1String("&gt;"), QLatin1String(">"));
        text.replace(QLatin1String("&quot;"), QLatin1String("\""));
        words.push_back({page, m.captured(3).toDouble(), m.captured(4).toDouble(),
                         m.captured(5).toDouble(), m.captured(6).toDouble(), text});
    }
    return words;
}

// The words grouped into lines by their top, in reading order, page by page; the page
// numbers at the feet left out.
std::vector<Line> linesOf(std::vector<Word> words)
{
    std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
        if (a.page != b.page)
            return a.page < b.page;
        if (std::abs(a.yMin - b.yMin) > 0.5)
            return a.yMin < b.yMin;
        return a.xMin < b.xMin;
    });
    std::vector<Line> lines;
    for (const Word &w : words) {
        if (lines.empty() || lines.back().page != w.page || std::abs(lines.back().y - w.yMin) > 0.5)
            lines.push_back({w.page, w.yMin, w.text});
        else
            lines.back().text += QLatin1Char(' ') + w.text;
    }
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const Line &l) { return l.text.startsWith("Страница "); }),
                lines.end());
    return lines;
}

QString simplified(QString text)
{
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    return text.simplified();
}

// The headings and the table captions of the HTML report, which the PDF shows as well.
QSet<QString> headings(const QString &html)
{
    static const QRegularExpression heading(
        QStringLiteral("<h[1-3][^>]*>([^<]*)</h[1-3]>|<p><b>([^<]*)</b></p>"));
    QSet<QString> found;
    for (auto it = heading.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        found.insert(simplified(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)));
    }
    return found;
}

class ReportPageBreaks : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ensureGuiApplication();
        mesh = new ComputedNetwork(twoLineMesh());
        dir = new QTemporaryDir;
        const QString pdf = dir->filePath(QStringLiteral("report.pdf"));
        ASSERT_EQ(report::writeReport(mesh->reportData(), pdf), QString());
        words = pdfWords(pdf, &pageSize);
        html = report::reportHtml(mesh->reportData(), report::a4TextWidth());
    }

    static void TearDownTestSuite()
    {
        delete dir;
        delete mesh;
    }

    static inline ComputedNetwork *mesh = nullptr;
    static inline QTemporaryDir *dir = nullptr;
    static inline std::vector<Word> words;
    static inline QSizeF pageSize;
    static inline QString html;
};

TEST_F(ReportPageBreaks, NoRowIsSplitAcrossPages)
{
    // Every station label's second line stands on the page of its first, just above it.
    static const QRegularExpression second(QStringLiteral("^x(\\d\\d)$"));
    int labels = 0;
    std::map<int, int> pages;
    for (const Word &w : words) {
        const QRegularExpressionMatch m = second.match(w.text);
        if (!m.hasMatch())
            continue;
        ++labels;
        ++pages[w.page];
        const QString first = QStringLiteral("S") + m.captured(1);
        const bool above = std::any_of(words.begin(), words.end(), [&](const Word &v) {
            return v.page == w.page && v.text.startsWith(first) && v.yMin < w.yMin &&
                   w.yMin - v.yMin < 30 && std::abs(v.xMin - w.xMin) < 60;
        });
        EXPECT_TRUE(above) << "«" << w.text.toStdString() << "» on page " << w.page << " at "
                           << w.yMin << " without its first line above it";
    }
    // The labels fill many pages, so that many rows meet a page break.
    EXPECT_GT(labels, 3000);
    EXPECT_GT(pages.size(), 10u);
}

TEST_F(ReportPageBreaks, HeadingsAndCaptionsStandOnThePageOfWhatFollows)
{
    const QSet<QString> titles = headings(html);
    ASSERT_GT(titles.size(), 30);
    const std::vector<Line> lines = linesOf(words);
    int checked = 0;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!titles.contains(simplified(lines[i].text)))
            continue;
        ++checked;
        EXPECT_EQ(lines[i + 1].page, lines[i].page)
            << "«" << lines[i].text.toStdString() << "» at the foot of page " << lines[i].page
            << ", followed by «" << lines[i + 1].text.toStdString() << "»";
    }
    EXPECT_GT(checked, 30);
}

TEST_F(ReportPageBreaks, EveryWordStandsWithinTheTextArea)
{
    // 15 mm margins; the page number has a strip of 0.35 inch above the lower one.
    const qreal margin = 15 / 25.4 * 72;
    const qreal bottom = pageSize.height() - margin - 0.35 * 72;
    for (const Word &w : words) {
        SCOPED_TRACE(w.text.toStdString());
        EXPECT_GE(w.xMin, margin - 1);
        EXPECT_LE(w.xMax, pageSize.width() - margin + 1);
        EXPECT_GE(w.yMin, margin - 1);
        if (w.yMin < bottom)
            EXPECT_LE(w.yMax, bottom + 1) << "page " << w.page;
        else
            EXPECT_TRUE(w.text == "Страница" || w.text == "из" || w.text.toInt() > 0);
    }
}

TEST_F(ReportPageBreaks, HeaderWordsStandWhole)
{
    // The words of the check's column captions, the longest of the report, each whole.
    QSet<QString> pdf;
    for (const Word &w : words)
        pdf.insert(w.text);
    const grid::TextGrid table = compute::ituTable(*mesh->reportData().itu);
    int checked = 0;
    for (int c = 0; c < table.colCount(); ++c)
        for (const QString &word :
             QString::fromStdString(table.cell(c, 0)).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            ++checked;
            EXPECT_TRUE(pdf.contains(word)) << "«" << word.toStdString() << "» is broken";
        }
    EXPECT_GT(checked, 20);
    for (const QString &word : {QStringLiteral("Нагрузка"), QStringLiteral("программе")})
        EXPECT_TRUE(pdf.contains(word)) << word.toStdString();
}

} // namespace
