#pragma once

#include "cli/options.h"
#include "compute/comparison.h"
#include "compute/forecast.h"
#include "compute/itucheck.h"
#include "compute/linksets.h"
#include "compute/runstate.h"
#include "compute/session.h"
#include "compute/warnings.h"

#include <optional>
#include <string>

namespace cli {

// Everything one batch run reads and writes: the session, the design as the main window holds
// it and the grids of the three results windows, and what the run met on its way.
struct Run : compute::Session
{
    compute::RecordedWarnings warnings;
    std::optional<compute::ItuCheck> itu; // none when the structure did not run to its end
    std::optional<compute::LinkSetSummary> linkSets; // likewise
    std::optional<compute::Design> other;            // the variant of --compare, as read
    std::optional<compute::Comparison> comparison;   // the design set against it
    bool forecastAsked = false;                      // --forecast: the reports hold the forecast
    // The forecast with the design's rates and period; none when not asked for or when the
    // structure did not run to its end.
    std::optional<compute::Forecast> forecast;
    std::optional<compute::Stage> errorStage; // none: every stage ran to its end
    std::string errorMessage;
};

// What a user of the windows does with the design on screen: the checks when asked for, then
// the coefficients, the structure (checked by the ITU-T method at options.rho) and the
// optimisation, stopping at the first error, the summary of the link sets and, with another
// variant, the comparison with it; then, when asked for, the forecast, which needs only the
// structure to have run to its end (a year that stops it is the run's error when there was none
// before). The thresholds and the forecast's inputs must already be in the design.
void runComputations(const Options &options, Run &run);

} // namespace cli
