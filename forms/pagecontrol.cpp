#include "forms/pagecontrol.h"

#include "forms/wrappingtabbar.h"

PageControl::PageControl(QWidget *parent, int maxTabWidth) : QTabWidget(parent)
{
    auto *tabs = new WrappingTabBar(maxTabWidth, this);
    tabs->setObjectName("TabBar");
    setTabBar(tabs);
}

QWidget *PageControl::addPage(const QString &caption, const char *name)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    addTab(page, caption);
    return page;
}
