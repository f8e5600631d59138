#pragma once

#include <QTabWidget>

// A page control whose long tab captions wrap onto a second line instead of scrolling the
// tabs out of sight.
class PageControl : public QTabWidget
{
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr, int maxTabWidth = 130);

    // Adds a new empty page named name behind the others.
    QWidget *addPage(const QString &caption, const char *name);
    // The narrowest the page control can be with every caption in sight, wrapped.
    int narrowestWithCaptions() const;
};
