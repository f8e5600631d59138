/*
 * Runs the batch runner two ways, as a child process through runProgram and inside the test
 * program through cli::runBatch, and checks exit status, both output streams and the files
 * written. The child has the display variables removed, so a picture from it shows that drawing
 * needs no screen. SVG files pass through svgLines, so the checks see joined lines of text and not
 * markup. Files go into a QTemporaryDir that belongs to the test and is deleted with it.
 */
#include "cli/batch.h"
#include "compute/design.h"
#include "io/designfile.h"
#include "tests/diagram_fixture.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Result
{
    // The value -1 stands for a run that did not end normally: a timeout, a failed start or a
    // crash. A check for 0 therefore fails in each of these cases.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The batch runner as its own process, with no display and no platform chosen for it.
Result runProgram(const QStringList &args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(SS7PLAN_CLI), args);
    // The wait is limited to two minutes and also returns false when the program could not be
    // started. Both give the default Result, with status -1 and empty streams.
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

QString svgText(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty string, so a missing picture shows up as failed text
    // checks in the caller.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return svgLines(file.readAll());
}

TEST(DiagramCliTest, DrawsTheOptimisedNetworkWithoutADisplay)
{
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("net.svg"));
    // The run without arguments supplies the report that the drawing run has to reproduce byte for
    // byte.
    const Result plain = runProgram({});
    const Result drawn = runProgram({QStringLiteral("--diagram"), svg});
    ASSERT_EQ(drawn.status, 0) << drawn.err.toStdString();
    EXPECT_EQ(drawn.err, QByteArray());
    // The report does not change with the picture.
    EXPECT_EQ(drawn.out, plain.out);
    const QString texts = svgText(svg);
    EXPECT_TRUE(texts.contains(QStringLiteral("после оптимизации")));
    EXPECT_TRUE(texts.contains(QStringLiteral("АМТС Гомель")));
    EXPECT_TRUE(texts.contains(QStringLiteral("(28)"))); // a moved relation
    EXPECT_TRUE(texts.contains(QStringLiteral("2 / 245")));
}

TEST(DiagramCliTest, StructurePictureWhenTheOptimisationStops)
{
    QTemporaryDir dir;
    // Under the delay criterion an empty distance stops the optimisation.
    compute::Design d;
    for (int c = 1; c <= 20; ++c)
        for (int r = 1; r <= 20; ++r)
            d.Km_tabl.setCell(c, r, "");
    const QString design = dir.filePath(QStringLiteral("delay.json"));
    // An empty string from saveDesign counts as success; a failed save ends the test before the
    // runner reads the file.
    ASSERT_EQ(io::saveDesign(d, design), QString());
    const QString svg = dir.filePath(QStringLiteral("net.svg"));
    std::ostringstream out, err;
    // The stopped optimisation is expected to give status 1, unlike the 2 for refused arguments,
    // and the picture is still written. Its text then shows the state before optimisation.
    EXPECT_EQ(cli::runBatch({"--design", design.toStdString(), "--criterion", "delay", "--diagram",
                             svg.toStdString()},
                            out, err),
              1);
    const QString texts = svgText(svg);
    EXPECT_TRUE(texts.contains(QStringLiteral("до оптимизации")));
    EXPECT_TRUE(texts.contains(QStringLiteral("7 / 1381")));
}

TEST(DiagramCliTest, PngFromTheRunnerInsideAProgramThatHasItsApplication)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("net.png"));
    std::ostringstream out, err;
    ASSERT_EQ(cli::runBatch({"--links", "own", "--diagram", png.toStdString()}, out, err), 0)
        << err.str();
    QImage image;
    ASSERT_TRUE(image.load(png));
    EXPECT_GT(image.width(), 800);
}

TEST(DiagramCliTest, ReportCarriesTheOptimisedPicture)
{
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("report.html"));
    const Result run = runProgram({QStringLiteral("--report"), html});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QFile file(html);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Heading, line break and the start of the svg tag are matched as one string, so the picture
    // has to follow its heading directly and be 680 wide.
    const QByteArray start =
        "<h2 style=\"page-break-before: always\">Схема сети</h2>\n<p><svg width=\"680\" ";
    const qsizetype at = text.indexOf(start);
    ASSERT_GE(at, 0);
    // Cut from the heading to the end of the picture, so the label count below takes in nothing
    // from the rest of the report.
    const QByteArray element = text.mid(at, text.indexOf("</svg></p>\n", at) - at);
    // The picture the batch runner draws with --diagram, every label kept as text.
    const QString svg = dir.filePath(QStringLiteral("net.svg"));
    ASSERT_EQ(runProgram({QStringLiteral("--diagram"), svg}).status, 0);
    QFile alone(svg);
    ASSERT_TRUE(alone.open(QIODevice::ReadOnly));
    const QByteArray picture = alone.readAll();
    // The viewBox is compared because it stays the same when the picture is scaled: 1541 units
    // shown 680 wide is a factor of about 0.44.
    const QByteArray viewBox = "viewBox=\"0 0 1541 915\"";
    EXPECT_TRUE(picture.contains(viewBox));
    EXPECT_TRUE(element.contains(viewBox));
    EXPECT_EQ(element.count("<text"), picture.count("<text"));
    EXPECT_TRUE(element.contains("МЦК-1 Минск"));
    EXPECT_TRUE(element.contains("после оптимизации"));
}

TEST(DiagramCliTest, WrongPictureNamesAreRefused)
{
    struct Case
    {
        std::vector<std::string> args;
        const char *err;
    };
    // A bare «.svg» is refused like a wrong suffix. The last case gives the option once with an
    // equals sign and once with a separate value, and both spellings have to count as the same
    // option.
    const Case cases[] = {
        {{"--diagram", "net.pdf"},
         "ss7plan-cli: «--diagram»: «net.pdf» — ожидается файл .svg или .png\n"},
        {{"--diagram", ".svg"},
         "ss7plan-cli: «--diagram»: «.svg» — ожидается файл .svg или .png\n"},
        {{"--diagram"}, "ss7plan-cli: у параметра «--diagram» нет значения\n"},
        {{"--diagram=a.svg", "--diagram", "b.svg"},
         "ss7plan-cli: параметр «--diagram» указан дважды\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.err);
        std::ostringstream out, err;
        EXPECT_EQ(cli::runBatch(c.args, out, err), 2);
        EXPECT_EQ(out.str(), "");
        // Compares the first line with its line break. Without any line break, npos + 1 wraps to
        // 0, the substring is empty and the check fails.
        EXPECT_EQ(err.str().substr(0, err.str().find('\n') + 1), c.err);
    }
}

TEST(DiagramCliTest, PictureThatCannotBeWrittenEndsWithoutAReport)
{
    QTemporaryDir dir;
    // The subdirectory is not created, so the file cannot be opened for writing.
    const std::string path = dir.filePath(QStringLiteral("missing/net.svg")).toStdString();
    std::ostringstream out, err;
    EXPECT_EQ(cli::runBatch({"--diagram", path}, out, err), 2);
    EXPECT_EQ(out.str(), "");
    // rfind with position 0 can match only at the very start, which makes this a prefix test. The
    // reason after the colon is left open.
    EXPECT_EQ(err.str().rfind("ss7plan-cli: Не удалось записать «" + path + "»: ", 0), 0u)
        << err.str();
}

} // namespace
