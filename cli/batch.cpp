#include "cli/batch.h"

#include "cli/csvexport.h"
#include "cli/options.h"
#include "cli/report.h"
#include "cli/run.h"
#include "compute/coordinates.h"
#include "compute/fields.h"
#include "compute/format.h"
#include "compute/texts.h"
#include "grid/numtext.h"
#include "io/designfile.h"

#include <QString>

#include <algorithm>

namespace cli {

namespace {

constexpr const char *kProgram = "ss7plan-cli: ";

// Puts the thresholds of the command line into the design's fields as the arrow controls
// would.
std::string applyThresholds(const Options &options, compute::Fields &fields)
{
    if (options.min)
        fields.Min = grid::fromInt(*options.min);
    const int lowest = compute::thresholdRule(fields);
    if (options.max) {
        if (*options.max < lowest)
            return compute::formatMessage(
                compute::kMsgBadThreshold,
                {"--max", grid::fromInt(*options.max).c_str(), std::to_string(lowest),
                 std::to_string(compute::fieldEntry(&compute::Fields::Max).max)});
        fields.Max = grid::fromInt(*options.max);
    }
    return {};
}

// The rates and the period of the command line in place of the design's.
void applyForecastInputs(const Options &options, compute::ForecastInputs &inputs)
{
    for (size_t k = 0; k < compute::kGrowthTable.size(); ++k)
        if (options.growth[k])
            inputs.*compute::kGrowthTable[k].value = *options.growth[k];
    if (options.years)
        inputs.years = *options.years;
}

std::string fillDistances(Run &run)
{
    const std::vector<std::optional<compute::Coordinate>> places =
        compute::stationCoordinates(run.design);
    if (std::none_of(places.begin(), places.end(),
                     [](const std::optional<compute::Coordinate> &c) { return c.has_value(); }))
        return compute::kMsgNoCoordinates;
    try {
        compute::fillDistancesFromCoordinates(run.design, run.warnings);
    } catch (const grid::Error &e) {
        return e.what();
    }
    return {};
}

} // namespace

int runBatch(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
             const Drawing &drawing)
{
    Options options;
    std::string problem = parseOptions(args, options);
    if (!problem.empty()) {
        err << kProgram << escapedText(problem) << '\n' << usageText();
        return 2;
    }
    if (options.help) {
        out << helpText();
        return 0;
    }
    if (options.version) {
        out << versionText();
        return 0;
    }

    Run run;
    if (options.designPath) {
        // The path goes to the file system byte for byte, whatever its encoding.
        QStringList missingKeys;
        const QString message = io::loadDesignFromNativePath(
            QByteArray::fromStdString(*options.designPath), run.design, &missingKeys);
        if (!message.isEmpty()) {
            err << kProgram << escapedText(*options.designPath + ": " + message.toStdString())
                << '\n';
            return 2;
        }
        // The window shows this box on opening, before any check.
        if (!missingKeys.isEmpty())
            run.warnings.show(io::missingKeysWarning(missingKeys).toStdString());
    }
    if (options.comparePath) {
        // The other variant is read before anything runs, like the design.
        compute::Design other;
        const QString message = io::loadDesignFromNativePath(
            QByteArray::fromStdString(*options.comparePath), other, nullptr);
        if (!message.isEmpty()) {
            err << kProgram << escapedText(*options.comparePath + ": " + message.toStdString())
                << '\n';
            return 2;
        }
        run.other = std::move(other);
    }
    problem = applyThresholds(options, run.design.fields);
    if (!problem.empty()) {
        err << kProgram << escapedText(problem) << '\n';
        return 2;
    }

    if (options.distancesFromCoordinates) {
        // As the window's button does, before anything is computed, so that the delay criterion
        // reads the distances it writes.
        problem = fillDistances(run);
        if (!problem.empty()) {
            err << kProgram
                << escapedText((options.designPath ? *options.designPath + ": " : std::string()) +
                               problem)
                << '\n';
            return 2;
        }
    }
    applyForecastInputs(options, run.design.forecast);
    runComputations(options, run);
    // A file that cannot be written ends the run before the report, like a wrong design file:
    // the picture first, then the CSV files, then the report.
    if (options.diagramPath)
        problem =
            drawing.writeDiagram ? drawing.writeDiagram(options, run) : compute::kMsgNoDrawing;
    if (problem.empty() && options.csvFolder)
        problem = writeCsvTables(options, run);
    if (problem.empty() && options.reportPath)
        problem = drawing.writeReport ? drawing.writeReport(options, run) : compute::kMsgNoDrawing;
    if (!problem.empty()) {
        err << kProgram << escapedText(problem) << '\n';
        return 2;
    }
    if (options.format == Format::Json)
        printJsonReport(out, run,
                        options.distancesFromCoordinates ||
                            options.criterion == compute::Criterion::Delay);
    else
        printTextReport(out, options, run);
    return run.errorStage ? 1 : 0;
}

} // namespace cli
