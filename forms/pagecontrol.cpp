#include "forms/pagecontrol.h"

#include "forms/wrappingtabbar.h"

PageControl::PageControl(QWidget *parent, int maxTabWidth) : QTabWidget(parent)
{
    setTabBar(new WrappingTabBar(maxTabWidth, this));
}

QWidget *PageControl::addPage(const QString &caption, const char *name)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    addTab(page, caption);
    return page;
}
