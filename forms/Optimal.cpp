/*
 * Builds a modal dialog with four pages of optimisation results, each a caption above a grid. The
 * grids are created over the tables in the shared state, so the computation writes there and this
 * window copies no results. After a run the caller widens the columns with reloadGrids and clears
 * the way for the stale mark with markComputed. Requests for other windows leave as signals, while
 * closing goes through runCommand. The state is held by reference and must outlive the dialog.
 */
#include "forms/Optimal.h"

#include "compute/texts.h"
#include "forms/appstate.h"
#include "forms/gridmodel.h"
#include "forms/gridview.h"
#include "forms/handler.h"
#include "forms/pagecontrol.h"
#include "forms/stalemark.h"
#include "forms/windowparts.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

TOptimalForm::TOptimalForm(AppState &state) : m_state(state)
{
    setObjectName("OptimalForm");
    setWindowTitle(QString::fromUtf8(compute::kOptimisationSection));
    setModal(true);
    compute::OptimisationResults &results = state.optimisation;

    PageControl1 = new PageControl(this);
    PageControl1->setObjectName("PageControl1");

    // One row per page. The reference fields are bound to the form's own pointers, so assigning
    // through a row in the loop below sets the member itself, even though the rows are const.
    struct Page
    {
        QWidget *&sheet;
        const char *sheetName;
        QString caption;
        QChar mnemonic;
        QLabel *&label;
        const char *labelName;
        QString labelText;
        GridView *&view;
        const char *gridName;
        grid::TextGrid &grid;
        QString hint;
    };
    // The row order is the tab order: TabSheet4 comes before TabSheet3. When this array is built
    // the widget pointers are still unset; only references to them are taken here.
    const Page pages[] = {
        {TabSheet1, "TabSheet1", QString::fromUtf8(compute::kConnectivityPage), u'с', Label23,
         "Label23", QString::fromUtf8(compute::kOpConnectivityCaption), OpSviaz_tabl,
         "OpSviaz_tabl", results.OpSviaz_tabl, QString::fromUtf8(compute::kOpSviazHint)},
        {TabSheet2, "TabSheet2", QString::fromUtf8(compute::kReservationPage), u'р', Label24,
         "Label24", QString::fromUtf8(compute::kOpReservationCaption), OpRez_tabl, "OpRez_tabl",
         results.OpRez_tabl, QString::fromUtf8(compute::kOpRezHint)},
        {TabSheet4, "TabSheet4", QString::fromUtf8(compute::kOpLoadPage), u'н', Label1, "Label1",
         QString::fromUtf8(compute::kOpLoadCaption), OpNagruz_tabl, "OpNagruz_tabl",
         results.OpNagruz_tabl, QString::fromUtf8(compute::kOpNagruzHint)},
        {TabSheet3, "TabSheet3", QString::fromUtf8(compute::kOpLinksPage), u'О', Label3, "Label3",
         QString::fromUtf8(compute::kLinksCaption), OpZveno_tabl, "OpZveno_tabl",
         results.OpZveno_tabl, QString::fromUtf8(compute::kOpZvenoHint)},
    };
    for (const Page &page : pages) {
        // The sheet must come first, since the label and the grid are created as its children and
        // the layout is installed on it.
        page.sheet = PageControl1->addPage(page.caption, page.sheetName, page.mnemonic);
        page.label = parts::makeCentredLabel(page.labelText, page.sheet, page.labelName);
        page.view = makeGrid(page.gridName, page.grid, page.hint, page.sheet);
        auto *layout = new QVBoxLayout(page.sheet);
        layout->addWidget(page.label);
        layout->addWidget(page.view, 1);
    }

    CloseBtn = parts::makeCloseButton(this);
    // Enter presses the default button; Escape and the close box reject, which hides the window
    // as well.
    CloseBtn->setDefault(true);
    // The outer lambda runs on the click; the inner one is the work that runCommand carries out
    // with this window as its parent for messages.
    connect(CloseBtn, &QPushButton::clicked, this,
            [this] { runCommand(m_state, this, [this] { CloseBtnClick(); }); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // The keys of the main window's items are the same here: the window is modal, so those
    // of the windows below it do not reach them.
    const auto request = [this](const QString &text, const char *name, QKeySequence key,
                                void (TOptimalForm::*signal)()) {
        QAction *item = PopupMenu1->addAction(text);
        item->setObjectName(name);
        item->setShortcut(key);
        item->setShortcutContext(Qt::WindowShortcut);
        // The action is added to the window as well as to the menu, because a shortcut with window
        // context needs a widget in that window, and the pop-up menu is normally hidden.
        addAction(item);
        connect(item, &QAction::triggered, this, signal);
        return item;
    };
    DiagramItem = request(QString::fromUtf8(compute::kDiagramItem), "DiagramItem",
                          QKeySequence(Qt::CTRL | Qt::Key_D), &TOptimalForm::diagramRequested);
    ItuCheckItem = request(QString::fromUtf8(compute::kItuCheckItem), "ItuCheckItem",
                           QKeySequence(Qt::Key_F8), &TOptimalForm::ituCheckRequested);
    LinkSetsItem = request(QString::fromUtf8(compute::kLinkSetsItem), "LinkSetsItem",
                           QKeySequence(Qt::Key_F9), &TOptimalForm::linkSetsRequested);
    ForecastItem = request(QString::fromUtf8(compute::kForecastMenuItem), "ForecastItem",
                           QKeySequence(Qt::SHIFT | Qt::Key_F9), &TOptimalForm::forecastRequested);
    ManualItem = request(QString::fromUtf8(compute::kManualItem), "ManualItem",
                         QKeySequence::HelpContents, &TOptimalForm::manualRequested);
    PopupMenu1->addSeparator()->setObjectName("N1");
    // This item does not go through request: it has no signal to forward and no key of its own,
    // and its handler is run as a command.
    CloseItem = PopupMenu1->addAction(QString::fromUtf8(compute::kCloseItem));
    CloseItem->setObjectName("CloseItem");
    connect(CloseItem, &QAction::triggered, this,
            [this] { runCommand(m_state, this, [this] { CloseItemClick(); }); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the dialog's coordinates, while popup expects global ones.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(mapToGlobal(at)); });
    GridView::setWindowMenu(this, PopupMenu1);

    auto *layout = new QVBoxLayout(this);
    m_stale =
        new StaleMark(compute::Computation::Optimisation, state.design, state.history(), this);
    layout->addWidget(m_stale);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(CloseBtn, 0, Qt::AlignHCenter);

    PageControl1->setCurrentIndex(0);
    // Sizing comes last, when the pages, the stale mark and the button are all in the layout and
    // count towards the size.
    resize(parts::fittingSize(this, PageControl1, 10));
}

GridView *TOptimalForm::makeGrid(const char *name, grid::TextGrid &grid, const QString &hint,
                                 QWidget *parent)
{
    // The grid's context menu is the window's, with the grid's commands first.
    return parts::createGridView(m_state.views(), this, name, grid, hint,
                                 parts::GridLook{true, 60, 18, true}, parent);
}

// The arguments are column first, as in the grids, but a Qt model index takes the row first: cell
// [3, 1] becomes index(1, 3). The page is switched too, so the cell is in sight when the dialog
// next opens. The dialog is not shown from here.
void TOptimalForm::showLinkCell(int col, int row)
{
    PageControl1->setCurrentWidget(TabSheet3);
    OpZveno_tabl->setCurrentIndex(OpZveno_tabl->model()->index(row, col));
}

void TOptimalForm::reloadGrids()
{
    // The views show the new texts through their models, as after any command.
    // "прямой(изм.)" and "не требуется" are wider than the standard column.
    for (GridView *view : {OpSviaz_tabl, OpRez_tabl, OpNagruz_tabl, OpZveno_tabl})
        view->fitColumnsToContents();
}

void TOptimalForm::CloseBtnClick()
{
    close();
}

void TOptimalForm::CloseItemClick()
{
    close();
}

void TOptimalForm::showEvent(QShowEvent *event)
{
    // Only the first showing places the window; later ones leave it where the user moved it. The
    // placing is done before the base class handles the event.
    if (!m_shownBefore) {
        m_shownBefore = true;
        parts::placeFirstTime(this);
    }
    QDialog::showEvent(event);
}

void TOptimalForm::markComputed()
{
    m_stale->computed();
}
