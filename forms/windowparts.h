#pragma once

#include <QSize>
#include <QString>

namespace compute {
enum class GridCells;
}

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

// The caption the user sees over a control, without its mnemonic mark: the title of the group
// box it stands in, else the tab caption of its page, else its window's title.
QString captionOf(const QWidget *control);
// The same for a field: the text of the label or check box before it in its row, as
// addCaptionedRow records it; else as captionOf.
QString fieldCaption(const QWidget *field);
void setFieldCaption(QWidget *field, const QWidget *caption);

// The view's cells hold only whole numbers and the grid's own markers where they are of a kind
// other than free: a paste of anything else is refused, naming the cells, and what the cell
// editor stores keeps only its digits.
void acceptCells(GridView *view, compute::GridCells kind);

// The window the others open over the first time: the main window.
void setFirstPlaceOver(QWidget *window);

// Places a top-level window at its first showing: where the user last left it, else in the middle
// of the window set by setFirstPlaceOver (of its screen where that is not on screen or is the
// window itself); inside the screen's available area either way.
void placeFirstTime(QWidget *window);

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
