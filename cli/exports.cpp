#include "cli/exports.h"

#include "cli/batch.h"
#include "cli/picture.h"
#include "report/report.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace cli {

namespace {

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

} // namespace

std::string writeReportFile(const Options &options, const Run &run)
{
    // The report is laid out with the fonts of a GUI application, and its network picture is
    // drawn with widgets: the runner starts one on the offscreen platform only for the report,
    // so that it runs where there is no display. It outlives the picture.
    const OffscreenApplication app;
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
    data.picture = reportPicture(options, run);
    return report::writeReport(data, path(*options.reportPath)).toStdString();
}

int runBatch(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    Drawing drawing;
    drawing.writeDiagram = &writeDiagram;
    drawing.writeReport = &writeReportFile;
    return runBatch(args, out, err, drawing);
}

} // namespace cli
