#include "compute/design.h"
#include "report/report.h"
#include "tests/report_app.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// A picture with a mark that survives scaling: left half blue, right half orange.
QImage testPicture()
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(QColor(0x00, 0x72, 0xB2));
    QPainter(&image).fillRect(200, 0, 200, 200, QColor(0xE6, 0x9F, 0x00));
    image.setDevicePixelRatio(2);
    return image;
}

report::ReportData dataWith(const compute::Design &design, const QImage &picture)
{
    report::ReportData d;
    d.date = QDateTime(QDate(2026, 12, 24), QTime(9, 5));
    d.design = &design;
    d.picture = picture;
    return d;
}

TEST(ReportPicture, HtmlCarriesThePictureInItself)
{
    ensureGuiApplication();
    const compute::Design design;
    const QString html = report::reportHtml(dataWith(design, testPicture()), 680);
    const QRegularExpression img(
        QStringLiteral("<h2 style=\"page-break-before: always\">Схема сети</h2>\n<p><img "
                       "src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\" width=\"200\" "
                       "height=\"100\"/></p>"));
    const QRegularExpressionMatch match = img.match(html);
    ASSERT_TRUE(match.hasMatch());
    QImage back;
    ASSERT_TRUE(back.loadFromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG"));
    EXPECT_EQ(back.size(), QSize(400, 200));
    EXPECT_EQ(back.pixelColor(10, 10), QColor(0x00, 0x72, 0xB2));
    EXPECT_EQ(back.pixelColor(390, 10), QColor(0xE6, 0x9F, 0x00));
}

TEST(ReportPicture, WidePictureIsFittedToThePage)
{
    ensureGuiApplication();
    const compute::Design design;
    QImage wide(3000, 1500, QImage::Format_RGB32);
    wide.fill(Qt::white);
    const QString html = report::reportHtml(dataWith(design, wide), 680);
    EXPECT_TRUE(html.contains(QStringLiteral("width=\"680\" height=\"340\"")));
}

TEST(ReportPicture, NoPictureNoSection)
{
    ensureGuiApplication();
    const compute::Design design;
    const QString html = report::reportHtml(dataWith(design, QImage()), 680);
    EXPECT_FALSE(html.contains(QStringLiteral("Схема сети")));
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));
}

TEST(ReportPicture, LaidOutReportShowsThePicture)
{
    ensureGuiApplication();
    const compute::Design design;
    QTextDocument doc;
    report::buildReport(doc, dataWith(design, testPicture()), report::a4TextWidth());
    EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("Схема сети")));
    // The document finds the image it refers to among its own resources.
    bool found = false;
    for (QTextBlock block = doc.begin(); block.isValid() && !found; block = block.next())
        for (auto it = block.begin(); !it.atEnd() && !found; ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QVariant image =
                doc.resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
            found = image.canConvert<QImage>() && image.value<QImage>().width() == 400;
        }
    EXPECT_TRUE(found);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_EQ(report::writeReport(dataWith(design, testPicture()), pdf), QString());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("/Subtype /Image"));
}

} // namespace
