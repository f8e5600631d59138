/*
 * Draws the first rows and columns of a table a second time, at their unscrolled places, over the
 * cells the base class has painted. The shown... functions translate between cells and the places
 * where the user sees them; hit testing, cell rectangles and painting all go through them, so they
 * agree. Scrolling, resizing and selection changes only mark the strips for repainting, and
 * paintEvent() then does the drawing. With 0 rows and 0 columns frozen, the view behaves as a
 * plain QTableView.
 */
#include "forms/frozenview.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

FrozenView::FrozenView(QWidget *parent) : QTableView(parent)
{
    // The frozen cells stand where the sections start before any scrolling: a size that changes
    // anywhere before or inside them moves what they show.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &FrozenView::updateFrozen);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &FrozenView::updateFrozen);
}

void FrozenView::setFrozen(int rows, int columns)
{
    if (rows == m_rows && columns == m_columns)
        return;
    // The counts are kept as asked, even beyond the size of the model; frozenWidth(),
    // frozenHeight() and paintEvent() cut them to what the model has, so they still hold when it
    // is set or grows later.
    m_rows = qMax(0, rows);
    m_columns = qMax(0, columns);
    // The whole viewport, not just the new strips: cells that are no longer frozen must be redrawn
    // too.
    viewport()->update();
}

int FrozenView::frozenWidth() const
{
    int width = 0;
    const int count = model() ? qMin(m_columns, model()->columnCount(rootIndex())) : 0;
    for (int c = 0; c < count; ++c)
        width += columnWidth(c);
    return width;
}

int FrozenView::frozenHeight() const
{
    int height = 0;
    const int count = model() ? qMin(m_rows, model()->rowCount(rootIndex())) : 0;
    for (int r = 0; r < count; ++r)
        height += rowHeight(r);
    return height;
}

int FrozenView::shownColumnX(int c) const
{
    // sectionPosition() leaves the scroll offset out and columnViewportPosition() takes it into
    // account. At an offset of 30, a column starting at 100 is shown at 100 if frozen and at 70 if
    // not.
    return c < m_columns ? horizontalHeader()->sectionPosition(c) : columnViewportPosition(c);
}

int FrozenView::shownRowY(int r) const
{
    return r < m_rows ? verticalHeader()->sectionPosition(r) : rowViewportPosition(r);
}

int FrozenView::shownColumnAt(int x) const
{
    // With frozen columns 40 and 60 wide, x = 70 is past the first (40) and before the end of the
    // second (100), so the result is 1. A hidden column has width 0 and is passed over. The bound
    // on x makes the loop stop at a column the model has.
    if (x >= 0 && x < frozenWidth())
        for (int c = 0; c < m_columns; ++c)
            if (x < horizontalHeader()->sectionPosition(c) + columnWidth(c))
                return c;
    return columnAt(x);
}

int FrozenView::shownRowAt(int y) const
{
    if (y >= 0 && y < frozenHeight())
        for (int r = 0; r < m_rows; ++r)
            if (y < verticalHeader()->sectionPosition(r) + rowHeight(r))
                return r;
    return rowAt(y);
}

QModelIndex FrozenView::indexAt(const QPoint &pos) const
{
    if ((m_rows == 0 && m_columns == 0) || !model())
        return QTableView::indexAt(pos);
    // Row and column are looked up apart, because a cell may be frozen in one direction and scroll
    // in the other.
    const int row = shownRowAt(pos.y());
    const int column = shownColumnAt(pos.x());
    if (row < 0 || column < 0)
        return {};
    return model()->index(row, column, rootIndex());
}

QRect FrozenView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.parent() != rootIndex() || !isFrozen(index.row(), index.column()))
        return QTableView::visualRect(index);
    if (isRowHidden(index.row()) || isColumnHidden(index.column()))
        return {};
    // The grid line takes the last pixel of a cell on the right and at the bottom, so it is left
    // out of the rectangle.
    const int line = showGrid() ? 1 : 0;
    return QRect(shownColumnX(index.column()), shownRowY(index.row()),
                 columnWidth(index.column()) - line, rowHeight(index.row()) - line);
}

void FrozenView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    if (!index.isValid() || isFrozen(index.row(), index.column()))
        return;
    // The frozen cells cover their strips of the viewport: a cell must show beside them.
    const QRect cell = visualRect(index);
    const int width = frozenWidth();
    const int height = frozenHeight();
    if (m_columns > 0 && cell.left() < width)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + cell.left() - width);
    if (m_rows > 0 && cell.top() < height)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + cell.top() - height);
}

void FrozenView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The viewport has moved its pixels whole: the frozen strips moved with them, and the
    // cells they covered came out from under them. Both are drawn again.
    const QRect area = viewport()->rect();
    // With frozen rows 50 high and a dy of 20, the old strip's pixels now reach down to 70, so 50
    // + 20 is redrawn. For a negative dy, this also takes in the cells that came out from under
    // the strip.
    if (dy != 0 && m_rows > 0)
        viewport()->update(QRect(0, 0, area.width(), frozenHeight() + qAbs(dy)));
    if (dx != 0 && m_columns > 0)
        viewport()->update(QRect(0, 0, frozenWidth() + qAbs(dx), area.height()));
}

void FrozenView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QTableView::selectionChanged(selected, deselected);
    // The strips are repainted whole, whichever cells changed.
    updateFrozen();
}

void FrozenView::updateFrozen()
{
    if (m_rows == 0 && m_columns == 0)
        return;
    const QRect area = viewport()->rect();
    if (m_rows > 0)
        viewport()->update(QRect(0, 0, area.width(), frozenHeight()));
    if (m_columns > 0)
        viewport()->update(QRect(0, 0, frozenWidth(), area.height()));
}

void FrozenView::paintEvent(QPaintEvent *event)
{
    // The base class paints first, since the frozen cells must end up on top of what scrolled
    // beneath them.
    QTableView::paintEvent(event);
    if ((m_rows == 0 && m_columns == 0) || !model())
        return;
    const int rowCount = model()->rowCount(rootIndex());
    const int columnCount = model()->columnCount(rootIndex());
    const int rows = qMin(m_rows, rowCount);
    const int columns = qMin(m_columns, columnCount);
    if (rows == 0 && columns == 0)
        return;

    QStyleOptionViewItem base;
    initViewItemOption(&base);
    const int gridHint = style()->styleHint(QStyle::SH_Table_GridLineColor, &base, this);
    const QPen gridPen(QColor::fromRgba(static_cast<QRgb>(gridHint)), 1, gridStyle());
    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    const QRect dirty = event->rect();
    const QRect area = viewport()->rect();
    const int width = frozenWidth();
    const int height = frozenHeight();

    // The cells that scroll and lie in view beside the frozen ones.
    const auto span = [](int first, int last, int count) {
        // A lookup gives -1 where no cell lies. As the first cell it becomes count, which makes
        // the range empty; as the last it becomes count - 1, because the cells end before the
        // viewport does.
        return std::pair{first < 0 ? count : first, last < 0 ? count - 1 : last};
    };
    // columnAt(width) may find a column partly under the frozen ones: with width 100, one reaching
    // from 70 to 130 is the first. Where the frozen columns fill the viewport, the range runs from
    // columnCount to columnCount - 1 and the loops over it do nothing.
    const auto [firstColumn, lastColumn] =
        width >= area.width() ? std::pair{columnCount, columnCount - 1}
                              : span(columnAt(width), columnAt(area.width() - 1), columnCount);
    const auto [firstRow, lastRow] = height >= area.height()
                                         ? std::pair{rowCount, rowCount - 1}
                                         : span(rowAt(height), rowAt(area.height() - 1), rowCount);

    const auto paint = [&](int r, int c, int x, int y) {
        if (isRowHidden(r) || isColumnHidden(c))
            return;
        const QRect rect(x, y, columnWidth(c), rowHeight(r));
        if (rect.intersects(dirty))
            paintFrozenCell(painter, base, gridPen, r, c, rect);
    };
    // The frozen rows over the columns that scroll sideways, the frozen columns beside the rows
    // that scroll up and down, and last the cells both hold, over the ends of either strip.
    for (int r = 0; r < rows; ++r)
        for (int c = qMax(columns, firstColumn); c <= lastColumn; ++c)
            paint(r, c, columnViewportPosition(c), shownRowY(r));
    for (int c = 0; c < columns; ++c)
        for (int r = qMax(rows, firstRow); r <= lastRow; ++r)
            paint(r, c, shownColumnX(c), rowViewportPosition(r));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            paint(r, c, shownColumnX(c), shownRowY(r));
}

// Draws in layers: background, row panel, the delegate's cell, then the grid lines. The delegate
// expects the row panel to be there already, as it is in a cell drawn by the view itself.
void FrozenView::paintFrozenCell(QPainter &painter, const QStyleOptionViewItem &base,
                                 const QPen &gridPen, int row, int column, const QRect &rect) const
{
    const QModelIndex index = model()->index(row, column, rootIndex());
    const int line = showGrid() ? 1 : 0;
    // The cell covers whatever scrolled beneath it.
    painter.fillRect(rect, viewport()->palette().brush(viewport()->backgroundRole()));
    // A copy for each cell, so that one cell's selected, disabled or focus state does not carry
    // over to the next.
    QStyleOptionViewItem option(base);
    option.rect = rect.adjusted(0, 0, -line, -line);
    if (alternatingRowColors()) {
        if (row % 2)
            option.features |= QStyleOptionViewItem::Alternate;
        else
            option.features &= ~QStyleOptionViewItem::Alternate;
    }
    if (selectionModel() && selectionModel()->isSelected(index))
        option.state |= QStyle::State_Selected;
    if (option.state & QStyle::State_Enabled) {
        if (model()->flags(index) & Qt::ItemIsEnabled) {
            option.palette.setCurrentColorGroup(QPalette::Normal);
        } else {
            option.state &= ~QStyle::State_Enabled;
            option.palette.setCurrentColorGroup(QPalette::Disabled);
        }
    }
    if (index == currentIndex() && (hasFocus() || viewport()->hasFocus()))
        option.state |= QStyle::State_HasFocus;
    style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
    itemDelegateForIndex(index)->paint(&painter, option, index);
    if (line) {
        // The pen is put back afterwards, because the same painter goes on to the next cell's
        // delegate. The lines fall on the last pixel row and column of rect, which option.rect
        // left free.
        painter.save();
        painter.setPen(gridPen);
        painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
        painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        painter.restore();
    }
}
