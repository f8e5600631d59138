/*
 * Checks how a drawing supplied by the caller ends up in the report: as inline SVG in the HTML and
 * as vectors in the PDF. testPicture pairs a size with a draw callback, dataWith puts it into
 * otherwise minimal report data, and the report code calls the callback with a target rectangle.
 * The tests then search the HTML, the raw PDF bytes or the output of pdftotext for the colours,
 * the label and the section heading.
 */
#include "compute/design.h"
#include "report/report.h"
#include "tests/report_app.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A picture of w x h units with a mark that survives scaling, left half blue, right half
// orange, and a label to find as text.
report::PictureSource testPicture(qreal w = 400, qreal h = 200)
{
    report::PictureSource picture;
    picture.size = QSizeF(w, h);
    // The sizes are captured by value because the callback runs after this function has returned.
    // It maps the picture's own units onto target, whatever its size, and restores the painter so
    // that later drawing is not scaled.
    picture.draw = [w, h](QPainter &painter, const QRectF &target) {
        painter.save();
        painter.translate(target.topLeft());
        painter.scale(target.width() / w, target.height() / h);
        painter.fillRect(QRectF(0, 0, w / 2, h), QColor(0x00, 0x72, 0xB2));
        painter.fillRect(QRectF(w / 2, 0, w / 2, h), QColor(0xE6, 0x9F, 0x00));
        painter.drawText(QPointF(10, 20), QStringLiteral("Узел-Проба"));
        painter.restore();
    };
    return picture;
}

// Only the address of design is kept, so the caller's design must outlive the returned data.
report::ReportData dataWith(const compute::Design &design, const report::PictureSource &picture)
{
    report::ReportData d;
    d.date = QDateTime(QDate(2026, 12, 24), QTime(9, 5));
    d.design = &design;
    d.picture = picture;
    return d;
}

TEST(ReportPicture, HtmlCarriesThePictureAsSvgWithItsTexts)
{
    ensureGuiApplication();
    const compute::Design design;
    const QString html = report::reportHtml(dataWith(design, testPicture()), 680);
    // The closing body tag in the pattern makes the picture the last thing in the report. The dot
    // has to match line breaks as well, since the SVG spans many lines. At 400 units the picture
    // is narrower than 680 and keeps its size.
    const QRegularExpression svg(
        QStringLiteral(
            "<h2 style=\"page-break-before: always\">Схема сети</h2>\n<p>(<svg width=\"400\" "
            "height=\"200\"\\s+viewBox=\"0 0 400 200\".*</svg>)</p>\n</body>"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = svg.match(html);
    ASSERT_TRUE(match.hasMatch());
    const QString element = match.captured(1);
    // An element of the page: no XML head of its own.
    EXPECT_FALSE(html.contains(QStringLiteral("<?xml")));
    EXPECT_TRUE(element.contains(QStringLiteral(">Узел-Проба</text>")));
    EXPECT_TRUE(element.contains(QStringLiteral("#0072b2")));
    EXPECT_TRUE(element.contains(QStringLiteral("#e69f00")));
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));
}

TEST(ReportPicture, WidePictureIsFittedToThePage)
{
    ensureGuiApplication();
    const compute::Design design;
    const QString html = report::reportHtml(dataWith(design, testPicture(3000, 1500)), 680);
    // The width is cut to 680 and the height follows in proportion: 1500 * 680 / 3000 = 340. The
    // viewBox keeps the original units, so the drawing is scaled as a whole.
    EXPECT_TRUE(html.contains(QStringLiteral("<svg width=\"680\" height=\"340\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("viewBox=\"0 0 3000 1500\"")));
}

TEST(ReportPicture, NoPictureNoSection)
{
    ensureGuiApplication();
    const compute::Design design;
    // A default PictureSource stands for no picture, and the heading must go along with it.
    const QString html = report::reportHtml(dataWith(design, report::PictureSource()), 680);
    EXPECT_FALSE(html.contains(QStringLiteral("Схема сети")));
    EXPECT_FALSE(html.contains(QStringLiteral("<svg")));
}

TEST(ReportPicture, PdfDrawsThePictureAsVectorsWithSearchableTexts)
{
    ensureGuiApplication();
    const compute::Design design;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_EQ(report::writeReport(dataWith(design, testPicture()), pdf), QString());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A picture stored as pixels would be an image object, which a PDF marks with this entry.
    EXPECT_FALSE(file.readAll().contains("/Subtype /Image"));
    // The label is text on the last page, under the section's heading.
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed";
    const QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput())
                                  .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // Guards the calls to last below, which need at least one page.
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Схема сети")));
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Узел-Проба")));
}

} // namespace
