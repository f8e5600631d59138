/*
 * Drives the program's windows the way a user would, with clicks, keys and triggered actions, and
 * checks what becomes visible, enabled or checked. The fixture's p gives access to the forms, to
 * the computed tables in p->state and to the edited design. Widgets are looked up by object name,
 * so renaming one in a form breaks the test that asks for it. Messages are read back from
 * p->prompts, except in the last test, which sends warnings to the real box. The structure command
 * stays disabled until a coefficient run, so tests that need it run the coefficients beforehand.
 */
#include "tests/support/windowtest.h"

#include "forms/About.h"
#include "forms/Km.h"
#include "forms/Optimal.h"
#include "forms/Work1.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

// Start-up, the commands, the window selector of the pop-up menu and the warning box.
class CommandsTest : public WindowTest
{
    Q_OBJECT

private slots:
    void startUp();
    void coefficientsFromPopupBeforeAnyRun();
    // Qt Test calls a slot ending in _data ahead of the slot with the same stem, which then runs
    // once for each row added there.
    void coefficientCommandEntries_data();
    void coefficientCommandEntries();
    void selectorFollowsActivationAndClosing();
    void mainItemHidesBothResultsWindows();
    void restoreFromResultsWindowPopup();
    void emptiedLengthCellShowsErrorBox();
    void escapeCancelsEditBeforeItClosesTheProgram();
    void menuCommandsSeeTextStillInEditor_data();
    void menuCommandsSeeTextStillInEditor();
    void realWarningBox_data();
    void realWarningBox();
};

void CommandsTest::startUp()
{
    TMainForm *m = p->main();
    QCOMPARE(m->windowTitle(),
             QStringLiteral("Без имени[*] — Разработка междугородней сигнальной сети ОКС №7"));
    // The button, the menu item and the pop-up item are separate objects, so each is checked for
    // the disabled state that a coefficient run lifts.
    QVERIFY(!child<QPushButton>(m, "StructureBtn")->isEnabled());
    QVERIFY(!child<QAction>(m, "StructureItem")->isEnabled());
    QVERIFY(!child<QAction>(m, "PopupStructureItem")->isEnabled());
    QVERIFY(child<QAction>(m, "PopupMainItem")->isChecked());
    QVERIFY(!child<QAction>(m, "PopupKoefItem")->isChecked());
    QCOMPARE(child<PageControl>(m, "PageControl1")->currentWidget(),
             child<QWidget>(m, "TabSheet1"));
    QCOMPARE(child<PageControl>(m, "PC2")->currentWidget(), child<QWidget>(m, "TabSheet5"));
    QVERIFY(m->width() >= 612 && m->height() >= 472);
    QVERIFY(m->findChild<QMenuBar *>("MainMenu1"));
    // Every label has a name of its own.
    QStringList labels;
    for (const QLabel *label : m->findChildren<QLabel *>())
        labels << label->objectName();
    // Sorting puts equal names side by side, so comparing neighbours finds any duplicate. Two
    // labels left without a name fail too, since both give an empty string.
    labels.sort();
    for (int i = 1; i < labels.size(); ++i)
        QVERIFY2(labels[i] != labels[i - 1], qPrintable(labels[i]));

    // Only the main window is visible; the others exist, hidden, with their captions.
    const QList<std::pair<QWidget *, QString>> others = {
        {p->warningBox(), "Внимание"},
        {p->about(), "О программе . . ."},
        {p->results(), "Результат вычисления коэффициентов сигнальной нагрузки"},
        {p->str(), "Результат вычисления структуры сети ОКС №7"},
        {p->optimal(), "Результат оптимизации сети ОКС №7"},
        {p->km(), "Матрица расстояний между станциями"},
    };
    for (const auto &[window, caption] : others) {
        // A failed QVERIFY leaves the test function, so a missing window is reported here and is
        // not dereferenced on the next line.
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), caption);
        QVERIFY(!window->isVisible());
    }
    // The results window's grids are empty apart from the headers its creation wrote.
    QCOMPARE(cellText(p->state.coefficients.ResultKoef2_tabl, 0, 0),
             QStringLiteral("Тип абонентов"));
    // QString() compares equal to an empty string, so this holds whether the cell gives a null or
    // an empty text.
    QCOMPARE(cellText(p->state.coefficients.ResultKoef2_tabl, 1, 1), QString());
    QCOMPARE(cellText(p->state.coefficients.ResultLenght_tabl, 0, 1), QString());
    // Editability is asked of the model through its item flags; without ItemIsEditable a view
    // opens no editor on the cell.
    QVERIFY(!(child<GridView>(p->results(), "ResultKoef2_tabl")
                  ->model()
                  ->flags(child<GridView>(p->results(), "ResultKoef2_tabl")->model()->index(1, 1)) &
              Qt::ItemIsEditable));
}

// The pop-up item is more than a selector: triggered with nothing computed yet, it runs the
// computation, shows the results window, enables the structure command and moves the check mark.
void CommandsTest::coefficientsFromPopupBeforeAnyRun()
{
    TMainForm *m = p->main();
    child<QAction>(m, "PopupKoefItem")->trigger();
    QVERIFY(p->results()->isVisible());
    QVERIFY(child<QPushButton>(m, "StructureBtn")->isEnabled());
    QVERIFY(child<QAction>(m, "StructureItem")->isEnabled());
    QVERIFY(child<QAction>(m, "PopupStructureItem")->isEnabled());
    QVERIFY(child<QAction>(m, "PopupKoefItem")->isChecked());
    QVERIFY(!child<QAction>(m, "PopupMainItem")->isChecked());
    TResultKoefForm *r = p->results();
    // A model index takes the row before the column, while typeInto and cellText take the column
    // before the row. These three checks therefore go down column 1: 230, 393 and 401 in rows 1 to
    // 3.
    QCOMPARE(child<GridView>(r, "ResultKoef2_tabl")->model()->index(1, 1).data().toString(),
             QStringLiteral("230"));
    QCOMPARE(child<GridView>(r, "ResultKoef2_tabl")->model()->index(2, 1).data().toString(),
             QStringLiteral("393"));
    QCOMPARE(child<GridView>(r, "ResultKoef2_tabl")->model()->index(3, 1).data().toString(),
             QStringLiteral("401"));
    QCOMPARE(child<GridView>(r, "ResultLenght_tabl")->model()->index(1, 1).data().toString(),
             QStringLiteral("38"));
    QCOMPARE(child<GridView>(r, "ResultLenght_tabl")->model()->index(0, 2).data().toString(),
             QStringLiteral("ISDN абоненты"));
    QCOMPARE(child<QLineEdit>(r, "Nrc")->text(), QStringLiteral("586"));
    QCOMPARE(child<PageControl>(r, "PageControl1")->currentWidget(),
             child<QWidget>(r, "TabSheet1"));
    // An error during the run would have been collected here, so the figures above come from a run
    // without messages.
    QVERIFY(p->prompts.errors.isEmpty());
}

void CommandsTest::coefficientCommandEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("button") << "KoefBtn";
    QTest::newRow("menu item") << "KoffItem";
}

// The button and the main menu item must lead to the same state, so both data rows share one set
// of checks, with 586 in Nrc as the sign that the computation ran.
void CommandsTest::coefficientCommandEntries()
{
    QFETCH(QString, entry);
    TMainForm *m = p->main();
    // The button gets a real mouse click, which does nothing on a disabled button. The menu entry
    // is triggered directly, without opening the menu.
    if (entry == "KoefBtn")
        QTest::mouseClick(child<QPushButton>(m, "KoefBtn"), Qt::LeftButton);
    else
        child<QAction>(m, "KoffItem")->trigger();
    QVERIFY(p->results()->isVisible());
    QVERIFY(child<QPushButton>(m, "StructureBtn")->isEnabled());
    QCOMPARE(child<QLineEdit>(p->results(), "Nrc")->text(), QStringLiteral("586"));
    // The structure command then shows its window.
    QTest::mouseClick(child<QPushButton>(m, "StructureBtn"), Qt::LeftButton);
    QVERIFY(p->str()->isVisible());
    QVERIFY(child<QAction>(m, "PopupStructureItem")->isChecked());
}

// The check mark follows whichever window is active. When the results window closes, the mark goes
// to the structure window if that is visible and to the main window if not.
void CommandsTest::selectorFollowsActivationAndClosing()
{
    TMainForm *m = p->main();
    QTest::mouseClick(child<QPushButton>(m, "KoefBtn"), Qt::LeftButton);
    // The window system activates windows asynchronously, so the check mark can be relied on only
    // after this wait. The same holds for each later activation.
    QVERIFY(QTest::qWaitForWindowActive(p->results()));
    QVERIFY(child<QAction>(m, "PopupKoefItem")->isChecked());

    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
    QVERIFY(child<QAction>(m, "PopupMainItem")->isChecked());

    // Activation of the results window marks it again; closing it with the structure window
    // hidden marks the main window.
    p->results()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->results()));
    QVERIFY(child<QAction>(m, "PopupKoefItem")->isChecked());
    QTest::mouseClick(child<QPushButton>(p->results(), "CloseBtn"), Qt::LeftButton);
    QVERIFY(!p->results()->isVisible());
    QVERIFY(child<QAction>(m, "PopupMainItem")->isChecked());

    // With the structure window visible, closing marks the structure window.
    QTest::mouseClick(child<QPushButton>(m, "KoefBtn"), Qt::LeftButton);
    child<QAction>(m, "StructureItem")->trigger();
    QVERIFY(p->str()->isVisible());
    p->results()->activateWindow();
    // The structure window was opened last, so the results window is made active again before
    // Escape is sent to it.
    QVERIFY(QTest::qWaitForWindowActive(p->results()));
    QTest::keyClick(p->results(), Qt::Key_Escape);
    QVERIFY(!p->results()->isVisible());
    // All three items are checked, because the mark must have moved: one new mark with an old one
    // left standing would be wrong.
    QVERIFY(child<QAction>(m, "PopupStructureItem")->isChecked());
    QVERIFY(!child<QAction>(m, "PopupMainItem")->isChecked());
    QVERIFY(!child<QAction>(m, "PopupKoefItem")->isChecked());
}

// Choosing the main window in the selector hides the other two without clearing them, which is why
// Nrc can still be read from the hidden form afterwards.
void CommandsTest::mainItemHidesBothResultsWindows()
{
    TMainForm *m = p->main();
    QTest::mouseClick(child<QPushButton>(m, "KoefBtn"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(m, "StructureBtn"), Qt::LeftButton);
    child<QAction>(m, "PopupMainItem")->trigger();
    QVERIFY(child<QAction>(m, "PopupMainItem")->isChecked());
    QVERIFY(!p->results()->isVisible());
    QVERIFY(!p->str()->isVisible());
    QVERIFY(m->isVisible());
    // Their contents stay.
    QCOMPARE(child<QLineEdit>(p->results(), "Nrc")->text(), QStringLiteral("586"));
}

// Restoring brings back the design's initial counts but leaves computed results alone: the typed 5
// becomes 959 again, while Nrc stays 586 and the first coefficient 230.
void CommandsTest::restoreFromResultsWindowPopup()
{
    TMainForm *m = p->main();
    QTest::mouseClick(child<QPushButton>(m, "KoefBtn"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(p->results()));
    // A grid on a tab page that is not current is hidden and cannot take the keyboard focus, so
    // its page is brought up before typing.
    showPageOf(child<GridView>(m, "Emcost_tabl"));
    Program::typeInto(child<GridView>(m, "Emcost_tabl"), 2, 1, "5");
    // A right click in the results window opens the main window's pop-up menu.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10),
                            p->results()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(p->results(), &click);
    QTRY_VERIFY(child<QMenu>(m, "PopupMenu1")->isVisible());
    child<QMenu>(m, "PopupMenu1")->close();
    // The action works without its menu being open, so the menu is closed beforehand and cannot
    // hold the mouse and keyboard.
    child<QAction>(m, "PopupNewItem")->trigger();
    QCOMPARE(cellText(p->design().Emcost_tabl, 2, 1), QStringLiteral("959"));
    QCOMPARE(child<QLineEdit>(p->results(), "Nrc")->text(), QStringLiteral("586"));
    QCOMPARE(cellText(p->state.coefficients.ResultKoef2_tabl, 1, 1), QStringLiteral("230"));
}

// An empty length cell makes the conversion to an integer fail. The run then ends with one message
// and no results window, yet the three structure entries are enabled by it.
void CommandsTest::emptiedLengthCellShowsErrorBox()
{
    TMainForm *m = p->main();
    showPageOf(child<GridView>(m, "Lenght_ISUP"));
    clearCell(child<GridView>(m, "Lenght_ISUP"), 1, 1);
    QCOMPARE(cellText(p->design().Lenght_ISUP, 1, 1), QString());
    QTest::mouseClick(child<QPushButton>(m, "KoefBtn"), Qt::LeftButton);
    QCOMPARE(p->prompts.errors, QStringList{"'' is not a valid integer value"});
    QVERIFY(child<QPushButton>(m, "StructureBtn")->isEnabled());
    QVERIFY(child<QAction>(m, "StructureItem")->isEnabled());
    QVERIFY(child<QAction>(m, "PopupStructureItem")->isEnabled());
    QVERIFY(!p->results()->isVisible());

    // The program goes on: with the cell mended the command runs through.
    Program::typeInto(child<GridView>(m, "Lenght_ISUP"), 1, 1, "24");
    QTest::mouseClick(child<QPushButton>(m, "KoefBtn"), Qt::LeftButton);
    // Errors accumulate over the test, so a count still at 1 means that the second run added none.
    QCOMPARE(p->prompts.errors.size(), 1);
    QVERIFY(p->results()->isVisible());
    QCOMPARE(child<QLineEdit>(p->results(), "Nrc")->text(), QStringLiteral("586"));
}

// Escape has two meanings, depending on the focus: in an open cell editor it drops the typed text,
// elsewhere it closes the main window. The test presses it twice to pass through both.
void CommandsTest::escapeCancelsEditBeforeItClosesTheProgram()
{
    TMainForm *m = p->main();
    // The spy counts only signals sent after its creation, so it is set up before the first key.
    QSignalSpy closed(m, &TMainForm::closed);
    showPageOf(child<GridView>(m, "Emcost_tabl"));
    // The last argument false leaves the editor open with 77 in it; without it the text would be
    // committed to the cell.
    Program::typeInto(child<GridView>(m, "Emcost_tabl"), 2, 2, "77", false);
    // The key goes to the widget with the focus, here the cell editor. Sent to the main window
    // directly, it would bypass the editor.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!child<GridView>(m, "Emcost_tabl")->isEditing());
    QCOMPARE(cellText(p->design().Emcost_tabl, 2, 2), QStringLiteral("309"));
    QVERIFY(m->isVisible());
    QCOMPARE(closed.size(), 0);
    // Outside the cell editor Escape is the window's cancel button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!m->isVisible());
    QCOMPARE(closed.size(), 1);
}

void CommandsTest::menuCommandsSeeTextStillInEditor_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("coefficients from the main menu") << "KoffItem";
    QTest::newRow("coefficients from the pop-up menu") << "PopupKoefItem";
    QTest::newRow("structure from the main menu") << "StructureItem";
    QTest::newRow("restore from the main menu") << "NewItem";
}

void CommandsTest::menuCommandsSeeTextStillInEditor()
{
    QFETCH(QString, command);
    // A menu takes the focus only for a moment, so the cell editor stays open over the command;
    // what it shows is what the command works with.
    TMainForm *m = p->main();
    // The structure item is disabled before a coefficient run, and triggering a disabled action
    // does nothing, so the coefficients are computed here before the editor is opened.
    if (command == QLatin1String("StructureItem"))
        child<QAction>(m, "KoffItem")->trigger();
    // Each command is paired with a grid whose text shows in its outcome: channel counts for the
    // structure and for restoring, message lengths for the coefficients.
    GridView *view =
        command == QLatin1String("NewItem") || command == QLatin1String("StructureItem")
            ? child<GridView>(m, "Emcost_tabl")
            : child<GridView>(m, "Lenght_ISUP");
    showPageOf(view);
    const int col = view == child<GridView>(m, "Emcost_tabl") ? 2 : 1;
    Program::typeInto(view, col, 1, "1000", false);
    QVERIFY(view->isEditing());
    m->findChild<QAction *>(command)->trigger();
    // The command may have opened a window of its own. The main window must be active again for
    // focusWidget to give the cell editor and not a widget elsewhere.
    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
    QVERIFY(view->isEditing());
    // Return commits whatever the editor holds now. After a restore, an editor still showing 1000
    // would write it over the 959 just put back, and the check below would fail.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!view->isEditing());

    if (command == QLatin1String("NewItem")) {
        // The restored count replaces the typed one, in the editor as in the cell.
        QCOMPARE(cellText(p->design().Emcost_tabl, 2, 1), QStringLiteral("959"));
    } else if (command == QLatin1String("StructureItem")) {
        // 230 x 1000 channels x 0.001 for the pair of stations 1 and 2.
        QCOMPARE(cellText(p->state.structure.Nagruz_tabl, 1, 2), QStringLiteral("230"));
    } else {
        // 1000 bytes of IAM plus the 14 of MTP.
        QCOMPARE(cellText(p->state.coefficients.ResultLenght_tabl, 1, 1), QStringLiteral("1014"));
        QCOMPARE(cellText(p->design().Lenght_ISUP, 1, 1), QStringLiteral("1000"));
    }
    QVERIFY(p->prompts.errors.isEmpty());
}

void CommandsTest::realWarningBox_data()
{
    QTest::addColumn<QString>("closeBy");
    QTest::newRow("button") << "button";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("context item") << "item";
}

// Types a refused character with the real box in place and closes the box in one of four ways;
// each must return to the same open cell editor.
void CommandsTest::realWarningBox()
{
    QFETCH(QString, closeBy);
    // Must be set before typing, so that the warning reaches the program's own window and not the
    // list the tests read.
    p->prompts.warningsTo = &p->state.windowPrompts();
    TMainForm *m = p->main();
    showPageOf(child<GridView>(m, "Emcost_tabl"));

    QStringList shown;
    // The box is modal and holds up the typing call until it is closed, so the test cannot go on
    // to close it itself. The timer is started beforehand and fires inside the box's own event
    // loop.
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, this, [&] {
        // Until the box is up there may be no modal widget; qobject_cast passes a null pointer
        // through, and the next tick tries again.
        auto *box = qobject_cast<TMistake *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before the box is closed, so that a further tick cannot handle the same box
        // twice and add its texts to the list again.
        closer.stop();
        shown << box->windowTitle() << child<QLabel>(box, "Label2")->text();
        if (closeBy == "button")
            QTest::mouseClick(child<QPushButton>(box, "BitBtn1"), Qt::LeftButton);
        else if (closeBy == "enter")
            QTest::keyClick(box, Qt::Key_Return);
        else if (closeBy == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            child<QAction>(box, "CloseItem")->trigger();
    });
    closer.start();
    Program::typeInto(child<GridView>(m, "Emcost_tabl"), 2, 4, "4x", false);
    // The main window is active again and its cell editor goes on with the replaced key.
    QTRY_VERIFY(m->isActiveWindow());
    QVERIFY(child<GridView>(m, "Emcost_tabl")->isEditing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!child<GridView>(m, "Emcost_tabl")->isEditing());
    QCOMPARE(shown, (QStringList{"Внимание", "Допускается ввод только числовых значений"}));
    QVERIFY(!p->warningBox()->isVisible());
    // The 4 is accepted, the x is refused and replaced by 0, and Return commits 40.
    QCOMPARE(cellText(p->design().Emcost_tabl, 2, 4), QStringLiteral("40"));
}

// Supplies main with a QApplication and runs the slots. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(CommandsTest)
#include "forms_commands_test.moc"
