#include "forms/gridpanes.h"

#include "forms/gridmodel.h"
#include "forms/gridview.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

FrozenPane::FrozenPane(GridView *grid, Edge edge) : QTableView(grid), m_grid(grid), m_edge(edge)
{
    setObjectName(grid->objectName() + (edge == Edge::Top    ? QStringLiteral("TopPane")
                                        : edge == Edge::Left ? QStringLiteral("LeftPane")
                                                             : QStringLiteral("CornerPane")));
    setModel(grid->model());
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
    setShowGrid(grid->showGrid());
    setGridStyle(grid->gridStyle());
    setWordWrap(grid->wordWrap());
    setTextElideMode(grid->textElideMode());
    setMouseTracking(true);
    // The grid's own context menu, where it has one.
    setContextMenuPolicy(Qt::NoContextMenu);
    followSizes();
}

void FrozenPane::followSizes()
{
    const QHeaderView *columns = m_grid->horizontalHeader();
    const QHeaderView *rows = m_grid->verticalHeader();
    horizontalHeader()->setMinimumSectionSize(columns->minimumSectionSize());
    verticalHeader()->setMinimumSectionSize(rows->minimumSectionSize());
    horizontalHeader()->setDefaultSectionSize(columns->defaultSectionSize());
    verticalHeader()->setDefaultSectionSize(rows->defaultSectionSize());
    const int colCount = model() ? model()->columnCount() : 0;
    const int rowCount = model() ? model()->rowCount() : 0;
    for (int c = 0; c < colCount; ++c)
        if (columnWidth(c) != m_grid->columnWidth(c))
            setColumnWidth(c, m_grid->columnWidth(c));
    // The top strip shows the fixed rows only; the others never come into its sight.
    const int lastRow =
        m_edge == Edge::Left ? rowCount : qMin(rowCount, m_grid->gridModel()->grid().fixedRows());
    for (int r = 0; r < lastRow; ++r)
        if (rowHeight(r) != m_grid->rowHeight(r))
            setRowHeight(r, m_grid->rowHeight(r));
}

bool FrozenPane::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip &&
        m_grid->showCutText(this, static_cast<QHelpEvent *>(event)))
        return true;
    return QTableView::viewportEvent(event);
}

void FrozenPane::mousePressEvent(QMouseEvent *event)
{
    // A header cell cannot be selected or made current.
    m_grid->borderMousePress(this, event);
    event->accept();
}

void FrozenPane::mouseMoveEvent(QMouseEvent *event)
{
    m_grid->borderMouseMove(this, event);
    event->accept();
}

void FrozenPane::mouseReleaseEvent(QMouseEvent *event)
{
    m_grid->borderMouseRelease(event);
    event->accept();
}

void FrozenPane::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void FrozenPane::wheelEvent(QWheelEvent *event)
{
    QCoreApplication::sendEvent(m_grid->viewport(), event);
}
