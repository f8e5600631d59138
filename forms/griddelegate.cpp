#include "forms/griddelegate.h"

#include <QFocusEvent>
#include <QKeyEvent>

GridDelegate::GridDelegate(KeyFilter keyFilter, QObject *parent)
    : QStyledItemDelegate(parent), m_keyFilter(std::move(keyFilter))
{
}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        if (!m_keyFilter(editor, static_cast<QKeyEvent *>(event)))
            return true;
    } else if (editor && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
