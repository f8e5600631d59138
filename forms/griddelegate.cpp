#include "forms/griddelegate.h"

#include "forms/gridview.h"

#include <QFocusEvent>
#include <QKeyEvent>

GridDelegate::GridDelegate(GridView *view) : QStyledItemDelegate(view), m_view(view) {}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        if (!m_view->filterEditorKey(editor, static_cast<QKeyEvent *>(event)))
            return true;
    } else if (editor && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
