#pragma once

class QSettings;
class QWidget;

// Keeps a window between runs in the user's settings, in a group named after its objectName:
// its size and position, the current page of each of its page controls and the state of each of
// its splitters (children found by their objectName).
void saveWindowState(QSettings &settings, const QWidget *window);

// Brings back what saveWindowState kept. A value that is missing or cannot be read leaves the
// window's own default; a size larger than the screen is cut to it, and a position from which
// the window would lie off every screen is brought back onto the nearest one.
void restoreWindowState(QSettings &settings, QWidget *window);

// From now on, notes whether the window is shown in this run; only such windows are kept, so
// that one never opened keeps the place of an earlier run or none.
void watchShowing(QWidget *window);
bool wasShown(const QWidget *window);

// True once restoreWindowState has put the window at a remembered position, which the window's
// own placing at its first showing then keeps.
bool hasRememberedPlace(const QWidget *window);
