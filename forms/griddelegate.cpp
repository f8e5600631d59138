#include "forms/griddelegate.h"

#include "forms/gridmodel.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

GridDelegate::GridDelegate(Grid &grid, QObject *parent) : QStyledItemDelegate(parent), m_grid(grid)
{
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    QStyleOptionViewItem look(option);
    const GridModel *model = m_grid.cellModel();
    const bool fixed = model && model->isFixedCell(index.column(), index.row());
    const bool focused = m_grid.worksInGrid();
    const bool current = !fixed && index == m_grid.currentCell();
    look.state &= ~QStyle::State_HasFocus;
    if (fixed) {
        look.state &= ~QStyle::State_Selected;
    } else if (!focused && (look.state & QStyle::State_Selected)) {
        // A selection the user is not working in is shown pale, and the current cell only by
        // its outline.
        if (current) {
            look.state &= ~QStyle::State_Selected;
            // The view has filled the selected cell's row panel already.
            painter->fillRect(option.rect, option.palette.brush(QPalette::Active, QPalette::Base));
        } else {
            const QColor strong = option.palette.color(QPalette::Active, QPalette::Highlight);
            const QColor base = option.palette.color(QPalette::Active, QPalette::Base);
            const QColor pale((strong.red() + 3 * base.red()) / 4,
                              (strong.green() + 3 * base.green()) / 4,
                              (strong.blue() + 3 * base.blue()) / 4);
            look.palette.setColor(QPalette::Inactive, QPalette::Highlight, pale);
            look.palette.setColor(QPalette::Active, QPalette::Highlight, pale);
            look.palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                                  option.palette.color(QPalette::Active, QPalette::Text));
            look.palette.setColor(QPalette::Active, QPalette::HighlightedText,
                                  option.palette.color(QPalette::Active, QPalette::Text));
        }
    }
    QStyledItemDelegate::paint(painter, look, index);
    if (!current)
        return;
    painter->save();
    const QRect cell = option.rect.adjusted(0, 0, -1, -1);
    if (focused) {
        painter->setPen(
            QPen(option.palette.color(QPalette::Active, QPalette::Highlight).darker(170), 2));
        painter->drawRect(cell.adjusted(1, 1, 0, 0));
    } else {
        painter->setPen(
            QPen(option.palette.color(QPalette::Active, QPalette::Dark), 1, Qt::DashLine));
        painter->drawRect(cell);
    }
    painter->restore();
}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        if (!m_grid.filterEditorKey(editor, static_cast<QKeyEvent *>(event)))
            return true;
    } else if (editor && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
