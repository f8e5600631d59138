#pragma once

#include <QTableView>

// A table view whose first rows and columns stay in place while the rest scrolls beneath them.
// The view draws them itself, over its own cells, so that a grid with header cells is one view
// with one set of column widths, row heights and scroll bars: the frozen cells follow every
// size change and scroll along their own direction only (the frozen rows sideways, the frozen
// columns up and down). indexAt() and visualRect() speak of the cells where the user sees
// them, and scrolling to a cell keeps it clear of the frozen ones.
class FrozenView : public QTableView
{
    Q_OBJECT
public:
    explicit FrozenView(QWidget *parent = nullptr);

    // The first rows and columns kept in view; 0 and 0 freezes nothing.
    void setFrozen(int rows, int columns);
    int frozenRows() const { return m_rows; }
    int frozenColumns() const { return m_columns; }
    // The width of the frozen columns and the height of the frozen rows, in pixels, as far as
    // the model has them.
    int frozenWidth() const;
    int frozenHeight() const;

    // Where column c (row r) starts in the viewport as the user sees it.
    int shownColumnX(int c) const;
    int shownRowY(int r) const;
    // The column (row) the user sees at x (y) of the viewport; -1 where there is none.
    int shownColumnAt(int x) const;
    int shownRowAt(int y) const;

    QModelIndex indexAt(const QPoint &pos) const override;
    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;

private:
    bool isFrozen(int row, int column) const { return row < m_rows || column < m_columns; }
    // Draws cell [row, column] of the model into rect of the viewport.
    void paintFrozenCell(QPainter &painter, const QStyleOptionViewItem &base, const QPen &gridPen,
                         int row, int column, const QRect &rect) const;
    // Repaints the strips of the frozen cells.
    void updateFrozen();

    int m_rows = 0;
    int m_columns = 0;
};
