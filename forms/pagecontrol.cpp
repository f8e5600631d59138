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
    return static_cast<const WrappingTabBar *>(tabBar())->wrappedWidth() + kFrame;
}

QWidget *PageControl::addPage(const QString &caption, const char *name, QChar mnemonic)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    QString marked = caption;
    const qsizetype at = marked.indexOf(mnemonic, 0, Qt::CaseInsensitive);
    Q_ASSERT(at >= 0);
    if (at >= 0)
        marked.insert(at, QLatin1Char('&'));
    addTab(page, marked);
    return page;
}
