/*
 * Runs a whole session once, then asks for several points of failure what states the run leaves
 * and which picture follows from them. runUpTo turns the failed stage and its message into a
 * RunState, which goes to resultDiagram together with the finished session. A second test pins the
 * keys and captions of the stages as literal text.
 */
#include "compute/runstate.h"
#include "compute/warnings.h"

#include <gtest/gtest.h>

namespace {

using compute::Stage;
using compute::StageState;

// The batch runner goes through the stages in order and stops at the first error; the report
// and the picture then say what the windows would say of the same states.
TEST(RunStateTest, AFailedStageEndsTheRunAndChoosesThePicture)
{
    // The session is filled once, in the order coefficients, structure, optimisation, and keeps
    // its finished results through the cases below. A case that falls back to an earlier picture
    // does so because of the run state, not for want of results.
    compute::Session session;
    compute::runCoefficients(session);
    compute::RecordedWarnings none;
    compute::runStructure(session, compute::LinkSource::WithReservation, none);
    compute::runOptimisation(session, compute::LinkSource::WithReservation,
                             compute::Criterion::Load);
    const std::optional<compute::ItuCheck> itu =
        compute::checkByItuMethod(session.structure, compute::kRhoDefault);

    const struct
    {
        // nullopt is a run that reached its end.
        std::optional<Stage> failed;
        StageState::Kind coefficients, structure, optimisation;
        compute::DiagramStage picture;
        // Only the structure picture expects a rho, 20; the design and the optimised picture
        // expect 0.
        int ituRho;
    } cases[] = {
        {std::nullopt, StageState::Done, StageState::Done, StageState::Done,
         compute::DiagramStage::Optimised, 0},
        {Stage::Optimisation, StageState::Done, StageState::Done, StageState::Failed,
         compute::DiagramStage::Structure, 20},
        {Stage::Structure, StageState::Done, StageState::Failed, StageState::NotRun,
         compute::DiagramStage::Design, 0},
        {Stage::Coefficients, StageState::Failed, StageState::NotRun, StageState::NotRun,
         compute::DiagramStage::Design, 0},
        {Stage::Check, StageState::NotRun, StageState::NotRun, StageState::NotRun,
         compute::DiagramStage::Design, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.failed ? compute::stageKey(*c.failed) : "none");
        const compute::RunState run = compute::runUpTo(c.failed, "Floating point division by zero");
        EXPECT_EQ(run.coefficients.kind, c.coefficients);
        EXPECT_EQ(run.structure.kind, c.structure);
        EXPECT_EQ(run.optimisation.kind, c.optimisation);
        // The message is passed in even when none of these three stages fails, as with nullopt or
        // Check, and must then appear in none of the states.
        for (const StageState *state : {&run.coefficients, &run.structure, &run.optimisation})
            EXPECT_EQ(state->message,
                      state->kind == StageState::Failed ? "Floating point division by zero" : "");
        const compute::Diagram d =
            compute::resultDiagram(session, run, compute::LinkSource::WithReservation, itu);
        EXPECT_EQ(d.stage, c.picture);
        EXPECT_EQ(d.ituRho, c.ituRho);
    }
}

TEST(RunStateTest, StagesAreNamedAsTheJsonReportAndTheWindowsNameThem)
{
    EXPECT_STREQ(compute::stageKey(Stage::Check), "check");
    EXPECT_STREQ(compute::stageKey(Stage::Coefficients), "coefficients");
    EXPECT_STREQ(compute::stageKey(Stage::Structure), "structure");
    EXPECT_STREQ(compute::stageKey(Stage::Optimisation), "optimisation");
    EXPECT_STREQ(compute::stageCommand(Stage::Check), "Проверка исходных данных");
    EXPECT_STREQ(compute::stageCommand(Stage::Coefficients),
                 "Нахождение коэффициентов сигнальной нагрузки");
    EXPECT_STREQ(compute::stageCommand(Stage::Structure), "Вычисление структуры сети ОКС №7");
    EXPECT_STREQ(compute::stageCommand(Stage::Optimisation), "Показать результат оптимизации");
}

} // namespace
