#include "cli/exports.h"

#include "cli/picture.h"
#include "compute/itucheck.h"
#include "compute/texts.h"
#include "report/csv.h"
#include "report/report.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace cli {

namespace {

// The place of a stage in the run; past the last one for no stage at all.
int stageIndex(const std::string &stage)
{
    const char *const order[] = {"check", "coefficients", "structure", "optimisation"};
    for (int i = 0; i < 4; ++i)
        if (stage == order[i])
            return i;
    return 4;
}

// How far one computation of the run got: the stages before a failure ran to their end.
report::StageState stageState(const Run &run, const char *stage)
{
    report::StageState state;
    const int failed = stageIndex(run.errorStage);
    const int at = stageIndex(stage);
    if (at == failed) {
        state.kind = report::StageState::Failed;
        state.message = run.errorMessage;
    } else if (at < failed) {
        state.kind = report::StageState::Done;
    }
    return state;
}

// The file system takes a path of the command line byte for byte.
QString path(const std::string &bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

// The report is laid out with the fonts of a GUI application, and its network picture is drawn
// with widgets: the runner starts one on the offscreen platform only for the report, so that it
// runs where there is no display.
QString writeReportFile(report::ReportData data, const QByteArray &target, const Options &options,
                        const Run &run)
{
    const OffscreenApplication app;
    data.picture = diagramImage(options, run, 2);
    return report::writeReport(data, target);
}

} // namespace

std::string writeExports(const Options &options, const Run &run)
{
    report::ReportData data;
    data.date = QDateTime::currentDateTime();
    data.design = &run.design;
    data.coefficients = &run.coefficients;
    data.structure = &run.structure;
    data.optimisation = &run.optimisation;
    data.coefficientsState = stageState(run, "coefficients");
    data.structureState = stageState(run, "structure");
    data.optimisationState = stageState(run, "optimisation");
    data.links = options.links;
    data.criterion = options.criterion;
    data.itu = run.itu;
    data.rho = options.rho;
    if (options.designPath)
        data.designName = QFileInfo(path(*options.designPath)).fileName();

    if (options.csvFolder) {
        std::vector<report::NamedGrid> tables;
        auto add = [&](const report::StageState &state, std::vector<report::NamedGrid> more) {
            if (state.ran())
                tables.insert(tables.end(), more.begin(), more.end());
        };
        add(data.coefficientsState, report::coefficientTables(run.coefficients));
        add(data.structureState, report::structureTables(run.structure));
        add(data.optimisationState, report::optimisationTables(run.optimisation));
        const grid::TextGrid itu = run.itu ? compute::ituTable(*run.itu) : grid::TextGrid();
        if (run.itu)
            tables.push_back({QString::fromUtf8(compute::kItuCaption), &itu});
        // Paths reach the file system byte for byte, whatever their encoding.
        const QString problem =
            report::writeCsvFiles(tables, QByteArray::fromStdString(*options.csvFolder));
        if (!problem.isEmpty())
            return problem.toStdString();
    }
    if (options.reportPath)
        return writeReportFile(data, QByteArray::fromStdString(*options.reportPath), options, run)
            .toStdString();
    return {};
}

} // namespace cli
