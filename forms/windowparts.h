#pragma once

#include <QSize>
#include <QString>

namespace grid {
class TextGrid;
}
class Views;
class GridView;
class QLabel;
class QObject;
class QPushButton;
class QTabWidget;
class QWidget;

// The parts every window builds the same way.
namespace parts {

// A label named name; a text longer than a short line wraps at the words (each wrapped label
// makes its layout ask heights for widths, so short ones keep to one line).
QLabel *makeLabel(const QString &text, QWidget *parent, const char *name);
// The same, centred: the captions above the result tables.
QLabel *makeCentredLabel(const QString &text, QWidget *parent, const char *name);

// The "Выход" button of a results window, named CloseBtn.
QPushButton *makeCloseButton(QWidget *window);

// How a window shows one of its grids.
struct GridLook
{
    bool readOnly = false;
    int columnWidth = 64;
    int rowHeight = 0; // 0 keeps the style's height
    bool rangeSelection = false;
};

// A view over a new model of grid, the model named "<name>Model" and owned by owner, with the
// hint as its tool tip; one of the views the commands refresh.
GridView *createGridView(Views &views, QObject *owner, const char *name, grid::TextGrid &grid,
                         const QString &hint, const GridLook &look, QWidget *parent);

// Puts a top-level window in the middle of its screen, unless it stands where the user last left
// it; inside the screen's available area either way.
void centreOnScreen(QWidget *window);

// Keeps a top-level window inside the available area of its screen: smaller where it is larger
// than the area (down to the least size its layout needs), moved in where it sticks out.
void keepOnScreen(QWidget *window);

// Shows a window without making it modal and brings it to the front; centred the first time.
void showInFront(QWidget *window, bool &shownBefore);

// The starting size of a results window: at least the classic 454 x 385, wide enough for every
// tab caption of `pages` to show at once and for a matrix of `columns` standard 60-pixel columns
// without scrolling, and never smaller than what its layout asks for.
QSize fittingSize(QWidget *window, QTabWidget *pages, int columns);

} // namespace parts
