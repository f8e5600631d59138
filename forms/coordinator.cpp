/*
 * Owns the program's windows, builds them and turns what one window asks for into calls on the
 * others. The main window and its popup menu come first; the rest is built one part at a time, by
 * an idle timer after start or in one go as soon as a command needs it. Signals from the windows
 * lead to the show and run methods, which also bring dependent windows up to date after a
 * computation. The forecast and the manual are built only when first asked for.
 */
#include "forms/coordinator.h"

#include "compute/texts.h"
#include "forms/gridview.h"

#include "forms/About.h"
#include "forms/Compare.h"
#include "forms/Diagram.h"
#include "forms/Forecast.h"
#include "forms/ItuCheck.h"
#include "forms/Km.h"
#include "forms/LinkSets.h"
#include "forms/MAIN.h"
#include "forms/Manual.h"
#include "forms/Optimal.h"
#include "forms/ResultKoef.h"
#include "forms/ResultStructure.h"
#include "forms/appstate.h"
#include "forms/handler.h"
#include "forms/windowmemory.h"
#include "forms/windowparts.h"

#include "compute/texts.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <QWindow>

namespace {

// A window comes up where the user last left it, once it has placed itself by default.
void remembered(QWidget *window)
{
    QSettings settings;
    restoreWindowState(settings, window);
    watchShowing(window);
}

} // namespace

// Builds no window yet: that is left to start or createWindows, so the state has to outlive this
// object but need not be filled at this point.
Coordinator::Coordinator(AppState &state) : m_state(state) {}

Coordinator::~Coordinator()
{
    // A window still on screen is hidden while every window is whole: hiding moves the focus,
    // and a field that loses it (a spin box with a typed value) runs its window's handlers,
    // which must not meet a window whose own part has already gone, as in QWidget's destructor.
    for (QWidget *window : std::initializer_list<QWidget *>{
             m_compare.get(), m_linkSets.get(), m_forecast.get(), m_ituCheck.get(), m_diagram.get(),
             m_manual.get(), m_km.get(), m_optimal.get(), m_resultStr.get(), m_resultKoef.get(),
             m_about.get(), m_main.get()})
        if (window)
            window->hide();
    // The order matters. placeAboveModal may have made the check, link sets, forecast, diagram and
    // manual windows children of the optimisation window, and a QWidget deletes its children. They
    // therefore go before m_optimal; otherwise their pointers would delete them a second time.
    m_compare.reset();
    m_linkSets.reset();
    m_forecast.reset();
    m_ituCheck.reset();
    m_diagram.reset();
    m_manual.reset();
    m_km.reset();
    m_optimal.reset();
    m_resultStr.reset();
    m_resultKoef.reset();
    m_about.reset();
    // The main window goes last, because the popup menu and its action group are its children and
    // go with it, while other windows have been given that menu.
    m_main.reset();
}

void Coordinator::createWindows()
{
    // Builds everything at once and leaves showing the main window to the caller, whereas start
    // shows it and spreads the second step over idle time.
    createMainWindow();
    createHiddenWindows();
}

void Coordinator::createMainWindow()
{
    // createNextWindow calls this at every step, so a repeated call must do nothing.
    if (m_main)
        return;
    m_main = std::make_unique<TMainForm>(m_state);
    remembered(m_main.get());
    m_state.setMainWindow(m_main.get());
    // The other windows open over it the first time.
    parts::setFirstPlaceOver(m_main.get());
    // The menu needs the main window as its parent, and it has to be there before any later window
    // is connected, because those are handed PopupMenu1.
    buildPopupMenu();
    connectMainWindow();
}

void Coordinator::createHiddenWindows()
{
    // Repeats the single step until nothing is left to build. After it the windows made by
    // createNextWindow can be used without a null check, which most commands below rely on;
    // m_forecast and m_manual are not among them. Once everything exists, the call costs one pass
    // through the checks.
    while (createNextWindow()) {
    }
}

bool Coordinator::createNextWindow()
{
    // Each call builds at most one part and returns true if it did, so that the idle timer can let
    // events through between two parts. The order of the checks is the order of creation, and
    // handlers depend on it: the structure window's close handler uses m_resultKoef unchecked, so
    // the coefficients window has to come first.
    createMainWindow();
    if (m_main->buildNextHiddenPage())
        return true;
    if (!m_state.windowPrompts().hasWarningBox()) {
        m_state.windowPrompts().createWarningBox();
        return true;
    }
    if (!m_about) {
        m_about = std::make_unique<TAboutForm>();
        return true;
    }
    if (!m_resultKoef) {
        m_resultKoef = std::make_unique<TResultKoefForm>(m_state);
        remembered(m_resultKoef.get());
        connectCoefficientsWindow();
        return true;
    }
    if (!m_resultStr) {
        m_resultStr = std::make_unique<TResultStrForm>(m_state);
        remembered(m_resultStr.get());
        connectStructureWindow();
        return true;
    }
    if (!m_optimal) {
        m_optimal = std::make_unique<TOptimalForm>(m_state);
        remembered(m_optimal.get());
        TOptimalForm *optimal = m_optimal.get();
        connect(optimal, &TOptimalForm::diagramRequested, this, &Coordinator::showDiagram);
        connect(optimal, &TOptimalForm::ituCheckRequested, this, &Coordinator::showItuCheck);
        connect(optimal, &TOptimalForm::linkSetsRequested, this, &Coordinator::showLinkSets);
        connect(optimal, &TOptimalForm::forecastRequested, this, &Coordinator::showForecast);
        connect(optimal, &TOptimalForm::manualRequested, this, &Coordinator::showManual);
        connect(optimal, &QDialog::finished, this, &Coordinator::optimisationClosed);
        return true;
    }
    if (!m_km) {
        m_km = std::make_unique<TKmForm>(m_state);
        remembered(m_km.get());
        return true;
    }
    if (!m_ituCheck) {
        m_ituCheck = std::make_unique<TItuCheckForm>(m_state);
        // The picture's line tips show the check at the same ρ.
        connect(m_ituCheck.get(), &TItuCheckForm::rhoChanged, this, [this] {
            // The link sets, comparison and diagram windows are built after the check window, so
            // each may still be missing when ρ changes.
            if (m_diagram)
                m_diagram->refresh();
            forecastInputsComputed();
            if (m_linkSets)
                m_linkSets->refresh();
            if (m_compare)
                runHandler(m_state, m_compare.get(), [this] { m_compare->refresh(); });
        });
        return true;
    }
    if (!m_linkSets) {
        m_linkSets = std::make_unique<TLinkSetsForm>(m_state);
        return true;
    }
    if (!m_compare) {
        m_compare = std::make_unique<TCompareForm>(m_state);
        // The picture can show the change of every line's links.
        connect(m_compare.get(), &TCompareForm::comparisonChanged, this, [this] {
            if (m_diagram)
                m_diagram->refresh();
        });
        return true;
    }
    if (!m_diagram) {
        createDiagramWindow();
        return true;
    }
    // A command may have built the remaining parts through createHiddenWindows while the timer was
    // still running, so the timer is stopped here too.
    m_idleCreation.stop();
    return false;
}

namespace {

// Runs once, when the window first reaches the screen, after that showing has been painted.
class OnFirstExpose : public QObject
{
public:
    OnFirstExpose(QWindow *window, std::function<void()> action)
        : QObject(window), m_action(std::move(action))
    {
        // The window is also this object's parent, so the filter is deleted with it and whoever
        // creates one need not keep the pointer.
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(object);
        // An expose event also arrives when a window stops being visible, which is why isExposed
        // is asked as well.
        if (event->type() == QEvent::Expose && window && window->isExposed() && m_action) {
            // The timer takes its own copy of the action. Clearing the member afterwards marks it
            // as spent, so later expose events find it empty and do nothing.
            QTimer::singleShot(0, this, m_action);
            m_action = nullptr;
        }
        return QObject::eventFilter(object, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

void Coordinator::start(std::function<void()> firstShown)
{
    createMainWindow();
    // The window has to be shown before the filter is installed below: windowHandle gives null
    // until the native window has been created.
    m_main->show();
    // A zero timer runs once the window system's events are handled: typing and clicks come
    // before each next window.
    m_idleCreation.setInterval(0);
    connect(&m_idleCreation, &QTimer::timeout, this, [this] {
        if (!createNextWindow())
            m_idleCreation.stop();
    });
    new OnFirstExpose(m_main->windowHandle(), [this, firstShown] {
        if (firstShown)
            firstShown();
        // One part is built straight away, and the timer starts only if there was something to
        // build. If a command has already completed the set, it never runs.
        if (createNextWindow())
            m_idleCreation.start();
    });
}

void Coordinator::buildPopupMenu()
{
    // The menu is the main window's child, so it lives as long as the window whose menu it is.
    PopupMenu1 = new QMenu(m_main.get());
    PopupMenu1->setObjectName("PopupMenu1");
    // Over a grid the menu carries the grid's own commands first.
    GridView::setWindowMenu(m_main.get(), PopupMenu1);
    PopupNewItem = PopupMenu1->addAction(QString::fromUtf8(compute::kRestoreItem));
    PopupNewItem->setObjectName("PopupNewItem");
    PopupMenu1->addSeparator()->setObjectName("N1");
    WindowSelector = new QActionGroup(m_main.get());
    WindowSelector->setObjectName("WindowSelector");
    // Checking one of the three window items unchecks the other two, which is why select only ever
    // sets a mark and never clears one.
    WindowSelector->setExclusive(true);
    PopupMainItem = PopupMenu1->addAction(QString::fromUtf8(compute::kPopupMainItem));
    PopupMainItem->setObjectName("PopupMainItem");
    PopupKoefItem = PopupMenu1->addAction(QString::fromUtf8(compute::kPopupKoefItem));
    PopupKoefItem->setObjectName("PopupKoefItem");
    PopupStructureItem = PopupMenu1->addAction(QString::fromUtf8(compute::kPopupStructureItem));
    PopupStructureItem->setObjectName("PopupStructureItem");
    for (QAction *item : {PopupMainItem, PopupKoefItem, PopupStructureItem}) {
        item->setCheckable(true);
        WindowSelector->addAction(item);
    }
    PopupMainItem->setChecked(true);
    // Four items start disabled. The structure and forecast items are enabled by
    // coefficientCommandStarted, the check and link sets items by a structure computation that
    // completes.
    PopupStructureItem->setEnabled(false);
    PopupItuCheckItem = PopupMenu1->addAction(QString::fromUtf8(compute::kItuCheckItem));
    PopupItuCheckItem->setObjectName("PopupItuCheckItem");
    PopupItuCheckItem->setEnabled(false);
    PopupLinkSetsItem = PopupMenu1->addAction(QString::fromUtf8(compute::kLinkSetsItem));
    PopupLinkSetsItem->setObjectName("PopupLinkSetsItem");
    PopupLinkSetsItem->setEnabled(false);
    PopupForecastItem = PopupMenu1->addAction(QString::fromUtf8(compute::kForecastMenuItem));
    PopupForecastItem->setObjectName("PopupForecastItem");
    PopupForecastItem->setEnabled(false);
    PopupMenu1->addSeparator()->setObjectName("N5");
    PopupAboutItem = PopupMenu1->addAction(QString::fromUtf8(compute::kPopupAboutItem));
    PopupAboutItem->setObjectName("PopupAboutItem");
    PopupMenu1->addSeparator()->setObjectName("N3");
    PopupExitItem = PopupMenu1->addAction(QString::fromUtf8(compute::kExitItem));
    PopupExitItem->setObjectName("PopupExitItem");

    TMainForm *main = m_main.get();
    // The main window is also the context object of these connections, so they end with it and the
    // captured pointer is not used after its destruction.
    connect(PopupNewItem, &QAction::triggered, main,
            [main] { main->command(&TMainForm::FormCreate); });
    connect(PopupExitItem, &QAction::triggered, main,
            [main] { main->command(&TMainForm::ExitItemClick); });
    connect(PopupAboutItem, &QAction::triggered, main,
            [main] { main->command(&TMainForm::AboutItemClick); });
    connect(PopupMainItem, &QAction::triggered, this, &Coordinator::PopupMainItemClick);
    connect(PopupKoefItem, &QAction::triggered, this, &Coordinator::PopupKoefItemClick);
    connect(PopupStructureItem, &QAction::triggered, this, &Coordinator::PopupStructureItemClick);
    connect(PopupItuCheckItem, &QAction::triggered, main,
            [main] { main->command(&TMainForm::ItuCheckItemClick); });
    connect(PopupLinkSetsItem, &QAction::triggered, main,
            [main] { main->command(&TMainForm::LinkSetsItemClick); });
    connect(PopupForecastItem, &QAction::triggered, main,
            [main] { main->command(&TMainForm::ForecastItemClick); });
}

void Coordinator::connectMainWindow()
{
    TMainForm *main = m_main.get();
    connect(main, &TMainForm::activated, this, [this] { select(Window::Main); });
    connect(main, &TMainForm::popupRequested, this, &Coordinator::popupAt);
    // Nothing in this class disables these two items again, unlike the check and link sets items,
    // which runStructure switches both ways.
    connect(main, &TMainForm::coefficientCommandStarted, this, [this] {
        PopupStructureItem->setEnabled(true);
        PopupForecastItem->setEnabled(true);
        select(Window::Coefficients);
    });
    connect(main, &TMainForm::coefficientsComputed, this, &Coordinator::showCoefficients);
    connect(main, &TMainForm::structureRequested, this, &Coordinator::runStructure);
    connect(main, &TMainForm::ituCheckRequested, this, &Coordinator::showItuCheck);
    connect(main, &TMainForm::linkSetsRequested, this, &Coordinator::showLinkSets);
    connect(main, &TMainForm::compareRequested, this, &Coordinator::showComparison);
    connect(main, &TMainForm::forecastRequested, this, &Coordinator::showForecast);
    connect(main, &TMainForm::aboutRequested, this, &Coordinator::showAbout);
    // The program ends with the main window: every window is kept as the user left it.
    connect(main, &TMainForm::closed, this, &Coordinator::saveWindows);
    connect(main, &TMainForm::optimisationRequested, this, [this] {
        // The command can arrive while windows are still waiting for idle time, and m_resultStr is
        // used unchecked.
        createHiddenWindows();
        m_resultStr->runOptimisation();
    });
    connect(main, &TMainForm::manualRequested, this, &Coordinator::showManual);
    connect(main, &TMainForm::diagramRequested, this, &Coordinator::showDiagram);
    // An opened design file brings thresholds of its own.
    connect(main, &TMainForm::designOpened, this, [this] {
        if (m_resultStr)
            m_resultStr->showThresholds();
    });
}

void Coordinator::createDiagramWindow()
{
    m_diagram = std::make_unique<TDiagramForm>(m_state);
    // The inner lambda copies the stage and both numbers, since it runs from the event loop after
    // this handler has returned.
    connect(m_diagram.get(), &TDiagramForm::pairClicked, this,
            [this](compute::DiagramStage stage, int a, int b) {
                // Not under the picture's own mouse handler: the optimised links open modally.
                QTimer::singleShot(0, this, [this, stage, a, b] { showPairCell(stage, a, b); });
            });
}

void Coordinator::connectCoefficientsWindow()
{
    TResultKoefForm *koef = m_resultKoef.get();
    GridView::setWindowMenu(koef, PopupMenu1);
    connect(koef, &TResultKoefForm::activated, this, [this] { select(Window::Coefficients); });
    connect(koef, &TResultKoefForm::popupRequested, this, &Coordinator::popupAt);
    // The mark falls back to the structure window if that is on screen, otherwise to the main
    // window. The null check is needed because the structure window is built later than this one.
    connect(koef, &TResultKoefForm::closeRequested, this, [this] {
        select(m_resultStr && m_resultStr->isVisible() ? Window::Structure : Window::Main);
    });
}

void Coordinator::connectStructureWindow()
{
    TResultStrForm *str = m_resultStr.get();
    GridView::setWindowMenu(str, PopupMenu1);
    connect(str, &TResultStrForm::activated, this, [this] { select(Window::Structure); });
    connect(str, &TResultStrForm::popupRequested, this, &Coordinator::popupAt);
    // The counterpart of the coefficients window's handler. It needs no null check, because
    // createNextWindow builds the coefficients window first.
    connect(str, &TResultStrForm::closeRequested, this,
            [this] { select(m_resultKoef->isVisible() ? Window::Coefficients : Window::Main); });
    connect(str, &TResultStrForm::distancesRequested, this, &Coordinator::showDistances);
    connect(str, &TResultStrForm::optimisationComputed, this, &Coordinator::showOptimisation);
    connect(str, &TResultStrForm::structureComputed, m_main.get(), &TMainForm::enableOptimisation);
    connect(str, &TResultStrForm::diagramRequested, this, &Coordinator::showDiagram);
}

void Coordinator::saveWindows() const
{
    // The warning and about boxes have their size and place fixed. A window not shown in this
    // run has no place of its own to keep.
    QSettings settings;
    // These are the same six windows that are passed to remembered. A window added to one place
    // belongs in the other as well, or its place would be restored but not saved here, or the
    // reverse. Null entries are normal: the forecast may not have been asked for.
    for (const QWidget *window :
         std::initializer_list<const QWidget *>{m_main.get(), m_resultKoef.get(), m_resultStr.get(),
                                                m_optimal.get(), m_km.get(), m_forecast.get()})
        if (window && wasShown(window))
            saveWindowState(settings, window);
}

void Coordinator::select(Window window)
{
    // setChecked does not emit triggered, so marking an item from a window's signal does not run
    // the command behind that item.
    switch (window) {
    case Window::Main:
        PopupMainItem->setChecked(true);
        break;
    case Window::Coefficients:
        PopupKoefItem->setChecked(true);
        break;
    case Window::Structure:
        PopupStructureItem->setChecked(true);
        break;
    }
}

void Coordinator::popupAt(const QPoint &globalPos)
{
    PopupMenu1->popup(globalPos);
}

void Coordinator::PopupMainItemClick()
{
    select(Window::Main);
    createHiddenWindows();
    // The order keeps the mark right. If closing emits closeRequested, the coefficients window may
    // pass the mark to a structure window still open; when that one closes next, the coefficients
    // window is hidden and the mark ends on the main window.
    m_resultKoef->close();
    m_resultStr->close();
}

void Coordinator::PopupKoefItemClick()
{
    select(Window::Coefficients);
    m_main->command(&TMainForm::KoefBtnClick);
}

void Coordinator::PopupStructureItemClick()
{
    select(Window::Structure);
    m_main->command(&TMainForm::StructureBtnClick);
}

void Coordinator::showAbout()
{
    createHiddenWindows();
    m_state.runModal(m_about.get());
}

void Coordinator::placeAboveModal(QWidget *window)
{
    // A modal dialog blocks input to windows other than its own children. While the optimisation
    // window is up, the given window is therefore made its child; at other times it has no parent.
    QWidget *owner = m_optimal && m_optimal->isVisible() ? m_optimal.get() : nullptr;
    // With the right owner already in place the window is left alone, which spares it being hidden
    // and shown again.
    if (window->parentWidget() == owner)
        return;
    // A window given a new parent is hidden; it comes back where it was.
    const bool shown = window->isVisible();
    const QRect place = window->geometry();
    // The Qt::Window flag keeps it a window of its own; without it a widget given a parent would
    // be embedded in that parent. The call replaces the window's flags, so others set earlier are
    // dropped.
    window->setParent(owner, Qt::Window);
    window->setGeometry(place);
    if (shown)
        window->show();
}

QWidget *Coordinator::modalOrMain() const
{
    // The same test as in placeAboveModal, so that while the optimisation window is up both the
    // owner of a window and the window given to runHandler are that one.
    if (m_optimal && m_optimal->isVisible())
        return m_optimal.get();
    return m_main.get();
}

// QDialog emits finished after it has hidden itself, so placeAboveModal finds no visible
// optimisation window and chooses no parent. Windows without a parent are skipped, as they are
// separate already.
void Coordinator::optimisationClosed()
{
    // Parted from the hidden window, they stay up as the user left them.
    for (QWidget *window : std::initializer_list<QWidget *>{
             m_ituCheck.get(), m_linkSets.get(), m_forecast.get(), m_diagram.get(), m_manual.get()})
        if (window && window->parentWidget())
            placeAboveModal(window);
}

void Coordinator::showManual()
{
    if (!m_manual)
        m_manual = std::make_unique<TManualForm>();
    // Placed before it is shown, so that it does not come up blocked by an open modal window.
    placeAboveModal(m_manual.get());
    m_manual->showInFront();
}

void Coordinator::showCoefficients()
{
    createHiddenWindows();
    m_resultKoef->reloadGrids();
    m_resultKoef->markComputed();
    m_resultKoef->showResults();
    // A forecast window already built has to learn that the coefficients are new.
    forecastInputsComputed();
}

void Coordinator::runStructure()
{
    select(Window::Structure);
    createHiddenWindows();
    m_resultStr->runStructure();
    // A failed computation leaves nothing to check until the next one completes.
    const bool completed = !m_state.structure.reserveTransit.empty();
    // An empty reserveTransit is taken as the sign of a failed computation. The flag works both
    // ways: a failure after a success disables the button and both menu items again, and the next
    // success brings them back.
    m_main->setItuCheckEnabled(completed);
    PopupItuCheckItem->setEnabled(completed);
    PopupLinkSetsItem->setEnabled(completed);
    if (completed) {
        // After a failure neither window is told of the computation.
        m_ituCheck->structureComputed();
        m_linkSets->structureComputed();
    }
    // The comparison follows every computation of the design, also one that failed.
    runHandler(m_state, m_main.get(), [this] { m_compare->designComputed(); });
    if (m_diagram)
        m_diagram->refresh();
    // The structure may have filled the reservation matrix of the design.
    forecastInputsComputed();
}

void Coordinator::showOptimisation()
{
    createHiddenWindows();
    // The picture shows the new network while its tables are up.
    if (m_diagram)
        m_diagram->refresh();
    m_linkSets->refresh();
    runHandler(m_state, m_main.get(), [this] { m_compare->designComputed(); });
    m_optimal->reloadGrids();
    m_optimal->markComputed();
    // The modal window comes last: everything that depends on the new network has been refreshed
    // before it takes over the input.
    m_state.runModal(m_optimal.get());
}

void Coordinator::showDistances()
{
    createHiddenWindows();
    m_state.runModal(m_km.get());
}

void Coordinator::showItuCheck()
{
    createHiddenWindows();
    // The owner is settled after the window is sure to exist and before it is shown. The link sets
    // and the diagram follow the same order.
    placeAboveModal(m_ituCheck.get());
    runHandler(m_state, modalOrMain(), [this] { m_ituCheck->showCheck(); });
}

void Coordinator::showLinkSets()
{
    createHiddenWindows();
    placeAboveModal(m_linkSets.get());
    runHandler(m_state, modalOrMain(), [this] { m_linkSets->showSummary(); });
}

void Coordinator::showComparison(const QString &path)
{
    createHiddenWindows();
    // The path is captured by reference, so runHandler has to call the lambda before it returns.
    runHandler(m_state, m_main.get(), [&] { m_compare->compareWith(path); });
}

void Coordinator::showForecast()
{
    createHiddenWindows();
    // Not part of createNextWindow, so it is made here on the first request. The place restored
    // for it survives a change of owner, because placeAboveModal carries the geometry over.
    if (!m_forecast) {
        m_forecast = std::make_unique<TForecastForm>(m_state);
        GridView::setWindowMenu(m_forecast.get(), PopupMenu1);
        remembered(m_forecast.get());
    }
    placeAboveModal(m_forecast.get());
    runHandler(m_state, modalOrMain(), [this] { m_forecast->showForecast(); });
}

void Coordinator::forecastInputsComputed()
{
    // Without a forecast window there is nothing to tell: one built later gets its contents from
    // showForecast.
    if (m_forecast)
        m_forecast->inputsComputed();
}

void Coordinator::showDiagram()
{
    createHiddenWindows();
    placeAboveModal(m_diagram.get());
    m_diagram->showInFront();
}

void Coordinator::showPairCell(compute::DiagramStage stage, int a, int b)
{
    // The diagram window that reports the click is the last one createNextWindow builds, so the
    // structure and optimisation windows exist by now. For example, a click on the pair 2 and 5 in
    // the Structure stage marks the structure item and shows the link cell for 2 and 5 in that
    // window.
    switch (stage) {
    case compute::DiagramStage::Design:
        m_main->showConnectivityCell(a, b);
        break;
    case compute::DiagramStage::Structure:
        select(Window::Structure);
        m_resultStr->showLinkCell(a, b);
        break;
    case compute::DiagramStage::Optimised:
        // The cell is chosen before the window opens, so that it is already in view when the modal
        // window takes over.
        m_optimal->showLinkCell(a, b);
        // From a picture above it the window is up already.
        if (m_optimal->isVisible()) {
            m_optimal->raise();
            m_optimal->activateWindow();
        } else {
            m_state.runModal(m_optimal.get());
        }
        break;
    }
}
