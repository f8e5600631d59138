#include "forms/gridview.h"

#include "forms/griddelegate.h"
#include "forms/gridmodel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>
#include <cstdlib>

GridView::GridView(QWidget *parent) : QTableView(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setMinimumSectionSize(16);
    setItemDelegate(new GridDelegate(this));
    setMouseTracking(true);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusMoved(now); });
}

GridView::~GridView()
{
    // The focus leaves a grid that is being destroyed only after its GridView part is gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void GridView::setGridModel(GridModel *model)
{
    m_model = model;
    setModel(model);
    // Columns and rows that come into sight are widened to their texts as well.
    connect(model, &QAbstractItemModel::modelReset, this, &GridView::fitColumnsToContents);
    const grid::TextGrid &g = model->grid();
    if (g.colCount() > g.fixedCols() && g.rowCount() > g.fixedRows())
        setCurrentIndex(model->index(g.fixedRows(), g.fixedCols()));
}

void GridView::setColumnWidths(int width)
{
    horizontalHeader()->setDefaultSectionSize(width);
}

void GridView::fitColumnsToContents()
{
    if (!m_model)
        return;
    // Measured on the texts themselves: much cheaper than asking the delegate cell by cell.
    const grid::TextGrid &g = m_model->grid();
    const QFontMetrics metrics(font());
    const int standard = horizontalHeader()->defaultSectionSize();
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
    for (int c = 0; c < g.colCount(); ++c) {
        int width = c < model()->columnCount() && columnWidth(c) > 0 ? columnWidth(c) : standard;
        for (int r = 0; r < g.rowCount(); ++r)
            width = qMax(width,
                         metrics.horizontalAdvance(QString::fromStdString(g.cell(c, r))) + padding);
        setColumnWidth(c, width);
    }
}

void GridView::fitHeightToRows()
{
    if (!model())
        return;
    int height = 2 * frameWidth();
    for (int r = 0; r < model()->rowCount(); ++r)
        height += rowHeight(r);
    setFixedHeight(height);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void GridView::fitWidthToColumns()
{
    if (!model())
        return;
    int width = 2 * frameWidth();
    for (int c = 0; c < model()->columnCount(); ++c)
        width += columnWidth(c);
    setMinimumWidth(width);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

char32_t GridView::typedCharacter(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    if (event->key() == Qt::Key_Backspace)
        return 8;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return 13;
    const QList<uint> text = event->text().toUcs4();
    if (text.isEmpty())
        return 0;
    const char32_t c = text.first();
    if (c < 0x20 || c == 0x7f)
        return 0;
    return c;
}

char32_t GridView::runKeyHook(char32_t typed)
{
    return m_keyPressHook ? m_keyPressHook(typed) : typed;
}

namespace {

// The key event that types c instead of what the user typed.
QKeyEvent replacementKey(const QKeyEvent *original, char32_t c)
{
    int key = Qt::Key_unknown;
    if (c == 8)
        key = Qt::Key_Backspace;
    else if (c == 13)
        key = Qt::Key_Return;
    else if (c >= U'0' && c <= U'9')
        key = Qt::Key_0 + int(c - U'0');
    else if (c < 0x80)
        key = QChar(char16_t(c)).toUpper().unicode();
    const QString text = c == 8 ? QString(QChar(8)) : QString::fromUcs4(&c, 1);
    return QKeyEvent(original->type(), key, original->modifiers(), text, original->isAutoRepeat());
}

} // namespace

GridView::Border GridView::borderAt(const QPoint &pos) const
{
    constexpr int kGrip = 3;
    const int fixedRows = m_model ? m_model->grid().fixedRows() : 0;
    const int fixedCols = m_model ? m_model->grid().fixedCols() : 0;
    const int row = rowAt(pos.y());
    const int col = columnAt(pos.x());
    if (row >= 0 && row < std::max(fixedRows, 1) && col >= 0) {
        const int left = columnViewportPosition(col);
        if (std::abs(pos.x() - (left + columnWidth(col))) <= kGrip)
            return {Qt::Horizontal, col};
        if (col > 0 && std::abs(pos.x() - left) <= kGrip)
            return {Qt::Horizontal, col - 1};
    }
    if (col >= 0 && col < std::max(fixedCols, 1) && row >= 0) {
        const int top = rowViewportPosition(row);
        if (std::abs(pos.y() - (top + rowHeight(row))) <= kGrip)
            return {Qt::Vertical, row};
        if (row > 0 && std::abs(pos.y() - top) <= kGrip)
            return {Qt::Vertical, row - 1};
    }
    return {};
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    const Border border =
        event->button() == Qt::LeftButton ? borderAt(event->position().toPoint()) : Border{};
    if (border.section < 0) {
        QTableView::mousePressEvent(event);
        return;
    }
    m_resizing = border;
    const bool across = border.orientation == Qt::Horizontal;
    m_resizeFrom = across ? event->position().toPoint().x() : event->position().toPoint().y();
    m_resizeStartSize = across ? columnWidth(border.section) : rowHeight(border.section);
    event->accept();
}

void GridView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_resizing.section < 0) {
        const Border border = borderAt(pos);
        if (border.section < 0)
            viewport()->unsetCursor();
        else
            viewport()->setCursor(border.orientation == Qt::Horizontal ? Qt::SplitHCursor
                                                                       : Qt::SplitVCursor);
        QTableView::mouseMoveEvent(event);
        return;
    }
    constexpr int kSmallest = 8;
    if (m_resizing.orientation == Qt::Horizontal)
        setColumnWidth(m_resizing.section,
                       std::max(kSmallest, m_resizeStartSize + pos.x() - m_resizeFrom));
    else
        setRowHeight(m_resizing.section,
                     std::max(kSmallest, m_resizeStartSize + pos.y() - m_resizeFrom));
    event->accept();
}

void GridView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_resizing.section < 0) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    m_resizing = {};
    event->accept();
}

void GridView::keyPressEvent(QKeyEvent *event)
{
    const char32_t typed = typedCharacter(event);
    const QModelIndex current = currentIndex();
    // While editing, a key reaches the grid only when the editor passed it on after the hook
    // had seen it (Enter, for one).
    if (!typed || state() == EditingState || !current.isValid() ||
        !(model()->flags(current) & Qt::ItemIsEditable)) {
        QTableView::keyPressEvent(event);
        return;
    }
    const char32_t entered = runKeyHook(typed);
    m_passingOn = true;
    if (entered == typed) {
        QTableView::keyPressEvent(event);
    } else {
        QKeyEvent replaced = replacementKey(event, entered);
        QTableView::keyPressEvent(&replaced);
        event->setAccepted(replaced.isAccepted());
    }
    m_passingOn = false;
}

bool GridView::filterEditorKey(QWidget *editor, QKeyEvent *event)
{
    if (m_passingOn)
        return true;
    const char32_t typed = typedCharacter(event);
    if (!typed)
        return true;
    const char32_t entered = runKeyHook(typed);
    if (entered == typed)
        return true;
    QKeyEvent replaced = replacementKey(event, entered);
    m_passingOn = true;
    QCoreApplication::sendEvent(editor, &replaced);
    m_passingOn = false;
    return false;
}

bool GridView::contains(const QWidget *widget) const
{
    return widget && (widget == this || isAncestorOf(widget));
}

void GridView::focusMoved(QWidget *now)
{
    // Only a move inside our own window counts: a warning box or another window taking the
    // focus for a while is not leaving the grid.
    if (!now || now->window() != window())
        return;
    if (contains(now)) {
        m_focusInside = true;
        return;
    }
    if (!m_focusInside)
        return;
    m_focusInside = false;
    if (m_exitHook)
        m_exitHook();
}
