#include "cli/batch.h"

#include "cli/format.h"
#include "cli/options.h"
#include "cli/report.h"
#include "cli/run.h"
#include "cli/texts.h"
#include "grid/numtext.h"
#include "io/designfile.h"
#include "report/csv.h"
#include "report/report.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <memory>

namespace cli {

namespace {

constexpr const char *kProgram = "ss7plan-cli: ";

// Puts the thresholds of the command line into the design's fields as the arrow controls
// would: raising Min above Max raises Max with it, and Max may not go below Min.
std::string applyThresholds(const Options &options, compute::Fields &fields)
{
    if (options.min) {
        fields.Min = grid::fromInt(*options.min);
        if (grid::toInt(fields.Max) < *options.min)
            fields.Max = fields.Min;
    }
    if (options.max) {
        const int min = grid::toInt(fields.Min);
        if (*options.max < min)
            return formatText(kMsgBadThreshold, "--max", grid::fromInt(*options.max).c_str(), min,
                              320);
        fields.Max = grid::fromInt(*options.max);
    }
    return {};
}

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

// Writes the files of --report and --csv; the message for standard error, or the empty text.
QString writeFiles(const Options &options, const Run &run)
{
    const report::StageState coefficients = stageState(run, "coefficients");
    const report::StageState structure = stageState(run, "structure");
    const report::StageState optimisation = stageState(run, "optimisation");
    if (options.csvFolder) {
        std::vector<report::NamedGrid> tables;
        auto add = [&](const report::StageState &state, std::vector<report::NamedGrid> more) {
            if (state.ran())
                tables.insert(tables.end(), more.begin(), more.end());
        };
        add(coefficients, report::coefficientTables(run.coefficients));
        add(structure, report::structureTables(run.structure));
        add(optimisation, report::optimisationTables(run.optimisation));
        const QString problem =
            report::writeCsvFiles(tables, QString::fromStdString(*options.csvFolder));
        if (!problem.isEmpty())
            return problem;
    }
    if (options.reportPath) {
        // The report is laid out with the fonts of a GUI application; without a display the
        // offscreen platform serves.
        std::unique_ptr<QGuiApplication> app;
        QtMessageHandler formerHandler = nullptr;
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // Qt's notes about running without a display (no XDG_RUNTIME_DIR and the like) are
            // no concern of a batch run; its errors still reach standard error.
            formerHandler = qInstallMessageHandler(
                [](QtMsgType type, const QMessageLogContext &, const QString &message) {
                    if (type == QtCriticalMsg || type == QtFatalMsg)
                        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
                });
            static int argc = 1;
            static char name[] = "ss7plan-cli";
            static char *argv[] = {name, nullptr};
            app = std::make_unique<QGuiApplication>(argc, argv);
        }
        report::ReportData data;
        if (options.designPath)
            data.designName = QFileInfo(QString::fromStdString(*options.designPath)).fileName();
        data.date = QDateTime::currentDateTime();
        data.design = &run.design;
        data.coefficients = &run.coefficients;
        data.structure = &run.structure;
        data.optimisation = &run.optimisation;
        data.coefficientsState = coefficients;
        data.structureState = structure;
        data.optimisationState = optimisation;
        data.links = options.links;
        data.criterion = options.criterion;
        const QString problem =
            report::writeReport(data, QString::fromStdString(*options.reportPath));
        if (app) {
            app.reset();
            qInstallMessageHandler(formerHandler);
        }
        return problem;
    }
    return {};
}

} // namespace

int runBatch(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    Options options;
    std::string problem = parseOptions(args, options);
    if (!problem.empty()) {
        err << kProgram << problem << '\n' << kUsage;
        return 2;
    }
    if (options.help) {
        out << kUsage;
        return 0;
    }

    Run run;
    if (options.designPath) {
        const QString message =
            io::loadDesign(QString::fromStdString(*options.designPath), run.design);
        if (!message.isEmpty()) {
            err << kProgram << *options.designPath << ": " << message.toStdString() << '\n';
            return 2;
        }
    }
    problem = applyThresholds(options, run.design.fields);
    if (!problem.empty()) {
        err << kProgram << problem << '\n';
        return 2;
    }

    runComputations(options, run);
    if (options.format == Format::Json)
        printJsonReport(out, run);
    else
        printTextReport(out, options, run);
    out.flush();
    const QString written = writeFiles(options, run);
    if (!written.isEmpty()) {
        err << kProgram << written.toStdString() << '\n';
        return 3;
    }
    return run.errorStage.empty() ? 0 : 1;
}

} // namespace cli
