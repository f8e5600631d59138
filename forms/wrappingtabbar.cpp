/*
 * Shows tab captions on one line or wrapped, depending on the width of the parent widget. A resize
 * of the parent reaches eventFilter, which compares that width with oneLineWidth and flips m_wrap;
 * the new layout then asks tabSizeHint for plain or wrapped sizes. Both kinds are cached until the
 * font or style changes. paintEvent draws the captions itself so that they can wrap.
 */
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
    // The bar must stay a child of this widget, as eventFilter ignores resizes of anything but its
    // present parent.
    if (parent)
        parent->installEventFilter(this);
}

int WrappingTabBar::oneLineWidth() const
{
    int width = 0;
    // Sums plainSize and not tabSizeHint, so the result does not depend on m_wrap; otherwise
    // wrapping would shrink the sum and undo itself at the next resize.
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
        // In a parent 600 wide, tabs needing 595 exceed 592 and wrap.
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
    // Cleared before the base class reacts, since its new layout would otherwise get the old
    // sizes. The keys hold neither font nor style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_plainSizes.clear();
        m_wrappedSizes.clear();
    }
    QTabBar::changeEvent(event);
}

WrappingTabBar::SizeKey WrappingTabBar::sizeKey(int index) const
{
    return {index, count(), index == currentIndex(), tabText(index)};
}

const QSize *WrappingTabBar::find(const Sizes &sizes, const SizeKey &key)
{
    // The pointer leads into the vector and is good only until the next keep(), so callers copy
    // the size at once.
    for (const auto &[known, size] : sizes)
        if (known == key)
            return &size;
    return nullptr;
}

void WrappingTabBar::keep(Sizes &sizes, SizeKey key, QSize size)
{
    // Captions renamed again and again leave sizes no tab asks for any more.
    constexpr std::size_t kMostSizes = 64;
    if (sizes.size() >= kMostSizes)
        sizes.clear();
    sizes.emplace_back(std::move(key), size);
}

void WrappingTabBar::holdMeasuring(bool hold)
{
    m_held = hold;
    // The icon size stays the same; setting it makes QTabBar lay out its tabs again, now with real
    // sizes.
    if (!hold)
        setIconSize(iconSize());
}

QSize WrappingTabBar::tabSizeHint(int index) const
{
    // The tab count is part of each key, so every tab added would have all of them measured anew:
    // 1 + 2 + ... + 20 = 210 times for 20 tabs.
    if (m_held)
        return {1, 1};
    return m_wrap ? wrappedSize(index) : plainSize(index);
}

QSize WrappingTabBar::plainSize(int index) const
{
    SizeKey key = sizeKey(index);
    if (const QSize *known = find(m_plainSizes, key))
        return *known;
    // Names the base class, as the override would call back into this method.
    const QSize size = QTabBar::tabSizeHint(index);
    keep(m_plainSizes, std::move(key), size);
    return size;
}

QSize WrappingTabBar::wrappedSize(int index) const
{
    SizeKey key = sizeKey(index);
    if (const QSize *known = find(m_wrappedSizes, key))
        return *known;
    const QRect text = fontMetrics().boundingRect(
        QRect(0, 0, m_maxTextWidth, 1000),
        Qt::TextWordWrap | Qt::AlignCenter | Qt::TextShowMnemonic, key.text);
    const QSize plain = plainSize(index);
    const int lineHeight = fontMetrics().height();
    QString shown = key.text;
    shown.remove(QLatin1Char('&'));
    // Swaps the one-line text for the wrapped block and keeps the style's padding. A plain 180 x
    // 30 tab with 150 of text, wrapped to 85 x 32 at a line height of 16, becomes 115 x 46.
    const QSize size(text.width() + plain.width() - fontMetrics().horizontalAdvance(shown),
                     plain.height() + text.height() - lineHeight);
    keep(m_wrappedSizes, std::move(key), size);
    return size;
}

void WrappingTabBar::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab tab;
        initStyleOption(&tab, i);
        const QString text = tab.text;
        // Emptied so that the style draws only the tab's shape; the caption follows below with
        // word wrap.
        tab.text.clear();
        painter.drawControl(QStyle::CE_TabBarTab, tab);
        const QRect area = style()->subElementRect(QStyle::SE_TabBarTabText, &tab, this);
        painter.setPen(tab.palette.color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled,
                                         QPalette::WindowText));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text);
    }
}
