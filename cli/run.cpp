#include "cli/run.h"

#include "compute/checks.h"
#include "grid/numtext.h"

namespace cli {

namespace {

// Runs one stage; a failure ends the run as the error box ends a handler, with every cell
// written so far kept.
template <typename F> bool runStage(Run &run, compute::Stage name, F stage)
{
    try {
        stage();
        return true;
    } catch (const grid::Error &e) {
        run.errorStage = name;
        run.errorMessage = e.what();
        return false;
    }
}

// The forecast reads the design as the structure left it and the coefficients; the optimisation
// has no part in it.
void runForecast(const Options &options, Run &run)
{
    if (!run.itu)
        return;
    try {
        run.forecast = compute::computeForecast(run.design, run.coefficients, run.design.forecast,
                                                options.rho);
    } catch (const grid::Error &e) {
        if (!run.errorStage) {
            run.errorStage = compute::Stage::Forecast;
            run.errorMessage = e.what();
        }
        return;
    }
    if (run.forecast->stopYear && !run.errorStage) {
        run.errorStage = compute::Stage::Forecast;
        run.errorMessage = run.forecast->stopMessage;
    }
}

void runStages(const Options &options, Run &run)
{
    if (options.check && !runStage(run, compute::Stage::Check,
                                   [&] { compute::checkWholeDesign(run.design, run.warnings); }))
        return;
    if (!runStage(run, compute::Stage::Coefficients, [&] { compute::runCoefficients(run); }))
        return;
    if (!runStage(run, compute::Stage::Structure, [&] {
            compute::runStructure(run, options.links, run.warnings);
            run.itu = compute::checkByItuMethod(run.structure, options.rho);
        }))
        return;
    runStage(run, compute::Stage::Optimisation,
             [&] { compute::runOptimisation(run, options.links, options.criterion); });
}

} // namespace

void runComputations(const Options &options, Run &run)
{
    runStages(options, run);
    // The check has read every load of the structure, and a completed optimisation wrote whole
    // numbers only, so the summary cannot fail where the check did not.
    if (run.itu)
        run.linkSets = compute::summariseLinkSets(
            run.design, run.structure, !run.errorStage ? &run.optimisation : nullptr, *run.itu);
    if (run.other)
        run.comparison = compute::compareWithVariant(
            run.design, run.linkSets ? &*run.linkSets : nullptr, *run.other,
            {options.links, options.criterion, options.rho, options.check}, *options.comparePath);
    run.forecastAsked = options.forecast;
    if (options.forecast)
        runForecast(options, run);
}

} // namespace cli
