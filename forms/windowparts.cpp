#include "forms/windowparts.h"

#include "forms/gridmodel.h"
#include "forms/gridview.h"
#include "forms/views.h"
#include "forms/windowmemory.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace parts {

QLabel *makeLabel(const QString &text, QWidget *parent, const char *name)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

QLabel *makeCentredLabel(const QString &text, QWidget *parent, const char *name)
{
    QLabel *label = makeLabel(text, parent, name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton *makeCloseButton(QWidget *window)
{
    auto *button = new QPushButton(window->style()->standardIcon(QStyle::SP_DialogCloseButton),
                                   QStringLiteral("Выход"), window);
    button->setObjectName("CloseBtn");
    button->setToolTip(QStringLiteral("Закончить"));
    return button;
}

GridView *createGridView(Views &views, QObject *owner, const char *name, grid::TextGrid &grid,
                         const QString &hint, const GridLook &look, QWidget *parent)
{
    auto *model = new GridModel(grid, owner);
    model->setObjectName(QString::fromLatin1(name) + QStringLiteral("Model"));
    model->setReadOnly(look.readOnly);
    model->setHint(hint);
    auto *view = new GridView(parent);
    view->setObjectName(name);
    view->setGridModel(model);
    view->setToolTip(hint);
    view->setColumnWidths(look.columnWidth);
    if (look.rowHeight > 0)
        view->verticalHeader()->setDefaultSectionSize(look.rowHeight);
    if (look.rangeSelection)
        view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    views.add(view);
    return view;
}

void centreOnScreen(QWidget *window)
{
    if (hasRememberedPlace(window))
        return;
    if (QScreen *screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void showInFront(QWidget *window, bool &shownBefore)
{
    if (!shownBefore) {
        shownBefore = true;
        centreOnScreen(window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

QSize fittingSize(QWidget *window, QTabWidget *pages, int columns)
{
    const QStyle *style = window->style();
    const int margins = 2 * style->pixelMetric(QStyle::PM_LayoutLeftMargin) +
                        2 * style->pixelMetric(QStyle::PM_LayoutRightMargin) + 8;
    int width = columns * 60 + style->pixelMetric(QStyle::PM_ScrollBarExtent) + margins;
    if (pages)
        width = qMax(width, pages->tabBar()->sizeHint().width() + margins);
    return QSize(qMax(454, width), 385).expandedTo(window->sizeHint());
}

} // namespace parts
