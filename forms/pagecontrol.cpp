/*
 * Builds a tab widget around a wrapping tab bar, adds pages with marked mnemonics and works out
 * the least width that fits both captions and pages. The bar set in the constructor must stay,
 * since the other methods cast tabBar() to its type.
 */
#include "forms/pagecontrol.h"

#include "forms/wrappingtabbar.h"

PageControl::PageControl(QWidget *parent, int maxTabWidth) : QTabWidget(parent)
{
    auto *tabs = new WrappingTabBar(maxTabWidth, this);
    tabs->setObjectName("TabBar");
    setTabBar(tabs);
}

int PageControl::narrowestWithCaptions() const
{
    constexpr int kFrame = 8;
    // A minimum width set on the page control is what its layout keeps to, so it must not cut
    // the widest page either.
    int pages = 0;
    for (int i = 0; i < count(); ++i)
        pages = qMax(pages, widget(i)->minimumSizeHint().width());
    // Tabs needing 400 and a widest page needing 520 give 520 + 8 = 528.
    return qMax(static_cast<const WrappingTabBar *>(tabBar())->wrappedWidth(), pages) + kFrame;
}

QWidget *PageControl::addPage(const QString &caption, const char *name, QChar mnemonic)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    QString marked = caption;
    const qsizetype at = marked.indexOf(mnemonic, 0, Qt::CaseInsensitive);
    Q_ASSERT(at >= 0);
    // The assertion is absent from release builds, where a letter not found leaves the caption
    // unmarked.
    if (at >= 0)
        marked.insert(at, QLatin1Char('&'));
    addTab(page, marked);
    return page;
}

QList<QWidget *> PageControl::addPages(const QList<Page> &pages)
{
    auto *tabs = static_cast<WrappingTabBar *>(tabBar());
    tabs->holdMeasuring(true);
    QList<QWidget *> added;
    for (const Page &page : pages)
        added << addPage(page.caption, page.name, page.mnemonic);
    tabs->holdMeasuring(false);
    return added;
}
