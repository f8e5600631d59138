/*
 * Makes a passive second view of the grid's table: the constructor copies its model and look once,
 * and followSizes copies the section sizes each time it is called. Mouse events go to the grid
 * together with the pane they happened in, or are swallowed, so the base view never selects or
 * edits from them.
 */
#include "forms/gridpanes.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

// The table becomes the parent and so deletes the pane with itself. It needs its name, model and
// look beforehand, as they are read here.
FrozenPane::FrozenPane(Grid &grid, Edge edge)
    : QTableView(grid.table()), m_grid(grid), m_table(grid.table()), m_edge(edge)
{
    QTableView *table = m_table;
    setObjectName(table->objectName() + (edge == Edge::Top    ? QStringLiteral("TopPane")
                                         : edge == Edge::Left ? QStringLiteral("LeftPane")
                                                              : QStringLiteral("CornerPane")));
    setModel(table->model());
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setShowGrid(table->showGrid());
    setGridStyle(table->gridStyle());
    setWordWrap(table->wordWrap());
    setTextElideMode(table->textElideMode());
    // Moves without a pressed button must arrive too, so that the grid can react to the pointer
    // nearing a border.
    setMouseTracking(true);
    // The grid's own context menu, where it has one.
    setContextMenuPolicy(Qt::NoContextMenu);
    followSizes();
}

void FrozenPane::followSizes()
{
    const QHeaderView *columns = m_table->horizontalHeader();
    const QHeaderView *rows = m_table->verticalHeader();
    // Minimum and default sizes come before the single ones, because setting them can resize
    // existing sections.
    horizontalHeader()->setMinimumSectionSize(columns->minimumSectionSize());
    verticalHeader()->setMinimumSectionSize(rows->minimumSectionSize());
    horizontalHeader()->setDefaultSectionSize(columns->defaultSectionSize());
    verticalHeader()->setDefaultSectionSize(rows->defaultSectionSize());
    const int colCount = model() ? model()->columnCount() : 0;
    const int rowCount = model() ? model()->rowCount() : 0;
    for (int c = 0; c < colCount; ++c)
        if (columnWidth(c) != m_table->columnWidth(c))
            setColumnWidth(c, m_table->columnWidth(c));
    // The top strip shows the fixed rows only; the others never come into its sight.
    const int lastRow = m_edge == Edge::Left ? rowCount : qMin(rowCount, m_grid.fixedRowCount());
    // With 2 fixed rows out of 500, the top and corner panes copy 2 heights, while the left pane
    // copies all 500.
    for (int r = 0; r < lastRow; ++r)
        if (rowHeight(r) != m_table->rowHeight(r))
            setRowHeight(r, m_table->rowHeight(r));
}

bool FrozenPane::viewportEvent(QEvent *event)
{
    // Where no text is cut off, the base view goes on to show the model's own tool tip, if it has
    // one.
    if (event->type() == QEvent::ToolTip &&
        m_grid.showCutText(this, static_cast<QHelpEvent *>(event)))
        return true;
    return QTableView::viewportEvent(event);
}

void FrozenPane::mousePressEvent(QMouseEvent *event)
{
    // A header cell cannot be selected or made current.
    m_grid.borderMousePress(this, event);
    event->accept();
}

void FrozenPane::mouseMoveEvent(QMouseEvent *event)
{
    // The result is not needed: on a border or not, the base view must not see the drag, or it
    // would handle it as its own.
    m_grid.borderMouseMove(this, event);
    event->accept();
}

void FrozenPane::mouseReleaseEvent(QMouseEvent *event)
{
    m_grid.borderMouseRelease(event);
    event->accept();
}

void FrozenPane::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void FrozenPane::wheelEvent(QWheelEvent *event)
{
    // The table scrolls instead of the pane, which would otherwise move out of step with it. The
    // viewport is the target because a scroll area takes its wheel events there.
    QCoreApplication::sendEvent(m_table->viewport(), event);
}
