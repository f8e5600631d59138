/*
 * Drives the structure results window through real clicks, keys and actions, then reads back what
 * its grids, radio buttons and the main window's menu marks show. Most tests start with
 * runStructure(), which runs the coefficient command and then the structure command, because the
 * second needs the first one's results on screen order as a user would have them. Activation is
 * the state they share: the menu marks and the link-count choice follow the active window, so a
 * test waits for activation before it checks or clicks further. Grid cells are given as column,
 * then row, with names in row 0 and column 0.
 */
#include "tests/support/windowtest.h"

#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTabBar>

// The structure results window: its three entry points, the link-count radio buttons, leaving
// and closing the window.
class ResultStructureTest : public WindowTest
{
    Q_OBJECT

private slots:
    void layout();
    void entryPoints_data();
    void entryPoints();
    void linkSourceFallsBackWhenLeft();
    void anotherProgramLeavesTheSelectionsAlone();
    void structureFromOwnPopupKeepsLinkSource();
    void closing_data();
    void closing();
    void failedComputationShowsNoWindow();
    void cellsWrittenBeforeAFailureAreShown();
    void linkCountsAfterTheStationCountGrew();
    void failingLinkCountsShowOneRealBox();
};

// Looks at the window as it stands before any command has run, so the table sizes here are the
// starting ones and not those a computation leaves.
void ResultStructureTest::layout()
{
    TResultStrForm *s = p->str();
    QCOMPARE(s->windowTitle(), QStringLiteral("Результат вычисления структуры сети ОКС №7"));
    QVERIFY(s->width() >= 454 && s->height() >= 385);
    // Each with its mnemonic.
    const QStringList captions = {"&Матрица сигнальной нагрузки", "С &учетом резервирования",
                                  "&Количество звеньев сигнализации ", "&Таблицы маршрутизации",
                                  "&Оптимизация"};
    // The pages are listed in tab order, which is not the order of the numbers in their names:
    // TabSheet3 comes last. The loop compares captions and widgets index by index, so both lists
    // must keep this order.
    const QList<QWidget *> sheets = {child<QWidget>(s, "TabSheet1"), child<QWidget>(s, "TabSheet2"),
                                     child<QWidget>(s, "TabSheet4"), child<QWidget>(s, "TabSheet5"),
                                     child<QWidget>(s, "TabSheet3")};
    QCOMPARE(child<PageControl>(s, "PageControl1")->count(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(child<PageControl>(s, "PageControl1")->tabText(i), captions[i]);
        QCOMPARE(child<PageControl>(s, "PageControl1")->widget(i), sheets[i]);
    }
    QCOMPARE(child<QLabel>(s, "Label1")->text(),
             QStringLiteral("Сигнальная нагрузка между станциями   Y *10^3, Эрл"));
    QCOMPARE(child<QLabel>(s, "Label2")->text(), child<QLabel>(s, "Label1")->text());
    QCOMPARE(child<QLabel>(s, "Label3")->text(),
             QStringLiteral("Количество звеньев сигнализации, необходимых для "
                            "построения сети ОКС №7:"));
    QCOMPARE(child<GridView>(s, "Nagruz_tabl")->toolTip(),
             QStringLiteral("Сигнальная нагрузка между станциями сети"));
    QCOMPARE(child<GridView>(s, "Rezerv_tabl")->toolTip(),
             QStringLiteral("Сигнальная нагрузка между станциями сети с учетом резервирования"));
    QCOMPARE(child<GridView>(s, "Zveno_tabl")->toolTip(),
             QStringLiteral("Количество звеньев сигнализации между "
                            "станциями, необходимое для построения "
                            "сети ОКС №7"));
    QCOMPARE(child<QRadioButton>(s, "UnRezRBtn")->text(),
             QStringLiteral("Без учета резервирования"));
    QCOMPARE(child<QRadioButton>(s, "RezRBtn")->text(), QStringLiteral("С учетом резервирования"));
    // The choice with reservation is the starting one, and it is also the one the window returns
    // to when it is left; linkSourceFallsBackWhenLeft() depends on the same default.
    QVERIFY(child<QRadioButton>(s, "RezRBtn")->isChecked());
    QVERIFY(!child<QRadioButton>(s, "UnRezRBtn")->isChecked());
    QCOMPARE(child<QPushButton>(s, "CloseBtn")->text(), QStringLiteral("Выход"));
    QCOMPARE(child<QPushButton>(s, "CloseBtn")->toolTip(), QStringLiteral("Закончить"));

    for (GridView *view : {child<GridView>(s, "Nagruz_tabl"), child<GridView>(s, "Rezerv_tabl"),
                           child<GridView>(s, "Zveno_tabl")}) {
        // Ten columns and rows hold one row and column of names plus nine stations, the count the
        // program starts with.
        QCOMPARE(view->model()->columnCount(), 10);
        QCOMPARE(view->model()->rowCount(), 10);
        QCOMPARE(view->columnWidth(5), 60);
        QCOMPARE(view->rowHeight(5), 18);
    }
    QCOMPARE(child<GridView>(s, "Marshrut_tabl")->model()->columnCount(), 6);
    // The routing table starts with 400 rows and is cut to its content by a computation;
    // entryPoints() finds 109 afterwards.
    QCOMPARE(child<GridView>(s, "Marshrut_tabl")->model()->rowCount(), 400);
    QCOMPARE(child<GridView>(s, "Marshrut_tabl")->rowHeight(3), 18);
    // The routing table's first column is a body column, its first row a header.
    QVERIFY(!child<GridView>(s, "Marshrut_tabl")->gridModel()->isFixedCell(0, 1));
    // isFixedCell() takes the column first: (0, 1) is the first cell below the headings and (1, 0)
    // is the heading of the second column.
    QVERIFY(child<GridView>(s, "Marshrut_tabl")->gridModel()->isFixedCell(1, 0));
    for (GridView *view : {child<GridView>(s, "Nagruz_tabl"), child<GridView>(s, "Rezerv_tabl"),
                           child<GridView>(s, "Zveno_tabl"), child<GridView>(s, "Marshrut_tabl")})
        QVERIFY(!(view->model()->flags(view->model()->index(2, 1)) & Qt::ItemIsEditable));
}

void ResultStructureTest::entryPoints_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("button") << "StructureBtn";
    QTest::newRow("menu item") << "StructureItem";
    QTest::newRow("pop-up item") << "PopupStructureItem";
}

// Runs the structure command by one of its three ways in and expects the same window, menu mark
// and tables from each.
void ResultStructureTest::entryPoints()
{
    QFETCH(QString, entry);
    TMainForm *m = p->main();
    QTest::mouseClick(child<QPushButton>(m, "KoefBtn"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(p->results()));
    // The coefficient command leaves its own window active. Going back to the main window first
    // moves the menu mark to PopupMainItem, so the later move to PopupStructureItem is a change
    // the command caused.
    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
    QVERIFY(child<QAction>(m, "PopupMainItem")->isChecked());

    if (entry == "StructureBtn")
        QTest::mouseClick(child<QPushButton>(m, "StructureBtn"), Qt::LeftButton);
    else if (entry == "StructureItem")
        child<QAction>(m, "StructureItem")->trigger();
    else
        child<QAction>(m, "PopupStructureItem")->trigger();

    TResultStrForm *s = p->str();
    QVERIFY(s->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(s));
    QVERIFY(child<QAction>(m, "PopupStructureItem")->isChecked());
    QVERIFY(!child<QAction>(m, "PopupMainItem")->isChecked());
    // The pair in column 1, row 2 carries 221 without reservation and 1381 with it. The link table
    // follows the larger load at first and shows 7; the same cell shows 2 once UnRezRBtn is
    // chosen.
    QCOMPARE(shown(child<GridView>(s, "Nagruz_tabl"), 1, 2), QStringLiteral("221"));
    QCOMPARE(shown(child<GridView>(s, "Rezerv_tabl"), 1, 2), QStringLiteral("1381"));
    QCOMPARE(shown(child<GridView>(s, "Zveno_tabl"), 1, 2), QStringLiteral("7"));
    QCOMPARE(shown(child<GridView>(s, "Zveno_tabl"), 0, 2), QStringLiteral("АМТС-2"));
    QCOMPARE(shown(child<GridView>(s, "Zveno_tabl"), 1, 1), QStringLiteral("-"));
    QCOMPARE(child<GridView>(s, "Marshrut_tabl")->model()->rowCount(), 109);
    QCOMPARE(shown(child<GridView>(s, "Marshrut_tabl"), 3, 0),
             QStringLiteral("Количество звеньев сигнализации"));
    QCOMPARE(shown(child<GridView>(s, "Marshrut_tabl"), 5, 2), QStringLiteral("Резервный"));
    // The routing table's long headers are not cut.
    const QFontMetrics metrics(child<GridView>(s, "Marshrut_tabl")->font());
    // The column width has to exceed the bare text width, measured in the view's own font, because
    // a cell also needs some room around its text.
    QVERIFY(child<GridView>(s, "Marshrut_tabl")->columnWidth(3) >
            metrics.horizontalAdvance(QStringLiteral("Количество звеньев сигнализации")));
    QVERIFY(p->prompts.errors.isEmpty());
    QVERIFY(p->prompts.warnings.isEmpty());

    // A second run with nothing changed shows the same tables.
    const std::vector<std::string> before = p->state.structure.Zveno_tabl.visibleRows();
    // The rows were copied before this run, so the comparison is with the old text and not with a
    // table that has changed along with it.
    child<QAction>(m, "StructureItem")->trigger();
    QCOMPARE(p->state.structure.Zveno_tabl.visibleRows(), before);
}

// Chooses the link counts without reservation, goes to the main window and comes back: leaving
// resets the choice and the table together, and returning does not bring the old choice back.
void ResultStructureTest::linkSourceFallsBackWhenLeft()
{
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    TMainForm *m = p->main();
    // clickRadio() sends mouse events to a position on the button, so the page that holds it is
    // brought to the front first.
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet4"));

    clickRadio(child<QRadioButton>(s, "UnRezRBtn"));
    QVERIFY(child<QRadioButton>(s, "UnRezRBtn")->isChecked());
    // The count is the same in both directions, (1, 2) and (2, 1), and the diagonal keeps its
    // dash, so the switch rewrites the whole table and not just one half.
    QCOMPARE(shown(child<GridView>(s, "Zveno_tabl"), 1, 2), QStringLiteral("2"));
    QCOMPARE(shown(child<GridView>(s, "Zveno_tabl"), 2, 1), QStringLiteral("2"));
    QCOMPARE(shown(child<GridView>(s, "Zveno_tabl"), 1, 1), QStringLiteral("-"));
    QCOMPARE(shown(child<GridView>(s, "Zveno_tabl"), 2, 0), QStringLiteral("АМТС-2"));

    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
    QVERIFY(child<QAction>(m, "PopupMainItem")->isChecked());
    // The reset happens on leaving, while the structure window is still open in the background,
    // and the table is already back to 7 before anyone returns to it.
    QVERIFY(child<QRadioButton>(s, "RezRBtn")->isChecked());
    QCOMPARE(shown(child<GridView>(s, "Zveno_tabl"), 1, 2), QStringLiteral("7"));

    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    QVERIFY(child<QAction>(m, "PopupStructureItem")->isChecked());
    QVERIFY(child<QRadioButton>(s, "RezRBtn")->isChecked());
    QVERIFY(!child<QRadioButton>(s, "UnRezRBtn")->isChecked());
    QCOMPARE(shown(child<GridView>(s, "Zveno_tabl"), 1, 2), QStringLiteral("7"));
    QVERIFY(p->prompts.errors.isEmpty());
}

// Another program taking the focus is not another window of this one: the selections stay
// until the user comes back to a different window of the program.
void ResultStructureTest::anotherProgramLeavesTheSelectionsAlone()
{
    // Two choices are made on different pages, one for the links and one for the optimisation,
    // because leaving the window resets both and each must survive a change to another program.
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    TMainForm *m = p->main();
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet4"));
    clickRadio(child<QRadioButton>(s, "UnRezRBtn"));
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet3"));
    clickRadio(child<QRadioButton>(s, "ZadRBtn"));
    QVERIFY(child<QPushButton>(s, "ZapisBtn")->isEnabled());

    // Setting no active window puts the application in the state it has when another program takes
    // the focus. The call is deprecated in Qt, hence the warning guards around it.
    const auto anotherProgram = [](QWidget *window) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(window);
        QT_WARNING_POP
    };
    anotherProgram(nullptr);
    QVERIFY(!s->isActiveWindow());
    QVERIFY(child<QRadioButton>(s, "UnRezRBtn")->isChecked());
    QVERIFY(child<QRadioButton>(s, "ZadRBtn")->isChecked());
    QVERIFY(child<QPushButton>(s, "ZapisBtn")->isEnabled());
    QCOMPARE(shown(child<GridView>(s, "Zveno_tabl"), 1, 2), QStringLiteral("2"));

    // Back to the same window.
    anotherProgram(s);
    QVERIFY(s->isActiveWindow());
    QVERIFY(child<QRadioButton>(s, "UnRezRBtn")->isChecked());
    QVERIFY(child<QRadioButton>(s, "ZadRBtn")->isChecked());
    QVERIFY(child<QAction>(m, "PopupStructureItem")->isChecked());

    // Away again, then back on the main window: now the structure window is left.
    anotherProgram(nullptr);
    // The loss of focus is the same as in the first round; what differs is the window that becomes
    // active next. Only now do both radio buttons fall back, ZapisBtn go grey and the links return
    // to 7, so the decision cannot be taken at the moment the focus is lost.
    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
    QVERIFY(child<QRadioButton>(s, "RezRBtn")->isChecked());
    QVERIFY(child<QRadioButton>(s, "UnZadRBtn")->isChecked());
    QVERIFY(!child<QPushButton>(s, "ZapisBtn")->isEnabled());
    QCOMPARE(shown(child<GridView>(s, "Zveno_tabl"), 1, 2), QStringLiteral("7"));
    QVERIFY(p->prompts.errors.isEmpty());
}

// Repeats the structure command from the window's own pop-up menu and expects the chosen link
// source to hold, in contrast to a trip to the main window.
void ResultStructureTest::structureFromOwnPopupKeepsLinkSource()
{
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet4"));
    clickRadio(child<QRadioButton>(s, "UnRezRBtn"));
    // The pop-up menu does not take the activation, so the computation finds UnRezRBtn selected
    // and the links follow it.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10),
                            s->mapToGlobal(QPoint(10, 10)));
    // The event goes straight to the window with both its local and its global position, so the
    // menu opens without a real right click.
    QApplication::sendEvent(s, &click);
    QTRY_VERIFY(child<QMenu>(p->main(), "PopupMenu1")->isVisible());
    QVERIFY(s->isActiveWindow());
    // Triggering the action from code does not close the menu as a user's click would, so the menu
    // is closed by hand on the next step.
    child<QAction>(p->main(), "PopupStructureItem")->trigger();
    child<QMenu>(p->main(), "PopupMenu1")->close();
    QVERIFY(child<QRadioButton>(s, "UnRezRBtn")->isChecked());
    QCOMPARE(shown(child<GridView>(s, "Zveno_tabl"), 1, 2), QStringLiteral("2"));
    // The choice affects the link table alone: the load with reservation is still computed and
    // shown as 1381 beside a link count of 2.
    QCOMPARE(shown(child<GridView>(s, "Rezerv_tabl"), 1, 2), QStringLiteral("1381"));
}

void ResultStructureTest::closing_data()
{
    QTest::addColumn<QString>("closeBy");
    QTest::addColumn<bool>("coefficientsVisible");
    QTest::newRow("button, coefficient window visible") << "button" << true;
    QTest::newRow("button, coefficient window hidden") << "button" << false;
    QTest::newRow("Escape, coefficient window visible") << "escape" << true;
    QTest::newRow("Enter, coefficient window hidden") << "enter" << false;
}

// Closes the window by button or key and checks where the menu mark goes: to the coefficient
// window if that is still visible, otherwise to the main window.
void ResultStructureTest::closing()
{
    QFETCH(QString, closeBy);
    QFETCH(bool, coefficientsVisible);
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    TMainForm *m = p->main();
    // Closing the coefficient window can move the activation, so the structure window is made
    // active again before the closing under test begins.
    if (!coefficientsVisible) {
        p->results()->close();
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
    }
    QCOMPARE(p->results()->isVisible(), coefficientsVisible);
    QVERIFY(child<QAction>(m, "PopupStructureItem")->isChecked());

    // The keys are sent to a grid and not to the window, so the test also shows that a grid with
    // the focus lets Escape and Enter through.
    if (closeBy == "button")
        QTest::mouseClick(child<QPushButton>(s, "CloseBtn"), Qt::LeftButton);
    else if (closeBy == "escape")
        QTest::keyClick(child<GridView>(s, "Nagruz_tabl"), Qt::Key_Escape);
    else
        QTest::keyClick(child<GridView>(s, "Nagruz_tabl"), Qt::Key_Return);

    QVERIFY(!s->isVisible());
    QCOMPARE(child<QAction>(m, "PopupKoefItem")->isChecked(), coefficientsVisible);
    QCOMPARE(child<QAction>(m, "PopupMainItem")->isChecked(), !coefficientsVisible);
    QVERIFY(!child<QAction>(m, "PopupStructureItem")->isChecked());
    // The tables stay for the next look.
    QCOMPARE(cellText(p->state.structure.Zveno_tabl, 1, 2), QStringLiteral("7"));
}

void ResultStructureTest::failedComputationShowsNoWindow()
{
    TMainForm *m = p->main();
    QTest::mouseClick(child<QPushButton>(m, "KoefBtn"), Qt::LeftButton);
    // An emptied channel count stops the computation, because the empty text cannot be read as a
    // number. The cell is changed in the table itself, without going through the editor.
    p->design().Emcost_tabl.setCell(2, 1, "");
    QTest::mouseClick(child<QPushButton>(m, "StructureBtn"), Qt::LeftButton);
    QCOMPARE(p->prompts.errors, QStringList{"'' is not a valid integer value"});
    QVERIFY(!p->str()->isVisible());
    // The mark moves to the structure command although its window stayed hidden, so a mark does
    // not prove that a window is open.
    QVERIFY(child<QAction>(m, "PopupStructureItem")->isChecked());

    // Mended, the command runs through and shows the window.
    p->design().Emcost_tabl.setCell(2, 1, "959");
    child<QAction>(m, "PopupStructureItem")->trigger();
    // The error list keeps growing over a test, so a size that is still 1 means the second run
    // added nothing.
    QCOMPARE(p->prompts.errors.size(), 1);
    QVERIFY(p->str()->isVisible());
    QCOMPARE(shown(child<GridView>(p->str(), "Zveno_tabl"), 1, 2), QStringLiteral("7"));
}

// The radio buttons work on the station count of the main window, which has grown since the
// computation: the new station's cells were never written.
void ResultStructureTest::linkCountsAfterTheStationCountGrew()
{
    // The sequence matters: compute for nine stations, raise the count to ten, then switch the
    // link source, which walks over ten stations with tables filled for nine.
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    child<UpDown>(p->main(), "UpDown14")->step(+1);
    QCOMPARE(child<QLineEdit>(p->main(), "Ntipestation")->text(), QStringLiteral("10"));
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    // Clears what was recorded so far, so that the comparison below covers the click alone.
    p->prompts.errors.clear();
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet4"));
    clickRadio(child<QRadioButton>(s, "UnRezRBtn"));
    QVERIFY(child<QRadioButton>(s, "UnRezRBtn")->isChecked());
    QCOMPARE(p->prompts.errors, QStringList{"'' is not a valid integer value"});
    // The stations before the failing cell have their counts without reservation.
    QCOMPARE(shown(child<GridView>(s, "Zveno_tabl"), 1, 2), QStringLiteral("2"));
}

void ResultStructureTest::failingLinkCountsShowOneRealBox()
{
    // The platform's own error box is not one of the program's windows: it takes the activation
    // for a while but does not leave this window, so the button the user chose stays selected
    // and its failure is shown once.
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    child<UpDown>(p->main(), "UpDown14")->step(+1);
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet4"));
    // Without the recording prompts the failure appears as a real QMessageBox, which is what this
    // test has to observe.
    p->state.setPrompts(nullptr);
    QStringList boxes;
    QTimer closer;
    closer.setInterval(5);
    // Polls for the box, notes its text and accepts it a little later. The property marks a box
    // already noted: with a 5 ms poll and a 20 ms delay the same box would otherwise be counted
    // several times.
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("seen").toBool())
            return;
        box->setProperty("seen", true);
        boxes << box->text();
        QTimer::singleShot(20, box, &QMessageBox::accept);
    });
    // The timer has to run before the click, since a modal box can hold the click in its own event
    // loop until it is accepted.
    closer.start();
    clickRadio(child<QRadioButton>(s, "UnRezRBtn"));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // A second box could come up after the first has closed. The closer keeps running during this
    // wait, so such a box would be noted and fail the comparison.
    QTest::qWait(100);
    closer.stop();
    QCOMPARE(boxes, QStringList{"'' is not a valid integer value"});
    QVERIFY(child<QRadioButton>(s, "UnRezRBtn")->isChecked());
    QCOMPARE(shown(child<GridView>(s, "Zveno_tabl"), 1, 2), QStringLiteral("2"));
    QVERIFY(child<QAction>(p->main(), "PopupStructureItem")->isChecked());
}

// Makes a computation fail halfway and checks that cells written before the failure are shown,
// while those after it keep their old text.
void ResultStructureTest::cellsWrittenBeforeAFailureAreShown()
{
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    GridView *loads = child<GridView>(s, "Nagruz_tabl");
    // With 959 channels the load is 230 * 959 * 0.001 = 220.57, shown as 221, so the 230 expected
    // later can come only from the new run.
    QCOMPARE(shown(loads, 1, 2), QStringLiteral("221"));
    const QString notReached = shown(loads, 1, 6);

    // МнТС-1 - АМТС-2 gets 1000 channels, 230 * 1000 * 0.001 = 230 of load; МнТС-1 - АМТС-4,
    // further on, none at all.
    TMainForm *m = p->main();
    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
    GridView *channels = child<GridView>(m, "Emcost_tabl");
    showPageOf(channels);
    // Channel cell (2, 1) feeds load cell (1, 2), and channel cell (2, 5) feeds load cell (1, 6).
    Program::typeInto(channels, 2, 1, "1000");
    clearCell(channels, 2, 5);
    // The model may announce the change by cell ranges or by a full reset, so both signals are
    // watched. The spies start just before the command and hold nothing older.
    QSignalSpy changed(loads->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(loads->model(), &QAbstractItemModel::modelReset);
    QTest::mouseClick(child<QPushButton>(m, "StructureBtn"), Qt::LeftButton);
    QCOMPARE(p->prompts.errors, QStringList{"'' is not a valid integer value"});

    QCOMPARE(shown(loads, 1, 2), QStringLiteral("230"));
    QCOMPARE(shown(loads, 1, 6), notReached);
    // The view was told, so it paints the new text.
    bool told = !reset.isEmpty();
    for (const QList<QVariant> &signal : changed) {
        // The signal carries the top left and bottom right cells of the changed range. A range
        // from row 1, column 1 to row 9, column 9 covers the cell at row 2, column 1; one that
        // spans row 6 alone does not.
        const QModelIndex from = signal.at(0).toModelIndex();
        const QModelIndex to = signal.at(1).toModelIndex();
        told = told || (from.row() <= 2 && 2 <= to.row() && from.column() <= 1 && 1 <= to.column());
    }
    QVERIFY(told);
}

// The class with Q_OBJECT is defined in this source file, so the moc file is included after it.
QTEST_MAIN(ResultStructureTest)
#include "forms_resultstructure_test.moc"
