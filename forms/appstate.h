#pragma once

#include "compute/comparison.h"
#include "compute/forecast.h"
#include "compute/itucheck.h"
#include "compute/linksets.h"
#include "compute/runstate.h"
#include "compute/session.h"
#include "compute/snapshot.h"
#include "compute/warnings.h"
#include "forms/gridview.h"
#include "forms/prompts.h"
#include "forms/views.h"
#include "report/report.h"

#include <QPointer>
#include <QStringList>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DesignHistory;
class QDialog;
class QWidget;

// Everything the windows share: the session, whose design and results live in grids and field
// texts here, the windows only show them; the boxes and dialogs through which they reach the
// user; the views, which the commands refresh. Created once by the program and given to every
// window.
class AppState : public compute::Session, public GridHost
{
public:
    AppState();
    ~AppState();
    AppState(const AppState &) = delete;
    AppState &operator=(const AppState &) = delete;

    // How far each computation got the last time it ran, and the choices its tables show:
    // what the report says of them.
    compute::StageState coefficientsRun;
    compute::StageState structureRun;
    compute::StageState optimisationRun;
    compute::LinkSource links = compute::LinkSource::WithReservation;
    compute::Criterion criterion = compute::Criterion::Load;
    // ρ of the check by the ITU-T method, hundredths of an Erlang, as its window shows it.
    int ituRho = compute::kRhoDefault;
    // What the picture window shows beside the design's layout: relations lighter than
    // pictureMinLoad hidden, pictureStation's relations picked out (0: none). The report's
    // picture follows them.
    int32_t pictureMinLoad = 0;
    int pictureStation = 0;

    // The three states above as one.
    compute::RunState runState() const { return {coefficientsRun, structureRun, optimisationRun}; }

    // The forecast its window computed last, for the report and the result files; none before
    // the window first showed one.
    std::optional<compute::Forecast> forecast;

    // The structure checked at ituRho; none unless the last structure computation ran to its end.
    std::optional<compute::ItuCheck> ituCheck() const;
    // The link sets of the last structure, with the optimisation when the last one started from
    // it and ran to its end, checked at ituRho. Throws grid::Error unless the last structure
    // computation ran to its end.
    compute::LinkSetSummary linkSetSummary() const;
    // The same, or none where it cannot be made.
    std::optional<compute::LinkSetSummary> linkSetSummaryIfAny() const;
    // The last comparison of the design with another variant, as its window shows it.
    std::optional<compute::Comparison> comparison;
    int comparisonRuns = 0; // how often it was made, for the picture to see when it changed

    // Runs one computation and records in state whether it ran to its end or with which
    // error; the error goes on to the handler.
    template <typename F> static void recordRun(compute::StageState &state, F &&computation)
    {
        try {
            computation();
        } catch (const std::exception &e) {
            state = {compute::StageState::Failed, e.what()};
            throw;
        }
        state = {compute::StageState::Done, {}};
    }

    // While one lives, each warning text reaches the warning box once: a paste types many
    // characters, and the user hears of a refused kind of character once.
    class WarnOnce
    {
    public:
        explicit WarnOnce(AppState &state);
        ~WarnOnce();
        WarnOnce(const WarnOnce &) = delete;
        WarnOnce &operator=(const WarnOnce &) = delete;

    private:
        AppState &m_state;
    };

    // What a result set was computed from, for the network picture to tell whether it still
    // matches the design: how often the command ran, the design and link source of its last
    // run, and whether that run completed.
    struct ResultInputs
    {
        int runs = 0;
        compute::DesignSnapshot design;
        compute::LinkSource source = compute::LinkSource::WithReservation;
        bool complete = true;
        int structureRun = 0; // the optimisation: the structure run it started from
    };
    ResultInputs structureInputs;
    ResultInputs optimisationInputs;
    // After each run of the structure or the optimisation command, complete or not.
    void noteStructureRun(compute::LinkSource source, bool complete);
    void noteOptimisationRun(compute::LinkSource source, bool complete);

    // Where the checks report problems: the warning box of the prompts.
    compute::Warnings &warnings() { return *m_warnings; }

    Prompts &prompts() const { return *m_prompts; }
    // nullptr goes back to the real boxes and dialogs.
    void setPrompts(Prompts *prompts);
    WindowPrompts &windowPrompts() { return m_windowPrompts; }

    // A paste into any grid is one undo step, each kind of warning shown once.
    void runPaste(const std::function<void()> &paste) override;
    Prompts &gridPrompts() override { return prompts(); }

    Views &views() { return m_views; }

    // The undo history of the design, which also knows whether the design is saved.
    DesignHistory &history() { return *m_history; }

    // The window a box is shown over when the window that raised it is not on screen.
    void setMainWindow(QWidget *window) { m_mainWindow = window; }
    // Shows the message of a failed handler over parent, or over the main window when parent
    // is nullptr; the views show what the handler wrote before. The same failure raised again
    // while its box is up (by a handler that the box's own activation ran) is not shown twice.
    void showError(QWidget *parent, const QString &message);
    // Shows a modal window and returns once it is closed; meanwhile the views follow each cell.
    // A window already up is raised, and the call returns at once.
    int runModal(QDialog *dialog);
    // False for a text already shown within the open WarnOnce scopes.
    bool firstWarning(const std::string &text);

private:
    WindowPrompts m_windowPrompts;
    Prompts *m_prompts = &m_windowPrompts;
    Views m_views;
    std::unique_ptr<DesignHistory> m_history;
    std::unique_ptr<compute::Warnings> m_warnings;
    QPointer<QWidget> m_mainWindow;
    int m_warnOnce = 0;                // open WarnOnce scopes
    std::vector<std::string> m_warned; // the texts shown within them
    QStringList m_errorsShowing;
};
