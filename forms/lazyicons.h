#pragma once

#include <QProxyStyle>

// The application's style, whose standard icons are read from their files only when first
// drawn. Reading one loads every image format plugin and the SVG icon engine: the main window's
// menu bar asks for the icon of its extension button, which it shows only on a narrow screen,
// and the windows ask for the icons of buttons that may never come into sight.
class LazyIconStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Takes over style, as QProxyStyle does.
    explicit LazyIconStyle(QStyle *style);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// Puts the application's current style (the one chosen by -style included) under a
// LazyIconStyle.
void installLazyIcons();
