#pragma once

#include "compute/texts.h"
#include "forms/appstate.h"
#include "forms/history.h"
#include "forms/views.h"
#include "grid/numtext.h"

#include <QString>
#include <exception>

class QWidget;

// Runs one event handler. A failure ends it where it stands and shows its message in the error
// box; what the handler wrote before stays written and the program goes on.
template <typename F> void runHandler(AppState &state, QWidget *parent, F &&handler)
{
    try {
        handler();
    } catch (const grid::Error &e) {
        state.showError(parent, QString::fromStdString(e.what()));
    } catch (const std::exception &e) {
        state.showError(parent, QString::fromLocal8Bit(e.what()));
    }
}

// What a command does with the text of a cell editor still open when it starts.
enum class OpenEdits {
    // Stored, as leaving the cell would: the command reads, keeps or saves what the user sees.
    Store,
    // Left in the editor: the user is still typing there (a key on its way into the cell, a
    // window's own reaction), or the command replaces the whole design or nothing.
    Leave
};

// The name of a command's undo step where the command gives none.
inline const QString kEditStep = QString::fromUtf8(compute::kEditStep);

// Every command of the windows (menu item, button, shortcut, field, arrow control, a grid left,
// a key typed) goes through here: open cell editors are dealt with first (each a step of its
// own); the handler runs under runHandler; the views show what it wrote once, when it ends, also
// after a failure; and what it changed in the design, with everything its handlers rewrote, is
// one undo step named step (a null name leaves the change to the step that follows).
template <typename F>
void runCommand(AppState &state, QWidget *parent, F &&handler, OpenEdits edits = OpenEdits::Store,
                const QString &step = kEditStep)
{
    // A grid left just before the command is checked first, as a step of its own.
    state.views().runPendingExits();
    if (edits == OpenEdits::Store)
        state.views().storeOpenEdits();
    const DesignHistory::StepScope scope(&state.history(), step);
    const Views::Batch batch(state.views());
    runHandler(state, parent, handler);
}
