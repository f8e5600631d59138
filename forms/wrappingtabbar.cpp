#include "forms/wrappingtabbar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStylePainter>

WrappingTabBar::WrappingTabBar(int maxTextWidth, QWidget *parent)
    : QTabBar(parent), m_maxTextWidth(maxTextWidth)
{
    setUsesScrollButtons(true);
    // A click on a tab takes the focus, so that the grid the user was editing is left.
    setFocusPolicy(Qt::StrongFocus);
    setElideMode(Qt::ElideNone);
    setExpanding(false);
    if (parent)
        parent->installEventFilter(this);
}

int WrappingTabBar::oneLineWidth() const
{
    int width = 0;
    for (int i = 0; i < count(); ++i)
        width += QTabBar::tabSizeHint(i).width();
    return width;
}

int WrappingTabBar::wrappedWidth() const
{
    int width = 0;
    for (int i = 0; i < count(); ++i)
        width += wrappedSize(i).width();
    return width;
}

bool WrappingTabBar::eventFilter(QObject *object, QEvent *event)
{
    if (object == parent() && event->type() == QEvent::Resize) {
        constexpr int kFrame = 8;
        const bool wrap = oneLineWidth() > parentWidget()->width() - kFrame;
        if (wrap != m_wrap) {
            m_wrap = wrap;
            // Lays the tabs out anew with their new heights.
            setIconSize(iconSize());
            updateGeometry();
        }
    }
    return QTabBar::eventFilter(object, event);
}

QSize WrappingTabBar::tabSizeHint(int index) const
{
    return m_wrap ? wrappedSize(index) : QTabBar::tabSizeHint(index);
}

QSize WrappingTabBar::wrappedSize(int index) const
{
    const QRect text = fontMetrics().boundingRect(
        QRect(0, 0, m_maxTextWidth, 1000),
        Qt::TextWordWrap | Qt::AlignCenter | Qt::TextShowMnemonic, tabText(index));
    const QSize plain = QTabBar::tabSizeHint(index);
    const int lineHeight = fontMetrics().height();
    QString shown = tabText(index);
    shown.remove(QLatin1Char('&'));
    return QSize(text.width() + plain.width() - fontMetrics().horizontalAdvance(shown),
                 plain.height() + text.height() - lineHeight);
}

void WrappingTabBar::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab tab;
        initStyleOption(&tab, i);
        const QString text = tab.text;
        tab.text.clear();
        painter.drawControl(QStyle::CE_TabBarTab, tab);
        const QRect area = style()->subElementRect(QStyle::SE_TabBarTabText, &tab, this);
        painter.setPen(tab.palette.color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled,
                                         QPalette::WindowText));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text);
    }
}
