/*
 * Holds the state the windows share and gives them common ways to show warnings, errors and modal
 * windows. A warning passes the once-only filter and then goes to the current prompts, with the
 * views paused while its box is up. Structure and optimisation runs leave numbered snapshots of
 * their inputs, which the link set summary compares to decide whether the optimisation results
 * still belong to the structure.
 */
#include "forms/appstate.h"
#include "compute/texts.h"

#include "forms/history.h"
#include "grid/numtext.h"

#include <QDialog>

#include <algorithm>

namespace {

// Each warning in the warning box of the prompts, over the tables as they stand.
class PromptedWarnings : public compute::Warnings
{
public:
    explicit PromptedWarnings(AppState &state) : m_state(state) {}
    void show(const std::string &text) override
    {
        if (!m_state.firstWarning(text))
            return;
        const Views::Pause pause(m_state.views());
        m_state.prompts().showWarning(QString::fromStdString(text));
    }

private:
    AppState &m_state;
};

} // namespace

// The design is inherited, so it is already constructed when the history receives it.
// PromptedWarnings only stores its reference here and uses it when a warning is shown.
AppState::AppState()
    : m_history(std::make_unique<DesignHistory>(design)),
      m_warnings(std::make_unique<PromptedWarnings>(*this))
{
    m_views.setOwner(this);
}

bool AppState::firstWarning(const std::string &text)
{
    if (m_warnOnce == 0)
        return true;
    if (std::find(m_warned.begin(), m_warned.end(), text) != m_warned.end())
        return false;
    m_warned.push_back(text);
    return true;
}

AppState::WarnOnce::WarnOnce(AppState &state) : m_state(state)
{
    ++m_state.m_warnOnce;
}

AppState::WarnOnce::~WarnOnce()
{
    // Scopes may nest: closing an inner one takes the count from 2 to 1 and keeps the texts; only
    // the step to 0 forgets them.
    if (--m_state.m_warnOnce == 0)
        m_state.m_warned.clear();
}

// Defined here because the header only forward-declares DesignHistory, and unique_ptr needs the
// complete type to delete it.
AppState::~AppState() = default;

void AppState::setPrompts(Prompts *prompts)
{
    m_prompts = prompts ? prompts : &m_windowPrompts;
}

void AppState::showError(QWidget *parent, const QString &message)
{
    if (m_errorsShowing.contains(message))
        return;
    m_errorsShowing << message;
    const Views::Pause pause(m_views);
    m_prompts->showError(parent ? parent : m_mainWindow.data(), message);
    m_errorsShowing.removeOne(message);
}

void AppState::noteStructureRun(compute::LinkSource source, bool complete)
{
    ++structureInputs.runs;
    structureInputs.design = compute::takeSnapshot(design);
    structureInputs.source = source;
    structureInputs.complete = complete;
}

void AppState::noteOptimisationRun(compute::LinkSource source, bool complete)
{
    ++optimisationInputs.runs;
    optimisationInputs.design = compute::takeSnapshot(design);
    optimisationInputs.source = source;
    optimisationInputs.complete = complete;
    // Ties the results to the current structure run; linkSetSummary() drops them once that number
    // moves on.
    optimisationInputs.structureRun = structureInputs.runs;
}

int AppState::runModal(QDialog *dialog)
{
    // A command run from within the window's own loop (its pop-up menu, a shortcut) finds it
    // up already: it stays up and its loop goes on.
    if (dialog->isVisible()) {
        dialog->raise();
        dialog->activateWindow();
        return QDialog::Rejected;
    }
    const Views::Pause pause(m_views);
    const DesignHistory::ModalLoop loop(&history());
    return dialog->exec();
}

std::optional<compute::ItuCheck> AppState::ituCheck() const
{
    if (structure.reserveTransit.empty())
        return std::nullopt;
    try {
        return compute::checkByItuMethod(structure, ituRho);
    } catch (const grid::Error &) {
        return std::nullopt;
    }
}

compute::LinkSetSummary AppState::linkSetSummary() const
{
    // Before any run both numbers are 0 and complete is true, so the runs test is what rules out
    // an optimisation never made. After structure run 3 and its optimisation, a fourth structure
    // run gives 3 against 4, and nullptr is passed.
    const bool optimised = optimisationInputs.runs > 0 && optimisationInputs.complete &&
                           optimisationInputs.structureRun == structureInputs.runs;
    return compute::summariseLinkSets(design, structure, optimised ? &optimisation : nullptr,
                                      ituRho);
}

std::optional<compute::LinkSetSummary> AppState::linkSetSummaryIfAny() const
{
    if (structure.reserveTransit.empty())
        return std::nullopt;
    // Only grid::Error becomes an empty result; other exceptions reach the caller.
    try {
        return linkSetSummary();
    } catch (const grid::Error &) {
        return std::nullopt;
    }
}

void AppState::runPaste(const std::function<void()> &paste)
{
    const DesignHistory::StepScope step(&history(), QString::fromUtf8(compute::kPasteStep));
    const WarnOnce once(*this);
    paste();
}
