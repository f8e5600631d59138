#pragma once

#include <QStyledItemDelegate>

class GridView;

// The cell editor's delegate: lets the grid see each typed key and keeps the editor open while
// another window (a warning box, a menu) takes the focus for a moment.
class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit GridDelegate(GridView *view);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    GridView *m_view;
};
