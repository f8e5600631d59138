#include "cli/exports.h"

#include "cli/batch.h"
#include "cli/picture.h"
#include "diagram/forecastchart.h"
#include "report/report.h"

#include <QFile>
#include <QFileInfo>

namespace cli {

namespace {

// The file system takes a path of the command line byte for byte.
QString path(const std::string &bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

} // namespace

std::string writeReportFile(const Options &options, const Run &run)
{
    // The report is laid out with the fonts of a GUI application, and its network picture is
    // drawn with widgets: the runner starts one on the offscreen platform only for the report,
    // so that it runs where there is no display. It outlives the picture.
    const OffscreenApplication app;
    const QString designName =
        options.designPath ? QFileInfo(path(*options.designPath)).fileName() : QString();
    report::ReportData data =
        report::reportData(run, compute::runUpTo(run.errorStage, run.errorMessage), options.links,
                           options.criterion, options.rho, run.itu, designName);
    data.linkSets = run.linkSets;
    data.comparison = run.comparison;
    data.forecast = run.forecast;
    data.picture = reportPicture(options, run);
    if (data.forecast)
        data.forecastChart.draw = diagram::forecastRoutine(*data.forecast, data.forecastChart.size);
    // The path reaches the file system byte for byte, whatever its encoding.
    return report::writeReport(data, QByteArray::fromStdString(*options.reportPath)).toStdString();
}

int runBatch(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    Drawing drawing;
    drawing.writeDiagram = &writeDiagram;
    drawing.writeReport = &writeReportFile;
    return runBatch(args, out, err, drawing);
}

} // namespace cli
