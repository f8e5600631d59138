/*
 * Gives the stages their texts, derives the state of the three computations from the stage that
 * failed, and picks the picture to draw from such a state. The RunState passed to resultDiagram
 * has to describe the session's own grids, since only its kinds decide which of them are drawn.
 */
#include "compute/runstate.h"

#include "compute/texts.h"

namespace compute {

const char *stageKey(Stage stage)
{
    switch (stage) {
    case Stage::Check:
        return "check";
    case Stage::Coefficients:
        return "coefficients";
    case Stage::Structure:
        return "structure";
    case Stage::Optimisation:
        return "optimisation";
    case Stage::Forecast:
        break;
    }
    return "forecast";
}

const char *stageCommand(Stage stage)
{
    switch (stage) {
    case Stage::Check:
        return kStageCheck;
    case Stage::Coefficients:
        return kStageCoefficients;
    case Stage::Structure:
        return kStageStructure;
    case Stage::Optimisation:
        return kStageOptimisation;
    case Stage::Forecast:
        break;
    }
    return kStageForecast;
}

RunState runUpTo(std::optional<Stage> failed, const std::string &message)
{
    // Stages compare in their declaration order. With Structure failed, the coefficients are Done,
    // the structure is Failed with the message and the optimisation is NotRun; a failed Check
    // leaves all three NotRun, a failed Forecast all three Done.
    const auto state = [&](Stage stage) {
        if (!failed || stage < *failed)
            return StageState{StageState::Done, {}};
        if (stage == *failed)
            return StageState{StageState::Failed, message};
        return StageState{};
    };
    return {state(Stage::Coefficients), state(Stage::Structure), state(Stage::Optimisation)};
}

Diagram resultDiagram(const Session &session, const RunState &run, LinkSource links,
                      const std::optional<ItuCheck> &itu)
{
    // An optimised picture takes precedence and leaves itu unused.
    if (run.optimisation.kind == StageState::Done)
        return optimisedDiagram(session.design, session.structure, session.optimisation, links);
    if (run.structure.kind == StageState::Done) {
        Diagram d = structureDiagram(session.design, session.structure, links);
        if (itu)
            addItuCheck(d, *itu);
        return d;
    }
    return designDiagram(session.design);
}

} // namespace compute
