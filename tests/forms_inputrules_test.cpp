/*
 * Drives the main window with key presses, clicks and focus moves and checks what the input rules
 * leave in the widgets, in the design and in the recorded prompts. The tests reach the running
 * program through p: main() gives the form, design() the data behind it, and prompts the warnings
 * and errors raised. A grid or box is brought to the front by selecting its tab page before it is
 * used. The rule on outcome shares runs when focus leaves the grid, so those tests move the focus
 * and then process events before they look at the result.
 */
#include "tests/support/windowtest.h"

#include "io/designfile.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

// The input rules of the main window, driven through its widgets.
class InputRulesTest : public WindowTest
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot ending in _data first and then calls the slot of the same name once
    // for each row it added.
    void digitFilter_data();
    void digitFilter();
    void outcomeRuleOnLeaving_data();
    void outcomeRuleOnLeaving();
    void outcomeRuleSeesTextStillInEditor();
    void outcomeRuleStopsAtEmptyCell();
    void clearingAndSettingCheckBox6();
    void clearingCheckBox8();
    void clearedServiceCaptionLooksEnabled();
    void steppingWisdnToZeroAndBack();
    void checkBox4();
    void restoreWithServiceSwitchedOff();
    void anEditedMarkerKeepsItsDigits_data();
    void anEditedMarkerKeepsItsDigits();
};

void InputRulesTest::digitFilter_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<int>("warnings");

    // A refused character is not dropped but entered as 0, with one warning for each. In 1.5 the
    // point becomes 0, giving 105; in a7b both letters do, giving 070 and two warnings.
    QTest::newRow("1.5 into a channel count") << "Emcost_tabl" << 2 << 3 << "1.5"
                                              << "105" << 1;
    QTest::newRow("minus sign into a duration") << "DLIT_tabl" << 1 << 2 << "-"
                                                << "0" << 1;
    QTest::newRow("letters into a message length") << "Lenght_ISUP" << 2 << 1 << "a7b"
                                                   << "070" << 2;
    QTest::newRow("digits into an outcome share") << "ISHOD_tabl" << 1 << 1 << "51"
                                                  << "51" << 0;
}

void InputRulesTest::digitFilter()
{
    QFETCH(QString, grid);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, keys);
    QFETCH(QString, entered);
    QFETCH(int, warnings);
    auto *view = p->main()->findChild<GridView *>(grid);
    QVERIFY(view);
    // A widget on a hidden tab page cannot take the keyboard focus, so the page comes first.
    showPageOf(view);
    Program::typeInto(view, col, row, keys);
    QCOMPARE(cellText(view->gridModel()->grid(), col, row), entered);
    QStringList expected;
    // The warning text is the same for each refused character, so the expected list is that text
    // repeated.
    for (int i = 0; i < warnings; ++i)
        expected << "Допускается ввод только числовых значений";
    QCOMPARE(p->prompts.warnings, expected);
}

void InputRulesTest::outcomeRuleOnLeaving_data()
{
    QTest::addColumn<QStringList>("typed"); // the nine shares, column by column
    QTest::addColumn<QStringList>("atEachWarning");
    QTest::addColumn<QStringList>("after");

    // The first column adds up to 50+30+30 = 110 and is reset to 50, 25, 25. The others give
    // 75+6+19 = 100 and 87+4+9 = 100 and keep their values. The table captured at the warning
    // already holds the corrected column, so the correction comes before the message.
    QTest::newRow("fixed network sums to 110")
        << QStringList{"50", "30", "30", "75", "6", "19", "87", "4", "9"}
        << QStringList{"|ТфОП, %|GSM, %|NMT-450, %;Норма|50|75|87;Занят|25|6|4;Неответ|25|19|9"}
        << QStringList{"|ТфОП, %|GSM, %|NMT-450, %", "Норма|50|75|87", "Занят|25|6|4",
                       "Неответ|25|19|9"};
    // The sums are 3, 6 and 9, so each column is reset and warned about in turn. The three
    // captures show that a column is corrected just before its own warning, while the columns to
    // its right still hold what was typed.
    QTest::newRow("all three columns wrong")
        << QStringList{"1", "1", "1", "2", "2", "2", "3", "3", "3"}
        << QStringList{"|ТфОП, %|GSM, %|NMT-450, %;Норма|50|2|3;Занят|25|2|3;Неответ|25|2|3",
                       "|ТфОП, %|GSM, %|NMT-450, %;Норма|50|50|3;Занят|25|25|3;Неответ|25|25|3",
                       "|ТфОП, %|GSM, %|NMT-450, %;Норма|50|50|50;Занят|25|25|25;Неответ|25|25|25"}
        << QStringList{"|ТфОП, %|GSM, %|NMT-450, %", "Норма|50|50|50", "Занят|25|25|25",
                       "Неответ|25|25|25"};
}

void InputRulesTest::outcomeRuleOnLeaving()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, atEachWarning);
    QFETCH(QStringList, after);
    TMainForm *m = p->main();
    child<PageControl>(m, "PageControl1")->setCurrentWidget(child<QWidget>(m, "TabSheet4"));
    // The index runs down a column before moving to the next: i = 5 gives column 2, row 3. Focus
    // stays within the grid all along, so columns that are wrong for the moment raise no warning.
    for (int i = 0; i < 9; ++i)
        Program::typeInto(child<GridView>(m, "ISHOD_tabl"), 1 + i / 3, 1 + i % 3, typed[i]);
    QVERIFY(p->prompts.warnings.isEmpty());
    QStringList seen;
    // The hook runs while a warning is being raised and joins the visible rows with semicolons,
    // the form used in atEachWarning. Reading the grid only at the end would not show the order of
    // corrections and messages.
    p->prompts.onWarning = [&] {
        seen << QString::fromStdString([&] {
            std::string rows;
            for (const std::string &r : p->design().ISHOD_tabl.visibleRows())
                rows += (rows.empty() ? "" : ";") + r;
            return rows;
        }());
    };
    child<GridView>(m, "DLIT_tabl")->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents(); // the leaving check runs once the move is complete
    QCOMPARE(seen, atEachWarning);
    QCOMPARE(p->prompts.warnings.size(), atEachWarning.size());
    // Reading the first warning relies on each data row expecting at least one; the size check
    // above ends the test if the count differs.
    QCOMPARE(p->prompts.warnings.first(),
             QStringLiteral("Сумма по всем исходностям должна быть равна 100%"));
    QStringList rows;
    for (const std::string &r : p->design().ISHOD_tabl.visibleRows())
        rows << QString::fromStdString(r);
    QCOMPARE(rows, after);
}

void InputRulesTest::outcomeRuleSeesTextStillInEditor()
{
    TMainForm *m = p->main();
    child<PageControl>(m, "PageControl1")->setCurrentWidget(child<QWidget>(m, "TabSheet4"));
    // The last argument leaves the cell editor open, so the 7 has not been committed when the
    // focus moves to the button. The rule has to count it all the same.
    Program::typeInto(child<GridView>(m, "ISHOD_tabl"), 2, 2, "7", false);
    QVERIFY(child<GridView>(m, "ISHOD_tabl")->isEditing());
    child<QPushButton>(m, "KoefBtn")->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents(); // the leaving check runs once the move is complete
    QCOMPARE(p->prompts.warnings, QStringList{"Сумма по всем исходностям должна быть равна 100%"});
    QCOMPARE(cellText(p->design().ISHOD_tabl, 2, 2), QStringLiteral("25"));
}

void InputRulesTest::outcomeRuleStopsAtEmptyCell()
{
    TMainForm *m = p->main();
    child<PageControl>(m, "PageControl1")->setCurrentWidget(child<QWidget>(m, "TabSheet4"));
    // The first column is made wrong and the second gets an empty cell, so the rule has one
    // correction to make before it meets text it cannot convert.
    Program::typeInto(child<GridView>(m, "ISHOD_tabl"), 1, 1, "9");
    clearCell(child<GridView>(m, "ISHOD_tabl"), 2, 2);
    QCOMPARE(cellText(p->design().ISHOD_tabl, 2, 2), QString());
    child<GridView>(m, "DLIT_tabl")->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents(); // the leaving check runs once the move is complete
    QCOMPARE(p->prompts.errors, QStringList{"'' is not a valid integer value"});
    // The first column was corrected before the rule stopped; the third was not examined.
    QCOMPARE(cellText(p->design().ISHOD_tabl, 1, 1), QStringLiteral("50"));
    // The failed conversion goes to the list of errors, so the single warning comes from the first
    // column.
    QCOMPARE(p->prompts.warnings.size(), 1);
    QCOMPARE(cellText(p->design().ISHOD_tabl, 3, 1), QStringLiteral("87"));
}

void InputRulesTest::clearingAndSettingCheckBox6()
{
    TMainForm *m = p->main();
    child<PageControl>(m, "PageControl1")->setCurrentWidget(child<QWidget>(m, "TabSheet2"));
    // This refers to the live grid of the design, so the checks after each click see its current
    // cells.
    const grid::TextGrid &lengths = p->design().Lenght_ISUP;
    clickBox(child<QCheckBox>(m, "CheckBox6"));
    QVERIFY(!child<QCheckBox>(m, "CheckBox6")->isChecked());
    // Switching the service off writes the marker into both length columns of rows 8 and 9, sets
    // its two fields to 0 and disables their group. The check box itself has to stay enabled, or
    // the service could not be switched on again.
    for (auto [c, r] : {std::pair{1, 8}, {1, 9}, {2, 8}, {2, 9}})
        QCOMPARE(cellText(lengths, c, r), QStringLiteral("Отключено"));
    QCOMPARE(child<QLineEdit>(m, "Winf")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>(m, "Winr")->text(), QStringLiteral("0"));
    QVERIFY(!child<QGroupBox>(m, "GroupBox2")->isEnabled());
    QVERIFY(!child<UpDown>(m, "UpDown9")->isEnabled());
    QVERIFY(child<QCheckBox>(m, "CheckBox6")->isEnabled());

    clickBox(child<QCheckBox>(m, "CheckBox6"));
    for (auto [c, r] : {std::pair{1, 8}, {1, 9}, {2, 8}, {2, 9}})
        QCOMPARE(cellText(lengths, c, r), QStringLiteral("4"));
    QCOMPARE(child<QLineEdit>(m, "Winf")->text(), QStringLiteral("3"));
    QCOMPARE(child<QLineEdit>(m, "Winr")->text(), QStringLiteral("2"));
    QVERIFY(child<QGroupBox>(m, "GroupBox2")->isEnabled());
    // The value must reach the design as well as the edit field, since the two are stored
    // separately.
    QCOMPARE(p->design().fields.Winf, std::string("3"));
}

void InputRulesTest::clearingCheckBox8()
{
    TMainForm *m = p->main();
    child<PageControl>(m, "PageControl1")->setCurrentWidget(child<QWidget>(m, "TabSheet2"));
    clickBox(child<QCheckBox>(m, "CheckBox8"));
    // The two columns get different markers here, unlike the cells CheckBox6 controls.
    QCOMPARE(cellText(p->design().Lenght_ISUP, 1, 11), QStringLiteral("Не поддерживается"));
    QCOMPARE(cellText(p->design().Lenght_ISUP, 2, 11), QStringLiteral("Отключено"));
    QCOMPARE(child<QLineEdit>(m, "Wcon")->text(), QStringLiteral("0"));
    QVERIFY(!child<QGroupBox>(m, "GroupBox4")->isEnabled());
    // The neighbouring group stays enabled, which shows that the switch acts on its own group.
    QVERIFY(child<QGroupBox>(m, "GroupBox3")->isEnabled());
}

void InputRulesTest::steppingWisdnToZeroAndBack()
{
    TMainForm *m = p->main();
    clickBox(child<QCheckBox>(m, "CheckBox2"));
    QVERIFY(child<QLineEdit>(m, "Wuser")->isEnabled());
    // Wuser is raised to 3 first, so that its later fall to 0 can be seen.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(child<UpDown>(m, "UpDown5")->upButton(), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(m, "Wuser")->text(), QStringLiteral("3"));

    child<QLineEdit>(m, "Wisdn")->setFocus();
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(child<QLineEdit>(m, "Wisdn"), Qt::Key_Down);
    QCOMPARE(child<QLineEdit>(m, "Wisdn")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>(m, "Wuser")->text(), QStringLiteral("0"));
    QCOMPARE(p->design().fields.Wuser, std::string("0"));
    // With Wisdn at 0 the check box is locked but stays checked, and the Wuser field stays
    // enabled; only the value is taken back to 0.
    QVERIFY(!child<QCheckBox>(m, "CheckBox2")->isEnabled());
    QVERIFY(child<QCheckBox>(m, "CheckBox2")->isChecked());
    QVERIFY(child<QLineEdit>(m, "Wuser")->isEnabled());

    // At the limit the arrow control does nothing.
    QTest::keyClick(child<QLineEdit>(m, "Wisdn"), Qt::Key_Down);
    QCOMPARE(child<QLineEdit>(m, "Wisdn")->text(), QStringLiteral("0"));

    QTest::mouseClick(child<UpDown>(m, "UpDown4")->upButton(), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(m, "Wisdn")->text(), QStringLiteral("1"));
    QCOMPARE(p->design().fields.Wisdn, std::string("1"));
    QVERIFY(child<QCheckBox>(m, "CheckBox2")->isEnabled());
    // Raising Wisdn from 0 unlocks the check box but does not bring back the earlier 3.
    QCOMPARE(child<QLineEdit>(m, "Wuser")->text(), QStringLiteral("0"));
}

void InputRulesTest::checkBox4()
{
    TMainForm *m = p->main();
    // The first click fixes Kdobav at 1 and locks the field; the second puts 1.5 there and opens
    // it for editing again.
    clickBox(child<QCheckBox>(m, "CheckBox4"));
    QCOMPARE(child<QLineEdit>(m, "Kdobav")->text(), QStringLiteral("1"));
    QVERIFY(!child<QLineEdit>(m, "Kdobav")->isEnabled());
    clickBox(child<QCheckBox>(m, "CheckBox4"));
    QCOMPARE(child<QLineEdit>(m, "Kdobav")->text(), QStringLiteral("1.5"));
    QVERIFY(child<QLineEdit>(m, "Kdobav")->isEnabled());
}

void InputRulesTest::restoreWithServiceSwitchedOff()
{
    TMainForm *m = p->main();
    child<PageControl>(m, "PageControl1")->setCurrentWidget(child<QWidget>(m, "TabSheet2"));
    clickBox(child<QCheckBox>(m, "CheckBox5"));
    QCOMPARE(cellText(p->design().Lenght_ISUP, 2, 6), QStringLiteral("Отключено"));
    // This edit has nothing to do with the service, so it shows that NewItem restores the other
    // tables too.
    Program::typeInto(child<GridView>(m, "Emcost_tabl"), 2, 1, "7");
    child<QAction>(m, "NewItem")->trigger();
    QCOMPARE(cellText(p->design().Lenght_ISUP, 2, 6), QStringLiteral("3"));
    QCOMPARE(cellText(p->design().Lenght_ISUP, 2, 7), QStringLiteral("3"));
    QCOMPARE(cellText(p->design().Emcost_tabl, 2, 1), QStringLiteral("959"));
    // The model takes row before column, so index(1, 2) is the cell the design calls (2, 1).
    // Checking it shows that the view follows the restored data.
    QCOMPARE(child<GridView>(m, "Emcost_tabl")->model()->index(1, 2).data().toString(),
             QStringLiteral("959"));
    // NewItem puts the lengths back to 3 but leaves the switch as the user set it: the box stays
    // cleared, its group disabled and its two fields at 0.
    QVERIFY(!child<QCheckBox>(m, "CheckBox5")->isChecked());
    QVERIFY(!child<QGroupBox>(m, "GroupBox1")->isEnabled());
    QCOMPARE(child<QLineEdit>(m, "Wsus")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>(m, "Wres")->text(), QStringLiteral("0"));
}

void InputRulesTest::anEditedMarkerKeepsItsDigits_data()
{
    // The CPG length of ordinary subscribers reads "Отключено" once CheckBox7 is cleared; the
    // cell editor opened on it with F2 starts from that text.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("kept");
    // The editor ends up with the marker followed by 5, and keeping only the digits leaves 5. With
    // the cursor at the start, 1 and 2 come before the marker and give 12.
    QTest::newRow("a length typed after the marker") << QList<int>{Qt::Key_End, Qt::Key_5} << "5";
    QTest::newRow("a length typed before it")
        << QList<int>{Qt::Key_Home, Qt::Key_1, Qt::Key_2} << "12";
    // A marker short of one letter is no longer a marker and holds no digits, so the cell ends up
    // empty.
    QTest::newRow("a letter of it deleted") << QList<int>{Qt::Key_Backspace} << "";
    // The End key only moves the cursor. The text is still a whole marker, so it is kept although
    // it has no digits.
    QTest::newRow("the marker left whole") << QList<int>{Qt::Key_End} << "Отключено";
}

void InputRulesTest::anEditedMarkerKeepsItsDigits()
{
    // A cell of a grid of numbers holds digits or a marker the program writes there, as a
    // design file does: what an edit leaves of a marker keeps only its digits, so that the
    // design saved reads back.
    QFETCH(QList<int>, keys);
    QFETCH(QString, kept);
    TMainForm *m = p->main();
    showPageOf(child<QCheckBox>(m, "CheckBox7"));
    clickBox(child<QCheckBox>(m, "CheckBox7"));
    QCOMPARE(cellText(p->design().Lenght_ISUP, 1, 12), QStringLiteral("Отключено"));
    auto *view = child<GridView>(m, "Lenght_ISUP");
    showPageOf(view);
    view->setFocus(Qt::MouseFocusReason);
    // Row comes first here too: row 12, column 1 is the cell read as (1, 12) in the design.
    view->setCurrentIndex(view->model()->index(12, 1));
    QTest::keyClick(view, Qt::Key_F2);
    // F2 moves the focus from the grid to the cell editor, so the keys go to whichever widget has
    // the focus.
    for (int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The editor may close only after further events have run, so this waits for it before the
    // cell is read.
    QTRY_VERIFY(!view->isEditing());
    QCOMPARE(cellText(p->design().Lenght_ISUP, 1, 12), kept);
    QCOMPARE(shown(view, 1, 12), kept);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("edited.json"));
    QCOMPARE(io::saveDesign(p->design(), path), QString());
    // Loading into a separate design makes the last comparison read what the file holds, not the
    // edited state in memory.
    compute::Design again;
    QCOMPARE(io::loadDesign(path, again), QString());
    QCOMPARE(cellText(again.Lenght_ISUP, 1, 12), kept);
}

void InputRulesTest::clearedServiceCaptionLooksEnabled()
{
    // The caption belongs to the switch, which stays usable; only the fields below are disabled.
    TMainForm *m = p->main();
    auto *group = child<QGroupBox>(m, "GroupBox2");
    auto *field = child<QLineEdit>(m, "Winf");
    showPageOf(group);
    QTRY_VERIFY(group->isVisible());
    // QGroupBox keeps its own option setup protected, so the option is filled by hand. The style
    // then tells where it draws the caption, which limits the picture to that area.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect caption = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, group);
    // A caption area of almost no width would make the picture comparison below pass without
    // showing anything.
    QVERIFY(caption.width() > 20);
    const QImage before = group->grab(caption).toImage();
    const QImage fieldBefore = field->grab().toImage();
    clickBox(child<QCheckBox>(m, "CheckBox6"));
    QVERIFY(!group->isEnabled());
    QCOMPARE(group->grab(caption).toImage(), before);
    // The field must look different once disabled. This shows that the style draws the disabled
    // state visibly, so the unchanged caption is a real result and not a missing repaint.
    QVERIFY(field->grab().toImage() != fieldBefore);
}

// The test class is declared in this source file, so its moc output has to be included here, after
// the class, for the signals and slots code to be built.
QTEST_MAIN(InputRulesTest)
#include "forms_inputrules_test.moc"
