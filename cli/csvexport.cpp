/*
 * Collects the result tables of a run, adds the link set and forecast tables when the run has
 * them, and writes them as CSV files into the folder named in the options, which must be set.
 */
#include "cli/csvexport.h"

#include "compute/forecast.h"
#include "compute/linksets.h"
#include "compute/runstate.h"
#include "compute/texts.h"
#include "report/csv.h"

#include <QFile>

namespace cli {

std::string writeCsvTables(const Options &options, const Run &run)
{
    grid::TextGrid itu;
    std::vector<report::NamedGrid> tables =
        report::csvTables(run, compute::runUpTo(run.errorStage, run.errorMessage), run.itu, itu);
    // Declared outside the if because tables keeps its address until the files are written.
    const grid::TextGrid linkSets =
        run.linkSets ? compute::linkSetTable(*run.linkSets) : grid::TextGrid();
    if (run.linkSets)
        tables.push_back({QString::fromUtf8(compute::kLinkSetCaption), &linkSets});
    const grid::TextGrid forecast =
        run.forecast ? compute::forecastTable(*run.forecast) : grid::TextGrid();
    if (run.forecast)
        tables.push_back({QString::fromUtf8(compute::kForecastCsvName), &forecast});
    // The file system takes a path of the command line byte for byte.
    return report::writeCsvFiles(tables, QByteArray::fromStdString(*options.csvFolder))
        .toStdString();
}

} // namespace cli
