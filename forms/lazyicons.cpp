/*
 * Puts off loading a style's standard icons until something needs them. The proxy style answers
 * standardIcon() with an icon whose engine remembers only the base style, the icon wanted and the
 * widget. The first call that paints, measures or names the icon makes the engine ask the style
 * for the real one, which it keeps and forwards to from then on.
 */
#include "forms/lazyicons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

// Stands for a standard icon of a style until it is first drawn or measured.
class LazyIconEngine : public QIconEngine
{
public:
    LazyIconEngine(QStyle *style, QStyle::StandardPixmap which, const QWidget *widget)
        : m_style(style), m_which(which), m_widget(const_cast<QWidget *>(widget))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    // Every style has the standard icons; the one it gives is read on first use.
    bool isNull() override { return m_read && m_icon.isNull(); }
    QString key() const override { return QStringLiteral("LazyStandardIcon"); }
    // A copy made before the first read reads for itself later; one made afterwards carries the
    // icon already read.
    QIconEngine *clone() const override { return new LazyIconEngine(*this); }

private:
    const QIcon &icon()
    {
        if (!m_read) {
            m_read = true;
            // The icon may outlive its style, which m_style then shows as null; the application's
            // current style answers instead.
            QStyle *style = m_style ? m_style.data() : QApplication::style();
            m_icon = style->standardIcon(m_which, nullptr, m_widget);
        }
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QPointer<QWidget> m_widget;
    bool m_read = false;
    QIcon m_icon;
};

} // namespace

LazyIconStyle::LazyIconStyle(QStyle *style) : QProxyStyle(style) {}

QIcon LazyIconStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                  const QWidget *widget) const
{
    // An option describes the moment of the call; such an icon is read at once.
    if (option)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The engine asks the base style, since this proxy would only give it another deferred icon.
    // The QIcon owns the engine.
    return QIcon(new LazyIconEngine(baseStyle(), icon, widget));
}

void installLazyIcons()
{
    // The proxy owns the current style before setStyle() replaces it, so that style lives on as
    // the base.
    QApplication::setStyle(new LazyIconStyle(QApplication::style()));
}
