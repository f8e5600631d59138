#pragma once

#include "forms/frozenview.h"
#include "forms/griddelegate.h"

#include <QStringList>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class GridModel;
namespace grid {
class TextGrid;
}
class QAction;
class QMenu;

class Prompts;

// What a grid asks of the program around it.
class GridHost
{
public:
    // Runs a paste as one step of the design's history, each kind of warning shown once.
    virtual void runPaste(const std::function<void()> &paste) = 0;
    // The boxes and dialogs through which the grid asks the user.
    virtual Prompts &gridPrompts() = 0;

protected:
    ~GridHost() = default;
};

// A grid of text cells over a GridModel, with the two hooks the windows hang their rules on.
// Its fixed rows and columns stay in view as it scrolls.
class GridView : public FrozenView, private GridDelegate::Grid
{
    Q_OBJECT
public:
    // Sees each typed character before it reaches the cell and returns the one to enter.
    using KeyPressHook = std::function<char32_t(char32_t)>;
    // Runs when the focus has left the grid and its cell editor, once the move is complete (or
    // when a command starts before then); the edited text is stored.
    using ExitHook = std::function<void()>;

    explicit GridView(QWidget *parent = nullptr);
    ~GridView() override;

    void setGridModel(GridModel *model);
    GridModel *gridModel() const { return m_model; }
    void setKeyPressHook(KeyPressHook hook) { m_keyPressHook = std::move(hook); }
    void setExitHook(ExitHook hook) { m_exitHook = std::move(hook); }
    // The texts offered while cell [col, row] is typed; none where it returns none.
    using Offers = std::function<QStringList(int col, int row)>;
    void setOffers(Offers offers) { m_offers = std::move(offers); }
    // Whether cell [col, row] may hold text. Where one is set, a paste with a cell it refuses
    // writes nothing and names those cells, and a text the cell editor stores that it refuses
    // keeps only its digits (what an edit left of a marker the program wrote there); typing
    // keeps to the key hook.
    using CellCheck = std::function<bool(int col, int row, const std::string &text)>;
    void setCellCheck(CellCheck check) { m_cellCheck = std::move(check); }
    void setColumnWidths(int width);
    // Widens the columns whose texts would not fit, up to kWidestColumn; none gets narrower.
    void fitColumnsToContents();
    // A column grows to its texts only up to this width; a longer text shows in a tool tip.
    static constexpr int kWidestColumn = 320;
    // Makes the grid exactly as high as its rows, for small tables of fixed size.
    void fitHeightToRows();
    // Keeps the grid at least as wide as all its columns.
    void fitWidthToColumns();
    bool isEditing() const { return state() == EditingState; }
    // The grid asks its layout for the width of all its columns, and for the height of its
    // first rows (up to a dozen), so that a window can open with the table whole in width.
    void setWholeWidthHint(bool whole)
    {
        m_wholeWidthHint = whole;
        updateGeometry();
    }
    QSize sizeHint() const override;
    // What a grid of this look would ask for before it is built: the widths
    // fitColumnsToContents() gives the columns of grid from width standard, and the size hint
    // of a grid shown whole in width with columns of those widths and rows rows of the
    // standard height.
    std::vector<int> fittedColumnWidths(const grid::TextGrid &grid, int standard) const;
    QSize wholeSizeHint(const std::vector<int> &widths, int rows) const;
    // Stores the text of an open cell editor, as leaving the cell would; the editor stays open.
    void storeOpenEdit();
    // Runs the exit hook now if the focus has left the grid and the hook has not run yet.
    void runPendingExit();

    // The typed character of a key event: printable text, Backspace (8) or Enter (13); 0 for
    // keys that type nothing (arrows, Delete, Escape, Tab, shortcuts).
    static char32_t typedCharacter(const QKeyEvent *event);

    // Runs the key hook for a key event bound for the cell editor; returns false when the event
    // was replaced and must not go on.
    bool filterEditorKey(QWidget *editor, QKeyEvent *event) override;

    // The views the grid belongs to; their state's prompts ask and tell the user.
    void setHost(GridHost *host) { m_host = host; }

    // The selected cells (the rectangle around them), or the current cell when none is
    // selected, as tab-separated text and as an HTML table on the clipboard.
    void copySelection();
    // Every visible cell, fixed rows and columns included.
    void copyTable();
    // Pastes tab-separated text from the current cell on, as if each cell's text were typed
    // into it: the key hook sees every character; fixed and locked cells are skipped and
    // nothing lands outside the visible size.
    void pasteText(const QString &text);
    // The clipboard's text, pasted.
    void paste();
    // Asks for a file and writes the visible grid into it as CSV.
    void exportCsv();

    // The window's own pop-up menu, which the grid's context menu extends with its commands.
    static void setWindowMenu(QWidget *window, QMenu *menu);

    QAction *copyAction() const { return m_copyAction; }
    QAction *copyTableAction() const { return m_copyTableAction; }
    QAction *pasteAction() const { return m_pasteAction; }
    QAction *selectAllAction() const { return m_selectAllAction; }
    QAction *exportAction() const { return m_exportAction; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The current cell is never a fixed one, as the user cannot edit or select those.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool viewportEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Dragging a border between two header cells resizes that column or row.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // A header cell cannot be selected, made current or edited.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const GridModel *cellModel() const override { return m_model; }
    bool worksInGrid() const override { return hasFocus() || isEditing(); }
    QModelIndex currentCell() const override { return currentIndex(); }
    QStringList offersFor(const QModelIndex &cell) const override
    {
        return m_offers && cell.isValid() ? m_offers(cell.column(), cell.row()) : QStringList();
    }
    QString storedText(const QModelIndex &cell, const QString &text) const override;

    // A column (Horizontal) or row (Vertical) whose far border lies under a point of the
    // header cells.
    struct Border
    {
        Qt::Orientation orientation = Qt::Horizontal;
        int section = -1;
    };
    // pos is in the viewport.
    Border borderAt(const QPoint &pos) const;
    // The border dragging; true when the event was taken.
    bool borderMousePress(QMouseEvent *event);
    bool borderMouseMove(QMouseEvent *event);
    bool borderMouseRelease(QMouseEvent *event);
    // Where the fixed rows and columns cover the viewport.
    bool inHeaderStrip(const QPoint &pos) const;
    // Shows the whole text of a cell that its column cuts off; false leaves the hint to Qt.
    bool showCutText(QHelpEvent *event);

    bool isFixed(const QModelIndex &index) const;
    // Widens the columns of the cells in the range to their texts.
    void fitCells(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    int textWidth(const QString &text) const;
    // The width column c of grid gets to show its texts, from width now.
    int fittedWidth(const grid::TextGrid &grid, int c, int now) const;
    // The width a cell needs for text, from the cache of measured texts.
    int cellWidth(const std::string &text) const;

    // Ctrl+Tab and Ctrl+Shift+Tab leave the grid for the next or previous control, as Tab does
    // elsewhere; an open editor's text is stored first. True when the key was one of them.
    bool leaveByKey(QKeyEvent *event);
    bool contains(const QWidget *widget) const;
    void focusMoved();
    char32_t runKeyHook(char32_t typed);

    GridModel *m_model = nullptr;
    KeyPressHook m_keyPressHook;
    ExitHook m_exitHook;
    Offers m_offers;
    CellCheck m_cellCheck;
    bool m_focusInside = false;
    bool m_leaving = false;     // the exit hook is running
    bool m_exitPending = false; // the focus has left, the exit hook is yet to run
    bool m_passingOn = false;   // a key already seen by the hook on its way to the editor
    Border m_resizing;          // the border being dragged, section -1 when none
    int m_resizeFrom = 0;       // where the drag started, along the border's direction
    int m_resizeStartSize = 0;
    bool m_pressOnHeader = false; // the button went down over the fixed cells
    bool m_wholeWidthHint = false;
    GridHost *m_host = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_copyTableAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QAction *m_selectAllAction = nullptr;
    QAction *m_exportAction = nullptr;
    QMenu *m_ownMenu = nullptr; // for a window without a pop-up menu of its own
    mutable std::unordered_map<std::string, int> m_widths; // text → cell width, in pixels
};
