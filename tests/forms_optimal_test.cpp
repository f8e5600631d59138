/*
 * Drives the threshold and criterion page of the structure results window, and the modal window
 * with the optimised matrices that it opens. A typical test runs the structure calculation,
 * selects TabSheet3, registers a callback with whileModal and then presses OptimalBtn. The
 * callback works while the modal window is up, and the press returns once that window has closed,
 * so the callback must be registered beforehand. Values seen in the window are usually copied to
 * locals and compared afterwards, and *seen tells whether the window came up at all.
 */
#include "tests/support/windowtest.h"

#include <QClipboard>
#include <QContextMenuEvent>

#include <QLabel>

// The page "Оптимизация" of the structure results window and the optimisation results window.
class OptimalTest : public WindowTest
{
    Q_OBJECT

private slots:
    void pageAtStart();
    void minRaisedAboveMax();
    void minLoweredLetsMaxBelowTen();
    void thresholdLinks_data();
    void thresholdLinks();
    void thresholdsOfAnOpenedDesign();
    void criterionSwitchesZapisBtn();
    void resultsWindowLayout();
    void optimisationOnDefaultDesign_data();
    void optimisationOnDefaultDesign();
    void delayCriterionReachesTheOptimisation();
    void enterOnOptimalBtnRunsIt();
    void closingTheResultsWindow_data();
    void closingTheResultsWindow();
    void failedOptimisationShowsNoWindow();
    void windowsOpenAboveIt_data();
    void windowsOpenAboveIt();
    void gridsHaveTheGridCommands();
    void optimisationSeesTextStillInEditor();
};

// Looks at the page before any structure is calculated, so the values here are the starting point
// that the step counts in the tests below are worked out from.
void OptimalTest::pageAtStart()
{
    TResultStrForm *s = p->str();
    // A threshold is in units of 0.01 Erl, and its link field is that value divided by 20 and
    // rounded up: 10 gives 1 link, 60 gives 3.
    QCOMPARE(child<QLineEdit>(s, "Min")->text(), QStringLiteral("10"));
    QCOMPARE(child<QLineEdit>(s, "MinLink")->text(), QStringLiteral("1"));
    QCOMPARE(child<QLineEdit>(s, "Max")->text(), QStringLiteral("60"));
    QCOMPARE(child<QLineEdit>(s, "MaxLink")->text(), QStringLiteral("3"));
    for (QLineEdit *edit : {child<QLineEdit>(s, "Min"), child<QLineEdit>(s, "MinLink"),
                            child<QLineEdit>(s, "Max"), child<QLineEdit>(s, "MaxLink")})
        QVERIFY(edit->isReadOnly());
    QCOMPARE(child<QLineEdit>(s, "Min")->toolTip(), QStringLiteral("Нижний порог оптимизации"));
    QCOMPARE(child<QLineEdit>(s, "MinLink")->toolTip(), QStringLiteral("Нижний порог оптимизации"));
    QCOMPARE(child<QLineEdit>(s, "Max")->toolTip(), QStringLiteral("Верхний порог оптимизации"));
    QCOMPARE(child<QLineEdit>(s, "MaxLink")->toolTip(),
             QStringLiteral("Верхний порог оптимизации"));
    QCOMPARE(child<UpDown>(s, "UpDown1")->min(), 1);
    QCOMPARE(child<UpDown>(s, "UpDown1")->max(), 320);
    // The lower limit of Max is 10 because Min is 10 now; it moves with Min, as the tests below
    // show. The upper limit of 320 is the same for both.
    QCOMPARE(child<UpDown>(s, "UpDown2")->min(), 10);
    QCOMPARE(child<UpDown>(s, "UpDown2")->max(), 320);
    QCOMPARE(child<QLabel>(s, "Label4")->text(),
             QStringLiteral("Минимально допустимая сингнальная нагрузка на направление:"));
    QCOMPARE(child<QLabel>(s, "Label5")->text(),
             QStringLiteral("Максимально допустимая оптимизируемая сигнальная нагрузка:"));
    for (QLabel *unit : {child<QLabel>(s, "Label6"), child<QLabel>(s, "Label7")})
        QCOMPARE(unit->text(), QStringLiteral("0.01 Эрл"));
    for (QLabel *unit : {child<QLabel>(s, "Label8"), child<QLabel>(s, "Label9")})
        QCOMPARE(unit->text(), QStringLiteral("Линков"));
    QCOMPARE(child<QLabel>(s, "Label10")->text(),
             QStringLiteral("Оптимизировать по минимуму задержки распостранения сигнальной "
                            "информации (требует заполнения матрицы расстояний между станциями)"));
    QCOMPARE(child<QLabel>(s, "Label11")->text(),
             QStringLiteral("Не использовать критерий минимума задержки "
                            "распостранения сигнальной информации"));
    // The captions of the two radio buttons are in Label10 and Label11, so the buttons have no
    // text of their own.
    QVERIFY(child<QRadioButton>(s, "ZadRBtn")->text().isEmpty());
    QVERIFY(child<QRadioButton>(s, "UnZadRBtn")->text().isEmpty());
    QVERIFY(!child<QRadioButton>(s, "ZadRBtn")->isChecked());
    QVERIFY(child<QRadioButton>(s, "UnZadRBtn")->isChecked());
    QCOMPARE(child<QPushButton>(s, "ZapisBtn")->text(),
             QStringLiteral("Заполнить матрицу расстояний"));
    QCOMPARE(child<QPushButton>(s, "ZapisBtn")->toolTip(),
             QStringLiteral("Перейти к заполнению матрицы расстояний между станциями"));
    // The distances matter to the delay criterion alone, and that one is not selected at the
    // start.
    QVERIFY(!child<QPushButton>(s, "ZapisBtn")->isEnabled());
    QCOMPARE(child<QPushButton>(s, "OptimalBtn")->text(),
             QStringLiteral("Показать результат оптимизации"));
    QCOMPARE(child<QPushButton>(s, "OptimalBtn")->toolTip(),
             QStringLiteral("Показать результаты оптимизирования сети ОКС №7"));
    QVERIFY(!child<QPushButton>(s, "OptimalBtn")->icon().isNull());

    // OptimalBtn spans the page under both groups.
    s->show();
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet3"));
    // Widths and positions are compared next, and they are settled only after the window has been
    // laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(s));
    QCOMPARE(child<QPushButton>(s, "OptimalBtn")->width(),
             child<QGroupBox>(s, "GroupBox1")->width());
    // QRect's bottom() is the last pixel row inside the rectangle, so a strictly greater y means
    // the button starts below the group without overlapping it.
    QVERIFY(child<QPushButton>(s, "OptimalBtn")->y() >
            child<QGroupBox>(s, "GroupBox2")->geometry().bottom());
    QVERIFY(child<QGroupBox>(s, "GroupBox2")->y() >
            child<QGroupBox>(s, "GroupBox1")->geometry().bottom());
}

// Min may not exceed Max, and the conflict is settled by moving Max, not by stopping Min.
void OptimalTest::minRaisedAboveMax()
{
    TResultStrForm *s = p->str();
    // 10 + 51 = 61, one above the Max of 60, so Max is pulled up to 61 and both link fields go
    // from 60 / 20 = 3 or less to 4.
    stepTimes(child<UpDown>(s, "UpDown1"), +1, 51);
    QCOMPARE(child<QLineEdit>(s, "Min")->text(), QStringLiteral("61"));
    QCOMPARE(child<QLineEdit>(s, "MinLink")->text(), QStringLiteral("4"));
    QCOMPARE(child<QLineEdit>(s, "Max")->text(), QStringLiteral("61"));
    QCOMPARE(child<QLineEdit>(s, "MaxLink")->text(), QStringLiteral("4"));
    // The design keeps the thresholds as text, and each step must reach it as well as the field on
    // the page.
    QCOMPARE(p->design().fields.Min, std::string("61"));
    QCOMPARE(p->design().fields.Max, std::string("61"));
    // Max cannot go below Min now; Min going down leaves Max where it is.
    stepTimes(child<UpDown>(s, "UpDown2"), -1, 1);
    QCOMPARE(child<QLineEdit>(s, "Max")->text(), QStringLiteral("61"));
    // 61 - 2 = 59, which is back within 3 links, while Max at 61 still needs 4.
    stepTimes(child<UpDown>(s, "UpDown1"), -1, 2);
    QCOMPARE(child<QLineEdit>(s, "Min")->text(), QStringLiteral("59"));
    QCOMPARE(child<QLineEdit>(s, "MinLink")->text(), QStringLiteral("3"));
    QCOMPARE(child<QLineEdit>(s, "Max")->text(), QStringLiteral("61"));
    QCOMPARE(child<QLineEdit>(s, "MaxLink")->text(), QStringLiteral("4"));
    QCOMPARE(p->design().fields.Min, std::string("59"));
    QVERIFY(p->prompts.errors.isEmpty());
}

// The lower limit of Max is the current Min, so lowering Min below its starting 10 opens values
// for Max that were out of reach before.
void OptimalTest::minLoweredLetsMaxBelowTen()
{
    TResultStrForm *s = p->str();
    stepTimes(child<UpDown>(s, "UpDown1"), -1, 5);
    QCOMPARE(child<QLineEdit>(s, "Min")->text(), QStringLiteral("5"));
    QCOMPARE(child<QLineEdit>(s, "MinLink")->text(), QStringLiteral("1"));
    QCOMPARE(child<QLineEdit>(s, "Max")->text(), QStringLiteral("60"));
    // Sixty steps down from 60 would end at 0; Max stops at 5 after 55 of them.
    stepTimes(child<UpDown>(s, "UpDown2"), -1, 60);
    QCOMPARE(child<QLineEdit>(s, "Max")->text(), QStringLiteral("5"));
    QCOMPARE(child<QLineEdit>(s, "MaxLink")->text(), QStringLiteral("1"));
    QCOMPARE(p->design().fields.Max, std::string("5"));
    // The keyboard's arrows step the field as well, down to Min and no further; Min stops at 1.
    child<QLineEdit>(s, "Max")->setFocus();
    QTest::keyClick(child<QLineEdit>(s, "Max"), Qt::Key_Down);
    QCOMPARE(child<QLineEdit>(s, "Max")->text(), QStringLiteral("5"));
    // Four of the ten steps take Min from 5 to 1 and the rest have no effect. Max is free again,
    // so the next key press moves it from 5 to 4.
    stepTimes(child<UpDown>(s, "UpDown1"), -1, 10);
    QCOMPARE(child<QLineEdit>(s, "Min")->text(), QStringLiteral("1"));
    QTest::keyClick(child<QLineEdit>(s, "Max"), Qt::Key_Down);
    QCOMPARE(child<QLineEdit>(s, "Max")->text(), QStringLiteral("4"));
    QCOMPARE(p->design().fields.Max, std::string("4"));
}

void OptimalTest::thresholdLinks_data()
{
    QTest::addColumn<QString>("field");
    // A signed number of steps, counted from the starting values: 10 for Min and 60 for Max.
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("links");
    QTest::newRow("Min 20") << "Min" << 10 << "20"
                            << "1";
    // 20 still fits into one link and 21 is the first value that needs a second, so these two rows
    // pin the rounding.
    QTest::newRow("Min 21") << "Min" << 11 << "21"
                            << "2";
    QTest::newRow("Min 1") << "Min" << -9 << "1"
                           << "1";
    // 10 + 320 would be 330; the arrows stop at 320, and 320 / 20 = 16 links.
    QTest::newRow("Min stops at 320") << "Min" << 320 << "320"
                                      << "16";
    QTest::newRow("Max 320") << "Max" << 260 << "320"
                             << "16";
    QTest::newRow("Max stops at 320") << "Max" << 300 << "320"
                                      << "16";
    // 60 - 20 = 40 is exactly 2 links, while 60 - 19 = 41 in the next row already takes 3.
    QTest::newRow("Max 40") << "Max" << -20 << "40"
                            << "2";
    QTest::newRow("Max 41") << "Max" << -19 << "41"
                            << "3";
}

void OptimalTest::thresholdLinks()
{
    QFETCH(QString, field);
    QFETCH(int, steps);
    QFETCH(QString, value);
    QFETCH(QString, links);
    TResultStrForm *s = p->str();
    const bool min = field == "Min";
    // The helper takes the direction and the number of steps separately, so the sign is split from
    // the count.
    stepTimes(min ? child<UpDown>(s, "UpDown1") : child<UpDown>(s, "UpDown2"), steps > 0 ? +1 : -1,
              std::abs(steps));
    QCOMPARE((min ? child<QLineEdit>(s, "Min") : child<QLineEdit>(s, "Max"))->text(), value);
    QCOMPARE((min ? child<QLineEdit>(s, "MinLink") : child<QLineEdit>(s, "MaxLink"))->text(),
             links);
}

// Changes the design behind the page's back and then announces it as opened. The page must take
// its fields, link counts and limits from the design.
void OptimalTest::thresholdsOfAnOpenedDesign()
{
    TResultStrForm *s = p->str();
    p->design().fields.Min = "30";
    p->design().fields.Max = "200";
    // Signals are public members in Qt, so a test can emit one on the window's behalf without
    // opening a file.
    emit p->main()->designOpened();
    QCOMPARE(child<QLineEdit>(s, "Min")->text(), QStringLiteral("30"));
    QCOMPARE(child<QLineEdit>(s, "MinLink")->text(), QStringLiteral("2"));
    QCOMPARE(child<QLineEdit>(s, "Max")->text(), QStringLiteral("200"));
    QCOMPARE(child<QLineEdit>(s, "MaxLink")->text(), QStringLiteral("10"));
    // The limit has to follow the loaded Min as well; with the old limit of 10, Max could be
    // stepped below Min.
    QCOMPARE(child<UpDown>(s, "UpDown2")->min(), 30);
    // Filling the controls must not write other values back into the design, such as the former 10
    // and 60.
    QCOMPARE(p->design().fields.Min, std::string("30"));
    QCOMPARE(p->design().fields.Max, std::string("200"));
}

void OptimalTest::criterionSwitchesZapisBtn()
{
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet3"));
    clickRadio(child<QRadioButton>(s, "ZadRBtn"));
    QVERIFY(child<QRadioButton>(s, "ZadRBtn")->isChecked());
    QVERIFY(!child<QRadioButton>(s, "UnZadRBtn")->isChecked());
    QVERIFY(child<QPushButton>(s, "ZapisBtn")->isEnabled());
    clickRadio(child<QRadioButton>(s, "UnZadRBtn"));
    QVERIFY(!child<QPushButton>(s, "ZapisBtn")->isEnabled());
    clickRadio(child<QRadioButton>(s, "ZadRBtn"));
    QVERIFY(child<QPushButton>(s, "ZapisBtn")->isEnabled());

    // The distance window opens modally; closing it leaves the load criterion selected.
    auto seen = whileModal(p->km(), [this] {
        // These checks run inside the modal loop, while the click below has not yet returned.
        QVERIFY(p->km()->isModal());
        QVERIFY(!p->str()->isActiveWindow());
    });
    QTest::mouseClick(child<QPushButton>(s, "ZapisBtn"), Qt::LeftButton);
    // If the window had not come up, the checks in the callback would not have run and nothing
    // else would report it.
    QVERIFY(*seen);
    QVERIFY(!p->km()->isVisible());
    QVERIFY(child<QRadioButton>(s, "UnZadRBtn")->isChecked());
    QVERIFY(!child<QRadioButton>(s, "ZadRBtn")->isChecked());
    QVERIFY(!child<QPushButton>(s, "ZapisBtn")->isEnabled());
    // The thresholds stay.
    QCOMPARE(child<QLineEdit>(s, "Min")->text(), QStringLiteral("10"));
    QCOMPARE(child<QLineEdit>(s, "Max")->text(), QStringLiteral("60"));
}

// Checks the results window without running an optimisation, so the sizes and menu seen here are
// those it is built with.
void OptimalTest::resultsWindowLayout()
{
    TOptimalForm *o = p->optimal();
    QCOMPARE(o->windowTitle(), QStringLiteral("Результат оптимизации сети ОКС №7"));
    // Each with its mnemonic.
    const QStringList captions = {"Матрица &связности", "Мат&рица резервирования",
                                  "Сиг&нальная нагрузка",
                                  "&Оптимальное количество звеньев сигнализации"};
    // The names do not follow the order of the pages: TabSheet4 comes third and TabSheet3 last.
    // Comparing pointers ties each caption to its own sheet.
    const QList<QWidget *> sheets = {child<QWidget>(o, "TabSheet1"), child<QWidget>(o, "TabSheet2"),
                                     child<QWidget>(o, "TabSheet4"),
                                     child<QWidget>(o, "TabSheet3")};
    QCOMPARE(child<PageControl>(o, "PageControl1")->count(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(child<PageControl>(o, "PageControl1")->tabText(i), captions[i]);
        QCOMPARE(child<PageControl>(o, "PageControl1")->widget(i), sheets[i]);
    }
    QCOMPARE(child<PageControl>(o, "PageControl1")->currentWidget(),
             child<QWidget>(o, "TabSheet1"));
    QCOMPARE(child<QLabel>(o, "Label23")->text(),
             QStringLiteral("Транзитные пункты сигнализации (при наличии):"));
    QCOMPARE(child<QLabel>(o, "Label24")->text(),
             QStringLiteral("Транзитные пункты сигнализации для "
                            "резервирования прямых маршрутов:"));
    QCOMPARE(child<QLabel>(o, "Label1")->text(),
             QStringLiteral("Сигнальная нагрузка между пунктами "
                            "сигнализации   Y *10^3, Эрл"));
    QCOMPARE(child<QLabel>(o, "Label3")->text(),
             QStringLiteral("Количество звеньев сигнализации, необходимых для "
                            "построения сети ОКС №7:"));
    QCOMPARE(child<GridView>(o, "OpSviaz_tabl")->toolTip(),
             QStringLiteral("Транзитные пункты сигнализации между "
                            "пунктами не имеющими сигнальное "
                            "отношение"));
    QCOMPARE(child<GridView>(o, "OpRez_tabl")->toolTip(),
             QStringLiteral("Транзитные пункты сигнализации для "
                            "организации путей второго выбора"));
    QCOMPARE(child<GridView>(o, "OpNagruz_tabl")->toolTip(),
             QStringLiteral("Сигнальная нагрузка между пунктами "
                            "сигнализации после проведения "
                            "оптимизации"));
    QCOMPARE(child<GridView>(o, "OpZveno_tabl")->toolTip(),
             QStringLiteral("Оптимальное количество каналов "
                            "сигнализации между пунктами "
                            "сигнализации"));
    for (GridView *view :
         {child<GridView>(o, "OpSviaz_tabl"), child<GridView>(o, "OpRez_tabl"),
          child<GridView>(o, "OpNagruz_tabl"), child<GridView>(o, "OpZveno_tabl")}) {
        // Nine stations plus the header row and the header column.
        QCOMPARE(view->model()->columnCount(), 10);
        QCOMPARE(view->model()->rowCount(), 10);
        QCOMPARE(view->columnWidth(3), 60);
        QCOMPARE(view->rowHeight(3), 18);
        // The results are for reading only. This is also why the grid's popup offers no paste
        // command.
        QVERIFY(!(view->model()->flags(view->model()->index(2, 2)) & Qt::ItemIsEditable));
    }
    QCOMPARE(child<QPushButton>(o, "CloseBtn")->text(), QStringLiteral("Выход"));
    QCOMPARE(child<QPushButton>(o, "CloseBtn")->toolTip(), QStringLiteral("Закончить"));
    // As the default button it also answers Enter pressed in a grid, which the "Enter" row of the
    // closing test relies on.
    QVERIFY(child<QPushButton>(o, "CloseBtn")->isDefault());
    // QCOMPARE is a macro, so a braced list with commas needs parentheses of its own. The
    // comparison covers the order too, and shows that the grid's commands are not in the menu
    // before it pops up.
    QCOMPARE(child<QMenu>(o, "PopupMenu1")->actions(),
             (QList<QAction *>{child<QAction>(o, "DiagramItem"), child<QAction>(o, "ItuCheckItem"),
                               child<QAction>(o, "LinkSetsItem"), child<QAction>(o, "ForecastItem"),
                               child<QAction>(o, "ManualItem"), child<QAction>(o, "N1"),
                               child<QAction>(o, "CloseItem")}));
    QCOMPARE(child<QAction>(o, "CloseItem")->text(), QStringLiteral("&Закрыть"));
    // The window is modal, so shortcuts of the windows behind it do not work while it is up; it
    // needs these on its own actions.
    QCOMPARE(child<QAction>(o, "DiagramItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    QCOMPARE(child<QAction>(o, "ItuCheckItem")->shortcut(), QKeySequence(Qt::Key_F8));
    QCOMPARE(child<QAction>(o, "ManualItem")->shortcut(), QKeySequence(QKeySequence::HelpContents));
}

void OptimalTest::optimisationOnDefaultDesign_data()
{
    QTest::addColumn<bool>("withReservation");
    QTest::newRow("with reservation") << true;
    QTest::newRow("without reservation") << false;
}

void OptimalTest::optimisationOnDefaultDesign()
{
    QFETCH(bool, withReservation);
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    TOptimalForm *o = p->optimal();
    // The choice made on TabSheet4 decides which link loads the optimisation starts from, so it
    // has to be made before OptimalBtn is clicked.
    if (!withReservation) {
        child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet4"));
        clickRadio(child<QRadioButton>(s, "UnRezRBtn"));
    }
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet3"));

    QStringList cells;
    auto seen = whileModal(o, [&] {
        // The order matters: the first five texts belong to the relations 1-6 and 1-8, the last
        // four to 1-4. The case without reservation compares from index 5 on.
        cells << shown(child<GridView>(o, "OpNagruz_tabl"), 1, 6)
              << shown(child<GridView>(o, "OpZveno_tabl"), 1, 6)
              << shown(child<GridView>(o, "OpSviaz_tabl"), 1, 6)
              << shown(child<GridView>(o, "OpSviaz_tabl"), 1, 8)
              << shown(child<GridView>(o, "OpRez_tabl"), 1, 8)
              << shown(child<GridView>(o, "OpSviaz_tabl"), 1, 4)
              << shown(child<GridView>(o, "OpRez_tabl"), 1, 4)
              << shown(child<GridView>(o, "OpNagruz_tabl"), 1, 4)
              << shown(child<GridView>(o, "OpZveno_tabl"), 1, 4);
        QCOMPARE(child<GridView>(o, "OpNagruz_tabl")->model()->rowCount(), 10);
        QCOMPARE(child<GridView>(o, "OpZveno_tabl")->model()->columnCount(), 10);
        // Column 0 holds the station indexes, so row 9 must name the last station.
        QCOMPARE(shown(child<GridView>(o, "OpZveno_tabl"), 0, 9), QStringLiteral("АМТС-7"));
        QVERIFY(o->isModal());
    });
    QTest::mouseClick(child<QPushButton>(s, "OptimalBtn"), Qt::LeftButton);
    QVERIFY(*seen);
    // With reservation, 1-8 moves to a route through АМТС-4, while 1-4 stays direct with a load of
    // 84 on 1 link. Without it, 1-4 is moved itself, and a moved relation shows "-" for both load
    // and links because it has no link set of its own.
    if (withReservation)
        QCOMPARE(cells, (QStringList{"245", "2", "прямой(изм.)", "АМТС-4", "не требуется", "прямой",
                                     "АМТС-2", "84", "1"}));
    else
        // The first move takes 1–4 (24) through station 2.
        QCOMPARE(cells.mid(5), (QStringList{"АМТС-2", "не требуется", "-", "-"}));
    QVERIFY(p->prompts.errors.isEmpty());
    // Leaving the window for the results brought the link counts back to reservation.
    QVERIFY(child<QRadioButton>(s, "RezRBtn")->isChecked());
    QCOMPARE(shown(child<GridView>(s, "Zveno_tabl"), 1, 2), QStringLiteral("7"));
    // The inputs are not touched.
    QCOMPARE(cellText(p->design().Sviaznost_tabl, 1, 8), QStringLiteral("прямой"));
    // The results window showed 1-8 as moved to a transit, yet in the inputs it is still direct
    // and still has its load of 82.
    QCOMPARE(cellText(p->state.structure.Rezerv_tabl, 1, 8), QStringLiteral("82"));
}

// Tells the two criteria apart by their outcome: the same design gives another transit for the
// same relation.
void OptimalTest::delayCriterionReachesTheOptimisation()
{
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet3"));
    clickRadio(child<QRadioButton>(s, "ZadRBtn"));
    // With every distance 0 the first transit with two plain direct legs wins: station 1 for
    // the lightest relation 8-9, where the load criterion takes station 6.
    QString transit;
    auto seen = whileModal(p->optimal(), [&] {
        // Read while the window is up and compared after the click, where a failed comparison ends
        // the test function itself and not merely the callback.
        transit = shown(child<GridView>(p->optimal(), "OpSviaz_tabl"), 8, 9);
    });
    QTest::mouseClick(child<QPushButton>(s, "OptimalBtn"), Qt::LeftButton);
    QVERIFY(*seen);
    QCOMPARE(transit, QStringLiteral("МнТС-1"));
    // Closing the window puts the criterion back to load, so a second optimisation by delay needs
    // the radio button clicked again.
    QVERIFY(child<QRadioButton>(s, "UnZadRBtn")->isChecked());
    QVERIFY(p->prompts.errors.isEmpty());
}

// The structure window has a default button too, so Enter must go to the focused OptimalBtn
// instead.
void OptimalTest::enterOnOptimalBtnRunsIt()
{
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet3"));
    child<QPushButton>(s, "OptimalBtn")->setFocus();
    // An empty callback is enough here: what counts is that the window opened, and it is closed
    // again once the callback has run.
    auto seen = whileModal(p->optimal(), [] {});
    QTest::keyClick(child<QPushButton>(s, "OptimalBtn"), Qt::Key_Return);
    QVERIFY(*seen);
    // The default button was not pressed: the window is still there.
    QVERIFY(s->isVisible());
}

void OptimalTest::windowsOpenAboveIt_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("window");
    QTest::newRow("Ctrl+D, the picture") << QKeySequence(Qt::CTRL | Qt::Key_D) << "DiagramForm";
    QTest::newRow("F8, the check by E.733") << QKeySequence(Qt::Key_F8) << "ItuCheckForm";
    QTest::newRow("F9, the link-set summary") << QKeySequence(Qt::Key_F9) << "LinkSetsForm";
    QTest::newRow("Shift+F9, the forecast")
        << QKeySequence(Qt::SHIFT | Qt::Key_F9) << "ForecastForm";
    // The platform decides which keys HelpContents stands for, so the test uses the standard key
    // and not a fixed F1.
    QTest::newRow("F1, the manual") << QKeySequence(QKeySequence::HelpContents) << "ManualForm";
}

// Each key must work twice: inside the modal window, where the new window has to be usable above
// it, and later from the main window, where no trace of that parent may remain.
void OptimalTest::windowsOpenAboveIt()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, window);
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    TOptimalForm *o = p->optimal();
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet3"));

    // Looks the window up by name each time and counts it only while visible; null means that it
    // is not up.
    const auto opened = [&]() -> QWidget * {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == window && w->isVisible())
                return w;
        return nullptr;
    };
    // A QPointer turns null if the window is deleted, so the check after the modal window has
    // closed detects that instead of reading a dead pointer.
    QPointer<QWidget> shown;
    QWidget *parentWhileUp = nullptr;
    auto seen = whileModal(o, [&] {
        QTest::keySequence(child<GridView>(o, "OpZveno_tabl"), key);
        // The window may need some turns of the event loop to appear, hence the retry.
        QTRY_VERIFY(opened());
        shown = opened();
        // A child of the modal window is not blocked by it, and stays above it.
        parentWhileUp = shown->parentWidget();
        // A widget can have a parent and still be a top-level window; both are needed here.
        QVERIFY(shown->isWindow());
        // The optimisation window is still the modal one, so the window opened above it is not
        // modal itself.
        QCOMPARE(QApplication::activeModalWidget(), o);
    });
    QTest::mouseClick(child<QPushButton>(s, "OptimalBtn"), Qt::LeftButton);
    QVERIFY(*seen);
    QCOMPARE(parentWhileUp, o);
    // Once the optimisation window is closed, the window stays up, a window of its own again.
    QVERIFY(shown);
    QVERIFY(!o->isVisible());
    QVERIFY(shown->isVisible());
    // Were it still a child, it would share the fate of the optimisation window and be deleted
    // along with it.
    QCOMPARE(shown->parentWidget(), nullptr);

    // Opened again from the main window, it is not the optimisation window's.
    shown->close();
    p->main()->activateWindow();
    // Shortcuts are matched against the active window, so the key may be sent only after the main
    // window has been activated.
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
    QTest::keySequence(p->main(), key);
    QTRY_VERIFY(opened());
    QCOMPARE(opened()->parentWidget(), nullptr);
}

// The popup of the results window is put together from the grid's commands and the window's own
// items; the test checks that list and then one of the commands.
void OptimalTest::gridsHaveTheGridCommands()
{
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    TOptimalForm *o = p->optimal();
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet3"));
    QStringList items;
    QString copied;
    auto seen = whileModal(o, [&] {
        // The load grid is on the third page, which has to be in front for a click at a point of
        // the grid.
        child<PageControl>(o, "PageControl1")->setCurrentWidget(child<QWidget>(o, "TabSheet4"));
        GridView *view = child<GridView>(o, "OpNagruz_tabl");
        QWidget *cells = view->viewport();
        // A context menu event carries the position in the widget and on the screen. It goes to
        // the viewport because that is the part of a scroll area that gets the mouse events.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20),
                                cells->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(cells, &click);
        QMenu *popup = child<QMenu>(o, "PopupMenu1");
        QTRY_VERIFY(popup->isVisible());
        for (QAction *a : popup->actions())
            if (a->isVisible() && a->isEnabled())
                items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QAction *copyTable = child<QAction>(view, "GridCopyTableItem");
        popup->close();
        copyTable->trigger();
        // Sections 0 to 1 between line breaks are the first two lines: the header row and the row
        // of station 1. Tabs separate the cells.
        copied = QApplication::clipboard()->text().section(QLatin1Char('\n'), 0, 1);
    });
    QTest::mouseClick(child<QPushButton>(s, "OptimalBtn"), Qt::LeftButton);
    QVERIFY(*seen);
    // The grid's commands first (a paste only where the grid can be edited), then the window's.
    QCOMPARE(items, (QStringList{"Копировать", "Копировать таблицу", "Выделить все",
                                 "Экспорт в CSV…", "-", "&Схема сети", "Пров&ерка сети по E.733",
                                 "Сводка по п&учкам", "Про&гноз на период планирования",
                                 "&Руководство пользователя", "-", "&Закрыть"}));
    // The optimised loads of the built-in design, with reservation, as the batch runner gives them.
    QCOMPARE(copied,
             QStringLiteral("\tМнТС-1\tАМТС-2\tVelcom\tBelSEL\tАМТС-3\tАМТС-4\tАМТС-5\t"
                            "АМТС-6\tАМТС-7\nМнТС-1\t-\t1381\t327\t84\t428\t245\t120\t-\t177"));
}

// Each name picks a branch in the test; any name it does not know would fall through to the close
// box.
void OptimalTest::closingTheResultsWindow_data()
{
    QTest::addColumn<QString>("closeBy");
    QTest::newRow("button") << "button";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("context item") << "item";
    QTest::newRow("close box") << "close box";
}

// Whatever way the window is closed, the user must be back in the structure window, and the next
// opening must find the page chosen last.
void OptimalTest::closingTheResultsWindow()
{
    QFETCH(QString, closeBy);
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    TOptimalForm *o = p->optimal();
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet3"));

    bool closedInside = false;
    auto seen = whileModal(o, [&] {
        // Puts the load grid in front so that it can take the keys, and leaves a page other than
        // the first one selected for the check at the end.
        child<PageControl>(o, "PageControl1")->setCurrentWidget(child<QWidget>(o, "TabSheet4"));
        if (closeBy == "button") {
            QTest::mouseClick(child<QPushButton>(o, "CloseBtn"), Qt::LeftButton);
        } else if (closeBy == "enter") {
            child<GridView>(o, "OpNagruz_tabl")->setFocus();
            // The key goes to the grid, not to the button, so it closes the window only if the
            // grid lets Enter through to the default button.
            QTest::keyClick(child<GridView>(o, "OpNagruz_tabl"), Qt::Key_Return);
        } else if (closeBy == "escape") {
            QTest::keyClick(child<GridView>(o, "OpNagruz_tabl"), Qt::Key_Escape);
        } else if (closeBy == "item") {
            QWidget *page = child<GridView>(o, "OpNagruz_tabl")->viewport();
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20),
                                    page->mapToGlobal(QPoint(20, 20)));
            QApplication::sendEvent(page, &click);
            QTRY_VERIFY(child<QMenu>(o, "PopupMenu1")->isVisible());
            // The results window has a menu of its own, not the main window's.
            QVERIFY(!child<QMenu>(p->main(), "PopupMenu1")->isVisible());
            // The popup is closed first and the action triggered directly, so the test does not
            // depend on where the item is drawn.
            child<QMenu>(o, "PopupMenu1")->close();
            child<QAction>(o, "CloseItem")->trigger();
        } else {
            // Closing the native window handle takes the route of the title bar's close box, not
            // that of a button or an action.
            o->windowHandle()->close();
        }
        // Noted inside the callback, since afterwards the window is closed in any case and it
        // would no longer show whether this way of closing had worked.
        closedInside = !o->isVisible();
    });
    QTest::mouseClick(child<QPushButton>(s, "OptimalBtn"), Qt::LeftButton);
    QVERIFY(*seen);
    QVERIFY(closedInside);
    QVERIFY(!o->isVisible());
    QVERIFY(s->isVisible());
    // Activation comes back through the event loop, so it is waited for and not read once.
    QTRY_VERIFY(s->isActiveWindow());
    QVERIFY(child<QAction>(p->main(), "PopupStructureItem")->isChecked());

    // Shown again, it keeps the page the user chose last and the results.
    QString page;
    auto again = whileModal(o, [&] {
        page = child<PageControl>(o, "PageControl1")
                   ->tabText(child<PageControl>(o, "PageControl1")->currentIndex());
    });
    // The second run opens the same window object, which is why its page control can remember the
    // page.
    QTest::mouseClick(child<QPushButton>(s, "OptimalBtn"), Qt::LeftButton);
    QVERIFY(*again);
    QCOMPARE(page, QStringLiteral("Сиг&нальная нагрузка"));
    // The window is hidden by now, but its grids keep their texts until the next optimisation.
    QCOMPARE(shown(child<GridView>(o, "OpNagruz_tabl"), 1, 6), QStringLiteral("245"));
}

// When the optimisation fails on its input, the user gets one message and the results window stays
// away.
void OptimalTest::failedOptimisationShowsNoWindow()
{
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    TMainForm *m = p->main();
    // One more station than the structure was computed for: its load cells are empty.
    child<UpDown>(m, "UpDown14")->step(+1);
    // Confirms that the count really went from 9 to 10; the structure results are still those for
    // 9 stations.
    QCOMPARE(child<QLineEdit>(m, "Ntipestation")->text(), QStringLiteral("10"));
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    // Drops whatever was recorded up to here, so that the comparison below sees only the error
    // caused by the click.
    p->prompts.errors.clear();
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet3"));
    auto seen = whileModal(p->optimal(), [] {});
    QTest::mouseClick(child<QPushButton>(s, "OptimalBtn"), Qt::LeftButton);
    // The callback must not have run: this is the one test that expects the modal window not to
    // come up.
    QVERIFY(!*seen);
    // The empty load cell of the tenth station is read as a number, and the failed conversion
    // names the empty text in its message.
    QCOMPARE(p->prompts.errors, QStringList{"'' is not a valid integer value"});
    QVERIFY(!p->optimal()->isVisible());
}

QTEST_MAIN(OptimalTest)
// The optimisation copies the main window's connectivity matrix, also a cell whose editor is
// still open there when the user turns to the structure window.
void OptimalTest::optimisationSeesTextStillInEditor()
{
    QVERIFY(p->runStructure());
    TMainForm *m = p->main();
    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
    showPageOf(child<GridView>(m, "Sviaznost_tabl"));
    // The text goes into the cell of relation 1-9 with the editor left open, so the design has not
    // received it by the usual commit.
    Program::typeInto(child<GridView>(m, "Sviaznost_tabl"), 1, 9, "X", false);
    QVERIFY(child<GridView>(m, "Sviaznost_tabl")->isEditing());

    TResultStrForm *s = p->str();
    // Another window becomes active while the editor is open; this switch must not lose the text.
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet3"));
    TOptimalForm *o = p->optimal();
    QString copied;
    auto seen = whileModal(o, [&] { copied = shown(child<GridView>(o, "OpSviaz_tabl"), 1, 9); });
    QTest::mouseClick(child<QPushButton>(s, "OptimalBtn"), Qt::LeftButton);
    QVERIFY(*seen);
    QCOMPARE(copied, QStringLiteral("X"));
    // The text has also reached the design itself, so the optimisation and the main window work
    // from the same matrix.
    QCOMPARE(cellText(p->design().Sviaznost_tabl, 1, 9), QStringLiteral("X"));
}

#include "forms_optimal_test.moc"
