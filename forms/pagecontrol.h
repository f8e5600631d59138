#pragma once

#include <QTabWidget>

// A page control whose long tab captions wrap onto a second line instead of scrolling the
// tabs out of sight.
class PageControl : public QTabWidget
{
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr, int maxTabWidth = 130);

    // Adds a new empty page named name behind the others; Alt with mnemonic, a letter of the
    // caption (its first one alike in either case is underlined), brings it to the front.
    QWidget *addPage(const QString &caption, const char *name, QChar mnemonic);
    struct Page
    {
        QString caption;
        const char *name;
        QChar mnemonic;
    };
    // Adds the pages in their order, as addPage() does each; the tabs are measured once all are
    // there, not again with every page added.
    QList<QWidget *> addPages(const QList<Page> &pages);
    // The narrowest the page control can be with every caption in sight, wrapped, and every
    // page as wide as its fields and labels need.
    int narrowestWithCaptions() const;
};
