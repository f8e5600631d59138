#pragma once

#include <QTableView>

class QHelpEvent;

// A view over the fixed rows or columns of a grid, laid over its edge so that the header cells
// stay in place while the rest of the grid scrolls beneath. It shares the grid's model and
// follows its column widths, row heights and scrolling; it takes neither the focus nor a
// current cell, and hands the mouse to the grid for resizing and scrolling.
class FrozenPane : public QTableView
{
    Q_OBJECT
public:
    enum class Edge {
        Top,    // the fixed rows, scrolling sideways with the grid
        Left,   // the fixed columns, scrolling up and down with the grid
        Corner, // the cells both fixed rows and fixed columns hold; never scrolls
    };

    // What a pane asks of the grid it lies over.
    class Grid
    {
    public:
        // The grid's own view: its sizes, scrolling and model.
        virtual QTableView *table() = 0;
        virtual int fixedRowCount() const = 0;
        // Shows the whole text of a cell cut off in view; false where there is none.
        virtual bool showCutText(const QTableView *view, QHelpEvent *event) = 0;
        // Resizing by the borders between header cells; false where the mouse is elsewhere.
        virtual bool borderMousePress(const QTableView *view, QMouseEvent *event) = 0;
        virtual bool borderMouseMove(const QTableView *view, QMouseEvent *event) = 0;
        virtual bool borderMouseRelease(QMouseEvent *event) = 0;

    protected:
        ~Grid() = default;
    };

    FrozenPane(Grid &grid, Edge edge);

    Edge edge() const { return m_edge; }
    // Takes over every column width and row height of the grid.
    void followSizes();

protected:
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    Grid &m_grid;
    QTableView *m_table;
    Edge m_edge;
};
