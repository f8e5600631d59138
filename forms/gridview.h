#pragma once

#include <QTableView>
#include <functional>

class GridModel;

// A grid of text cells over a GridModel, with the two hooks the windows hang their rules on.
class GridView : public QTableView
{
    Q_OBJECT
public:
    // Sees each typed character before it reaches the cell and returns the one to enter.
    using KeyPressHook = std::function<char32_t(char32_t)>;
    // Runs when the focus has left the grid and its cell editor; the edited text is stored.
    using ExitHook = std::function<void()>;

    explicit GridView(QWidget *parent = nullptr);
    ~GridView() override;

    void setGridModel(GridModel *model);
    GridModel *gridModel() const { return m_model; }
    void setKeyPressHook(KeyPressHook hook) { m_keyPressHook = std::move(hook); }
    void setExitHook(ExitHook hook) { m_exitHook = std::move(hook); }
    void setColumnWidths(int width);
    // Widens the columns whose texts would not fit; none gets narrower.
    void fitColumnsToContents();
    // Makes the grid exactly as high as its rows, for small tables of fixed size.
    void fitHeightToRows();
    // Keeps the grid at least as wide as all its columns.
    void fitWidthToColumns();
    bool isEditing() const { return state() == EditingState; }

    // The typed character of a key event: printable text, Backspace (8) or Enter (13); 0 for
    // keys that type nothing (arrows, Delete, Escape, Tab, shortcuts).
    static char32_t typedCharacter(const QKeyEvent *event);

    // Runs the key hook for a key event bound for the cell editor; returns false when the event
    // was replaced and must not go on.
    bool filterEditorKey(QWidget *editor, QKeyEvent *event);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Dragging a border between two header cells resizes that column or row.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // A column (Horizontal) or row (Vertical) whose far border lies under a point of the
    // header cells.
    struct Border
    {
        Qt::Orientation orientation = Qt::Horizontal;
        int section = -1;
    };
    Border borderAt(const QPoint &pos) const;

    bool contains(const QWidget *widget) const;
    void focusMoved(QWidget *now);
    char32_t runKeyHook(char32_t typed);

    GridModel *m_model = nullptr;
    KeyPressHook m_keyPressHook;
    ExitHook m_exitHook;
    bool m_focusInside = false;
    bool m_passingOn = false; // a key already seen by the hook on its way to the editor
    Border m_resizing;        // the border being dragged, section -1 when none
    int m_resizeFrom = 0;     // where the drag started, along the border's direction
    int m_resizeStartSize = 0;
};
