#pragma once

#include <QStyledItemDelegate>
#include <functional>

class QKeyEvent;

// The cell editor's delegate: lets the grid see each typed key and keeps the editor open while
// another window (a warning box, a menu) takes the focus for a moment.
class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Sees each key bound for a cell editor first; returns false when the key must not go on.
    using KeyFilter = std::function<bool(QWidget *editor, QKeyEvent *event)>;

    GridDelegate(KeyFilter keyFilter, QObject *parent);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    KeyFilter m_keyFilter;
};
