#include "cli/csvexport.h"

#include "compute/itucheck.h"
#include "compute/linksets.h"
#include "compute/linksettexts.h"
#include "compute/texts.h"
#include "report/csv.h"

#include <QFile>

namespace cli {

std::string writeCsvTables(const Options &options, const Run &run)
{
    std::vector<report::NamedGrid> tables;
    auto add = [&](const char *stage, std::vector<report::NamedGrid> more) {
        if (stageRan(run, stage))
            tables.insert(tables.end(), more.begin(), more.end());
    };
    add("coefficients", report::coefficientTables(run.coefficients));
    add("structure", report::structureTables(run.structure));
    add("optimisation", report::optimisationTables(run.optimisation));
    const grid::TextGrid itu = run.itu ? compute::ituTable(*run.itu) : grid::TextGrid();
    if (run.itu)
        tables.push_back({QString::fromUtf8(compute::kItuCaption), &itu});
    const grid::TextGrid linkSets =
        run.linkSets ? compute::linkSetTable(*run.linkSets) : grid::TextGrid();
    if (run.linkSets)
        tables.push_back({QString::fromUtf8(compute::kLinkSetCaption), &linkSets});
    // The file system takes a path of the command line byte for byte.
    const QString folder = QFile::decodeName(QByteArray::fromStdString(*options.csvFolder));
    return report::writeCsvFiles(tables, folder).toStdString();
}

} // namespace cli
