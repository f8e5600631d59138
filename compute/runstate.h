#pragma once

#include "compute/diagram.h"
#include "compute/itucheck.h"
#include "compute/session.h"

#include <optional>
#include <string>

namespace compute {

// The stages of a run in their order: the checks of the input, the three computations, then the
// forecast over the planning period when it is asked for.
enum class Stage { Check, Coefficients, Structure, Optimisation, Forecast };

// The stage's name in the batch runner's JSON report: "check", "coefficients", "structure",
// "optimisation", "forecast".
const char *stageKey(Stage stage);

// The command that runs the stage, as the windows name it.
const char *stageCommand(Stage stage);

// How far one computation got.
struct StageState
{
    enum Kind { NotRun, Done, Failed };
    Kind kind = NotRun;
    std::string message; // the error box's text, for Failed

    bool ran() const { return kind != NotRun; }
};

// How far each computation got the last time it ran: what the windows, the report and the
// picture say of it.
struct RunState
{
    StageState coefficients;
    StageState structure;
    StageState optimisation;
};

// The state of a run that goes through the stages in order and stops at the first error: the
// computations before the failed stage ran to their end, the failed one stopped with message,
// the later ones did not run. No failed stage: every computation ran to its end.
RunState runUpTo(std::optional<Stage> failed, const std::string &message);

// The picture of what was computed last: the optimised network when the optimisation ran to its
// end, else the structure when it did (with the check by E.733 when there is one), else the
// design. links chooses the link counts and loads shown.
Diagram resultDiagram(const Session &session, const RunState &run, LinkSource links,
                      const std::optional<ItuCheck> &itu);

} // namespace compute
