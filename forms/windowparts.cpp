/*
 * Builds the labels, buttons and grid views that windows share, finds the caption a control is
 * known by, and sizes and places windows. showInFront leads through placeFirstTime to
 * keepOnScreen, and both of these reckon with the margins from frameOf. The window set by
 * setFirstPlaceOver is shared by all windows, so it has to be set before the first of them is
 * placed. A field's caption travels as a dynamic property from setFieldCaption to fieldCaption.
 */
#include "forms/windowparts.h"

#include "forms/captionlabel.h"

#include "compute/inputrules.h"
#include "compute/texts.h"
#include "forms/gridmodel.h"
#include "forms/gridview.h"
#include "forms/views.h"
#include "forms/windowmemory.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace parts {

namespace {

constexpr const char *kCaption = "ss7Caption";

QString withoutMnemonic(QString text)
{
    // "&&" stands for an ampersand itself.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // With the doubled marks parked as \x01, each "&" left is a mnemonic mark: "Load && &Delay"
    // ends as "Load & Delay". simplified() then turns line breaks and runs of spaces into single
    // spaces.
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.simplified();
}

} // namespace

QString captionOf(const QWidget *control)
{
    // Climbs from the control itself, so the nearest titled group box or tab page wins and an
    // untitled box is passed over. A null control gives an empty text.
    for (const QWidget *w = control; w; w = w->parentWidget()) {
        if (const auto *group = qobject_cast<const QGroupBox *>(w))
            if (!group->title().isEmpty())
                return withoutMnemonic(group->title());
        const QWidget *stack = w->parentWidget();
        // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is a page's
        // grandparent. indexOf tells a real page from other widgets at that depth.
        if (stack && stack->parentWidget())
            if (const auto *pages = qobject_cast<const QTabWidget *>(stack->parentWidget()))
                if (pages->indexOf(const_cast<QWidget *>(w)) >= 0)
                    return withoutMnemonic(
                        pages->tabText(pages->indexOf(const_cast<QWidget *>(w))));
        // Stops here, so a dialog never takes a caption from the window that owns it.
        if (w->isWindow())
            return withoutMnemonic(w->windowTitle());
    }
    return {};
}

void setFieldCaption(QWidget *field, const QWidget *caption)
{
    // Stays empty for a null caption or another kind of widget; fieldCaption then falls back to
    // captionOf. The text is taken once, so a later change of the label is not followed.
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(caption))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(caption))
        text = button->text();
    field->setProperty(kCaption, withoutMnemonic(text));
}

QString fieldCaption(const QWidget *field)
{
    const QString caption = field->property(kCaption).toString();
    return caption.isEmpty() ? captionOf(field) : caption;
}

void acceptCells(GridView *view, compute::GridCells kind)
{
    // Sets nothing, so a check given to the view earlier stays in force.
    if (kind == compute::GridCells::Free)
        return;
    // The view needs its model by now. The check holds a reference to this grid, so the grid must
    // live as long as the check may run, and a model set later is not followed.
    const grid::TextGrid &g = view->gridModel()->grid();
    view->setCellCheck([kind, &g](int col, int row, const std::string &text) {
        return compute::cellAccepts(kind, g, col, row, text);
    });
}

QLabel *makeLabel(const QString &text, QWidget *parent, const char *name)
{
    auto *label = new CaptionLabel(text, parent);
    label->setObjectName(name);
    constexpr qsizetype kLongestLine = 40;
    // A text of 40 characters stays on one line, one of 41 may wrap.
    label->setWordWrap(text.size() > kLongestLine);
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
    // Only builds the button; its click is connected to nothing here, so that is left to the
    // caller.
    auto *button = new QPushButton(window->style()->standardIcon(QStyle::SP_DialogCloseButton),
                                   QString::fromUtf8(compute::kExitCaption), window);
    button->setObjectName("CloseBtn");
    button->setToolTip(QString::fromUtf8(compute::kCloseBtnHintShared));
    return button;
}

GridView *createGridView(Views &views, QObject *owner, const char *name, grid::TextGrid &grid,
                         const QString &hint, const GridLook &look, QWidget *parent)
{
    // The model goes to owner and the view to parent, so deleting the view does not delete the
    // model.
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

namespace {

// The window system's frame around a window; before the window is first shown it is not known
// yet, and a usual title bar and border are assumed.
QMargins frameOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    if (frame != inside)
        return {inside.left() - frame.left(), inside.top() - frame.top(),
                frame.right() - inside.right(), frame.bottom() - inside.bottom()};
    // With a font 16 pixels high the title bar is taken as 28.
    const int title = window->fontMetrics().height() + 12;
    return {4, title, 4, 4};
}

} // namespace

void keepOnScreen(QWidget *window)
{
    QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    // An area of 1280 x 680 with margins of 4, a top one of 28, leaves 1272 x 648 for the inside
    // of the window.
    const QSize room(area.width() - frame.left() - frame.right(),
                     area.height() - frame.top() - frame.bottom());
    // Never below what its layout needs at the least, where the screen is smaller than that.
    const QSize fits = room.expandedTo(window->minimumSizeHint());
    if (window->width() > fits.width() || window->height() > fits.height())
        window->resize(window->size().boundedTo(fits));
    // Reckoned after the resize, since the place depends on the new size.
    const QSize outer(window->width() + frame.left() + frame.right(),
                      window->height() + frame.top() + frame.bottom());
    // The top left corner stays in sight where the window is larger than the area.
    const int x = qMax(area.left(), qMin(window->x(), area.left() + area.width() - outer.width()));
    // If the least height is 700 in an area 680 high from 0, the outer height is 732, qMin gives
    // at most -52, and qMax brings the top back to 0.
    const int y = qMax(area.top(), qMin(window->y(), area.top() + area.height() - outer.height()));
    if (QPoint(x, y) != window->pos())
        window->move(x, y);
}

namespace {

// A QPointer turns null when that window is destroyed, so placeFirstTime then falls back to the
// screen.
QPointer<QWidget> firstPlaceOver;

} // namespace

void setFirstPlaceOver(QWidget *window)
{
    firstPlaceOver = window;
}

void placeFirstTime(QWidget *window)
{
    // Where the user last left it, as long as that is still inside the screen.
    if (hasRememberedPlace(window)) {
        keepOnScreen(window);
        return;
    }
    QScreen *screen = window->screen();
    if (!screen)
        return;
    // Cuts the size first, so that the centring below works with the final one.
    keepOnScreen(window);
    const QMargins frame = frameOf(window);
    const QSize outer(window->width() + frame.left() + frame.right(),
                      window->height() + frame.top() + frame.bottom());
    const QWidget *over = firstPlaceOver;
    const QRect area = over && over != window && over->isVisible() ? over->frameGeometry()
                                                                   : screen->availableGeometry();
    // Over a window at x = 200, 1000 wide, one of outer width 462 goes to 200 + 538 / 2 = 469.
    window->move(area.left() + (area.width() - outer.width()) / 2,
                 area.top() + (area.height() - outer.height()) / 2);
    // Centring over a window near the screen's edge, or one smaller than this, can push it out
    // again.
    keepOnScreen(window);
}

void showInFront(QWidget *window, bool &shownBefore)
{
    // The caller keeps one flag for each window. Placing comes before show(), so the window does
    // not jump, and later calls leave it where the user moved it.
    if (!shownBefore) {
        shownBefore = true;
        placeFirstTime(window);
    }
    window->show();
    // For a window already open but covered, show() changes nothing; these two calls bring it
    // forward.
    window->raise();
    window->activateWindow();
}

// The tabs and the layout must be complete, as both are measured here. With 10 columns, a scroll
// bar of 16 and layout margins of 9, margins is 44 and width 660; a tab bar of 700 raises it to
// 744. Five columns give only 360, so 454 holds.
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
