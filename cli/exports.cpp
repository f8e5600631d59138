#include "cli/exports.h"

#include "cli/picture.h"
#include "compute/forecast.h"
#include "compute/itucheck.h"
#include "compute/linksets.h"
#include "compute/texts.h"
#include "diagram/forecastchart.h"
#include "report/csv.h"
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

// The report is laid out with the fonts of a GUI application, and its network picture is drawn
// with widgets: the runner starts one on the offscreen platform only for the report, so that it
// runs where there is no display.
QString writeReportFile(report::ReportData data, const QString &target, const Options &options,
                        const Run &run)
{
    const OffscreenApplication app;
    data.picture = diagramImage(options, run, 2);
    if (data.forecast)
        data.forecastChart = diagram::forecastImage(*data.forecast, 2);
    return report::writeReport(data, target);
}

} // namespace

std::string writeExports(const Options &options, const Run &run)
{
    const QString designName =
        options.designPath ? QFileInfo(path(*options.designPath)).fileName() : QString();
    report::ReportData data =
        report::reportData(run, compute::runUpTo(run.errorStage, run.errorMessage), options.links,
                           options.criterion, options.rho, run.itu, designName);
    data.linkSets = run.linkSets;
    data.comparison = run.comparison;
    data.forecast = run.forecast;

    if (options.csvFolder) {
        grid::TextGrid itu;
        grid::TextGrid linkSets;
        std::vector<report::NamedGrid> tables = report::csvTables(data, itu, linkSets);
        const grid::TextGrid forecast =
            run.forecast ? compute::forecastTable(*run.forecast) : grid::TextGrid();
        if (run.forecast)
            tables.push_back({QString::fromUtf8(compute::kForecastCsvName), &forecast});
        const QString problem = report::writeCsvFiles(tables, path(*options.csvFolder));
        if (!problem.isEmpty())
            return problem.toStdString();
    }
    if (options.reportPath)
        return writeReportFile(data, path(*options.reportPath), options, run).toStdString();
    return {};
}

} // namespace cli
