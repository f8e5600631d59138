#pragma once

#include "grid/numtext.h"

#include <QString>
#include <exception>
#include <functional>

class QWidget;

// Shows the error box of a failed handler; tests replace it so that no modal box blocks.
using ErrorBox = std::function<void(QWidget *parent, const QString &message)>;

// Replaces the error box; an empty function restores the real one.
void setErrorBox(ErrorBox box);
// Shows the message in the error box. A failure raised again while the box shows the same
// message (a handler that the box's own activation ran) is not shown a second time.
void showErrorBox(QWidget *parent, const QString &message);
// The platform's error box is not one of the program's windows: it taking the activation for a
// while does not leave the window the user works in.
bool isErrorBox(const QWidget *window);

// Runs one event handler. A failure ends it where it stands and shows its message in the error
// box; what the handler wrote before stays written and the program goes on.
template <typename F> void runHandler(QWidget *parent, F &&handler)
{
    try {
        handler();
    } catch (const grid::Error &e) {
        showErrorBox(parent, QString::fromStdString(e.what()));
    } catch (const std::exception &e) {
        showErrorBox(parent, QString::fromLocal8Bit(e.what()));
    }
}
