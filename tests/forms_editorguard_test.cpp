#include "tests/support/windowtest.h"

#include "forms/Diagram.h"
#include "forms/Forecast.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

// A key filter that shows a warning box hands control to whatever the user does meanwhile.
class EditorGuardTest : public WindowTest
{
    Q_OBJECT

private slots:
    void editorClosedWhileTheWarningIsUp();
    void windowGoneWhileTheWarningIsUp();
    void warningRaisedWhileTheBoxIsUp();
    void focusWidgetDeletedByAnEarlierGrid();
    void leavingCheckRunsOnceWhileItsBoxIsUp();
    void modalWindowAskedForAgainFromItsOwnLoop();
    void typedValueIsTakenWhileItsWindowIsWhole_data();
    void typedValueIsTakenWhileItsWindowIsWhole();
    void enterThenMoreBeforeTheEditorCloses_data();
    void enterThenMoreBeforeTheEditorCloses();
};

namespace {

// A window of two grids over 3 × 3 cells and a field, each grid with a leaving check.
struct TwoGrids
{
    TwoGrids()
    {
        auto *layout = new QVBoxLayout(&window);
        for (int i = 0; i < 2; ++i) {
            grids[i] = grid::TextGrid(3, 3);
            models[i] = std::make_unique<GridModel>(grids[i]);
            views[i] = new GridView(&window);
            views[i]->setObjectName(i == 0 ? "first" : "second");
            views[i]->setGridModel(models[i].get());
            layout->addWidget(views[i]);
        }
        field = new QLineEdit(&window);
        layout->addWidget(field);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    QWidget window;
    grid::TextGrid grids[2];
    std::unique_ptr<GridModel> models[2];
    GridView *views[2] = {};
    QLineEdit *field = nullptr;
};

} // namespace

// The warning of the digit filter is up while the user moves the focus elsewhere in the window:
// the cell editor stores its text and closes, and the refused key goes nowhere.
void EditorGuardTest::editorClosedWhileTheWarningIsUp()
{
    TMainForm *m = p->main();
    auto *view = child<GridView>(m, "Emcost_tabl");
    showPageOf(view);
    Program::typeInto(view, 2, 3, "7", false);
    QVERIFY(view->isEditing());
    const QPointer<QWidget> editor = QApplication::focusWidget();
    QVERIFY(editor && view->isAncestorOf(editor));
    p->prompts.onWarning = [&] {
        child<QLineEdit>(m, "Ntipestation")->setFocus(Qt::MouseFocusReason);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Only the press: the release would go to an editor that no longer exists.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(editor, &press);
    QVERIFY(!editor);
    QVERIFY(!view->isEditing());
    QCOMPARE(p->prompts.warnings,
             QStringList{QStringLiteral("Допускается ввод только числовых значений")});
    QCOMPARE(cellText(p->design().Emcost_tabl, 2, 3), QStringLiteral("7"));
}

// The window active when a warning came up (the popup of offers, say) is deleted while the box
// is up; closing the box gives the activation to no window then.
void EditorGuardTest::windowGoneWhileTheWarningIsUp()
{
    auto *popup = new QWidget;
    popup->setObjectName("popup");
    popup->show();
    QApplication::setActiveWindow(popup);
    QVERIFY(QTest::qWaitForWindowActive(popup));
    TMistake box;
    const auto seen = whileModal(&box, [&] {
        delete popup;
        QCoreApplication::processEvents();
    });
    box.showWarning(QStringLiteral("Допускается ввод только числовых значений"));
    QVERIFY(*seen);
    QVERIFY(!box.isVisible());
}

// A check run from within the box's own loop raises a warning of its own: it returns at once,
// and its text comes up in the box once the first is closed.
void EditorGuardTest::warningRaisedWhileTheBoxIsUp()
{
    TMistake box;
    auto *label = child<QLabel>(&box, "Label2");
    QStringList shown;
    bool nestedReturned = false;
    QTimer answer;
    answer.setInterval(5);
    connect(&answer, &QTimer::timeout, &box, [&] {
        if (QApplication::activeModalWidget() != &box)
            return;
        shown << label->text();
        if (shown.size() == 1) {
            box.showWarning(QStringLiteral("второе"));
            nestedReturned = true;
            QCOMPARE(label->text(), QStringLiteral("первое"));
        }
        box.accept();
    });
    answer.start();
    box.showWarning(QStringLiteral("первое"));
    answer.stop();
    QVERIFY(nestedReturned);
    QCOMPARE(shown, (QStringList{QStringLiteral("первое"), QStringLiteral("второе")}));
    QVERIFY(!box.isVisible());
}

// A grid told of a focus move whose widget an earlier receiver of the same signal has deleted
// (a closed cell editor, gone in the loop of a warning box): the grids judge by the live focus
// widget, never by the one the signal names.
void EditorGuardTest::focusWidgetDeletedByAnEarlierGrid()
{
    TwoGrids w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    auto *taker = new QLineEdit(&w.window);
    taker->show();
    int secondLeft = 0;
    w.views[1]->setExitHook([&] { ++secondLeft; });
    w.views[1]->setFocus(Qt::MouseFocusReason);
    w.views[0]->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(secondLeft, 1);
    int left = 0;
    w.views[0]->setExitHook([&] {
        ++left;
        delete taker;
        taker = nullptr;
    });
    // The focus stays in the first grid: no grid has been left, whatever the signal says.
    emit qApp->focusChanged(w.views[0], taker);
    QCoreApplication::processEvents();
    QCOMPARE(left, 0);
    QCOMPARE(secondLeft, 1);
    w.field->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(left, 1);
    QVERIFY(!taker);
}

// The leaving check shows its warning in the real box; while the box is up the focus moves in
// the window again (a handler of the box's loop): the check neither runs again inside itself
// nor shows a second box, and it runs again only when the grid is left once more.
void EditorGuardTest::leavingCheckRunsOnceWhileItsBoxIsUp()
{
    TwoGrids w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    TMistake box;
    int running = 0;
    int deepest = 0;
    int runs = 0;
    w.views[0]->setExitHook([&] {
        ++runs;
        deepest = std::max(deepest, ++running);
        QTimer moves;
        moves.setInterval(5);
        int moved = 0;
        connect(&moves, &QTimer::timeout, &box, [&] {
            if (QApplication::activeModalWidget() != &box)
                return;
            // Back into the grid and out of it again, twice, then the box is closed.
            if (moved++ < 4) {
                QApplication::setActiveWindow(&w.window);
                (moved % 2 ? static_cast<QWidget *>(w.views[0]) : w.field)
                    ->setFocus(Qt::MouseFocusReason);
            } else
                box.accept();
        });
        moves.start();
        box.showWarning(QStringLiteral("Проверка матрицы связности"));
        --running;
    });
    w.views[0]->setFocus(Qt::MouseFocusReason);
    w.field->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(runs, 1);
    QCOMPARE(running, 0);
    QCOMPARE(deepest, 1);
    w.views[0]->setFocus(Qt::MouseFocusReason);
    QTest::qWait(20);
    QCOMPARE(runs, 1);
    w.field->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(runs, 2);
}

// The distance matrix is up and its own pop-up command asks for it once more: it stays up, in
// its one loop, and closing it ends the command.
void EditorGuardTest::modalWindowAskedForAgainFromItsOwnLoop()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Recursive call")));
    TKmForm *km = p->km();
    bool again = false;
    const auto seen = whileModal(km, [&] {
        p->state.runModal(km);
        again = true;
        QVERIFY(km->isVisible());
    });
    p->state.runModal(km);
    QVERIFY(*seen);
    QVERIFY(again);
    QVERIFY(!km->isVisible());
}

void EditorGuardTest::typedValueIsTakenWhileItsWindowIsWhole_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::newRow("the picture's least load") << "picture"
                                              << "MinLoadBox";
    QTest::newRow("the forecast's growth") << "forecast"
                                           << "GrowthFixed";
    QTest::newRow("the forecast's period") << "forecast"
                                           << "Years";
}

// The program ends with a window still up and a value typed into one of its fields, not yet
// taken: the field takes it as it loses the focus, while its window is still whole (ending a
// window that is still on screen hides it only when its own part is gone already, and the
// field's handler would run on what is left of it).
void EditorGuardTest::typedValueIsTakenWhileItsWindowIsWhole()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QVERIFY(p->runStructure());
    QWidget *shown = nullptr;
    if (window == "picture") {
        QTest::mouseClick(child<QPushButton>(p->str(), "DiagramBtn"), Qt::LeftButton);
        shown = p->windows.diagramForm();
    } else {
        child<QAction>(p->main(), "ForecastItem")->trigger();
        shown = p->windows.forecastForm();
    }
    QVERIFY(shown && shown->isVisible());
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    auto *box = child<QAbstractSpinBox>(shown, field.toLatin1().constData());
    box->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), box);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("7"));
    const QByteArray whole = shown->metaObject()->className();
    QList<QByteArray> takenIn;
    connect(box, &QAbstractSpinBox::editingFinished, this,
            [&] { takenIn << box->window()->metaObject()->className(); });
    p.reset();
    QCOMPARE(takenIn, QList<QByteArray>{whole});
}

void EditorGuardTest::enterThenMoreBeforeTheEditorCloses_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("then");
    QTest::newRow("digits only, Enter") << "Emcost_tabl" << 2 << 3 << "75"
                                        << "Enter";
    QTest::newRow("every key counts, Enter") << "Sviaznost_tabl" << 3 << 1 << "4"
                                             << "Enter";
    QTest::newRow("plain, Enter") << "ISHOD_tabl" << 1 << 1 << "12"
                                  << "Enter";
    QTest::newRow("plain, Tab") << "ISHOD_tabl" << 1 << 1 << "12"
                                << "Tab";
    QTest::newRow("digits only, focus elsewhere") << "Emcost_tabl" << 2 << 3 << "75"
                                                  << "focus";
}

// More comes before the editor has handled an Enter, as when the user presses Enter twice in
// quick succession, or Enter and Tab, or clicks elsewhere: the value is taken once and Qt has
// nothing to complain about.
void EditorGuardTest::enterThenMoreBeforeTheEditorCloses()
{
    QFETCH(QString, grid);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, then);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("editor")));
    auto *view = child<GridView>(p->main(), grid.toLatin1().constData());
    showPageOf(view);
    Program::typeInto(view, col, row, typed, false);
    QVERIFY(view->isEditing());
    const QPointer<QWidget> editor = QApplication::focusWidget();
    QVERIFY(editor && view->isAncestorOf(editor));
    QTest::keyClick(editor, Qt::Key_Return);
    if (then == QLatin1String("Enter"))
        QTest::keyClick(editor, Qt::Key_Return);
    else if (then == QLatin1String("Tab"))
        QTest::keyClick(editor, Qt::Key_Tab);
    else
        child<QLineEdit>(p->main(), "Ntipestation")->setFocus(Qt::MouseFocusReason);
    // Gone once every event posted meanwhile has been handled (after Tab the next cell's
    // editor is open).
    QTRY_VERIFY(!editor);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(shown(view, col, row), typed);
    QVERIFY(p->prompts.warnings.isEmpty());
}

QTEST_MAIN(EditorGuardTest)
#include "forms_editorguard_test.moc"
