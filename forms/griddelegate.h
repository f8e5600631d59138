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

    // The current cell of the grid that has the focus is filled and framed; that of a grid
    // without the focus is only outlined, and a fixed cell is never drawn as current.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    GridView *m_view;
};
