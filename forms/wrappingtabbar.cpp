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
        width += plainSize(i).width();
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

void WrappingTabBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_plainSizes.clear();
        m_wrappedSizes.clear();
    }
    QTabBar::changeEvent(event);
}

QString WrappingTabBar::sizeKey(int index) const
{
    return QString::number(index) + QLatin1Char('/') + QString::number(count()) +
           (index == currentIndex() ? QLatin1Char('*') : QLatin1Char(' ')) + tabText(index);
}

void WrappingTabBar::holdMeasuring(bool hold)
{
    m_held = hold;
    if (!hold)
        setIconSize(iconSize());
}

QSize WrappingTabBar::tabSizeHint(int index) const
{
    if (m_held)
        return {1, 1};
    return m_wrap ? wrappedSize(index) : plainSize(index);
}

QSize WrappingTabBar::plainSize(int index) const
{
    const QString key = sizeKey(index);
    auto found = m_plainSizes.constFind(key);
    if (found == m_plainSizes.cend())
        found = m_plainSizes.insert(key, QTabBar::tabSizeHint(index));
    return *found;
}

QSize WrappingTabBar::wrappedSize(int index) const
{
    const QString key = sizeKey(index);
    if (const auto found = m_wrappedSizes.constFind(key); found != m_wrappedSizes.cend())
        return *found;
    const QRect text = fontMetrics().boundingRect(
        QRect(0, 0, m_maxTextWidth, 1000),
        Qt::TextWordWrap | Qt::AlignCenter | Qt::TextShowMnemonic, tabText(index));
    const QSize plain = plainSize(index);
    const int lineHeight = fontMetrics().height();
    QString shown = tabText(index);
    shown.remove(QLatin1Char('&'));
    const QSize size(text.width() + plain.width() - fontMetrics().horizontalAdvance(shown),
                     plain.height() + text.height() - lineHeight);
    m_wrappedSizes.insert(key, size);
    return size;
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
