/*
 * Tests how the distance matrix is filled, edited, resized and closed, driving the real windows.
 * Before a test, the structure is computed and the program is brought to the optimisation page.
 * Each test then passes a lambda to openDistances, which runs it while the modal window is up, and
 * looks at the stored table once that window has closed. What is typed goes through the grid, and
 * the results are read from the design's Km_tabl, so both ends of the path are covered.
 */
#include "tests/support/windowtest.h"

#include "forms/Work1.h"

#include <QLabel>

// The distance matrix window, opened from the page "Оптимизация" as the user does.
class KmTest : public WindowTest
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and again for each data row, so no row sees the
    // distances typed by another.
    void init();
    void firstOpening();
    void growingStationCountKeepsDistances();
    void typedKeys_data();
    void typedKeys();
    void letterWithTheRealWarningBox();
    void closing_data();
    void closing();
    void restoringTablesKeepsDistances();
};

void KmTest::init()
{
    // This slot takes the place of the base class's init, which therefore has to be called by
    // hand, and before p is used.
    WindowTest::init();
    // If this check fails, QtTest skips the test function, so the tests can rely on having a
    // computed structure.
    QVERIFY(p->runStructureToOptimisationPage());
}

void KmTest::firstOpening()
{
    TKmForm *k = p->km();
    QCOMPARE(k->windowTitle(), QStringLiteral("Матрица расстояний между станциями"));
    QCOMPARE(child<QLabel>(k, "Label1")->text(),
             QStringLiteral("Заполните матрицу расстояний между станциями в километрах"));
    QCOMPARE(child<GridView>(k, "Km_tabl")->toolTip(),
             QStringLiteral("Матрица расстояний между  станциями проектируемой сети"));
    QCOMPARE(child<QPushButton>(k, "CloseBtn")->text(), QStringLiteral("Все"));
    QVERIFY(child<QPushButton>(k, "CloseBtn")->isDefault());
    // Before the first opening only the distances are there.
    QCOMPARE(cellText(p->design().Km_tabl, 0, 0), QString());
    QCOMPARE(cellText(p->design().Km_tabl, 1, 1), QString());
    // The zeros reach well past the nine stations in use, so stations added later already have
    // distances.
    QCOMPARE(cellText(p->design().Km_tabl, 20, 19), QStringLiteral("0"));

    std::vector<std::string> rows;
    // A check that fails inside the lambda returns only from the lambda. The test is marked as
    // failed, but the lines after openDistances still run.
    QVERIFY(p->openDistances([&] {
        QVERIFY(k->isModal());
        QTRY_VERIFY(k->isActiveWindow());
        // Nine stations plus the heading row and the heading column give 10 by 10.
        QCOMPARE(child<GridView>(k, "Km_tabl")->model()->columnCount(), 10);
        QCOMPARE(child<GridView>(k, "Km_tabl")->model()->rowCount(), 10);
        QCOMPARE(child<GridView>(k, "Km_tabl")->columnWidth(4), 60);
        QCOMPARE(child<GridView>(k, "Km_tabl")->rowHeight(4), 18);
        QAbstractItemModel *model = child<GridView>(k, "Km_tabl")->model();
        // Model indexes are row first. Distances can be edited, while the station names in row 0
        // and column 0 cannot.
        QVERIFY(model->flags(model->index(2, 5)) & Qt::ItemIsEditable);
        QVERIFY(!(model->flags(model->index(0, 5)) & Qt::ItemIsEditable));
        QVERIFY(!(model->flags(model->index(5, 0)) & Qt::ItemIsEditable));
        // Copied while the window is up, since opening it is what fills in the names and the
        // dashes of the diagonal.
        rows = p->design().Km_tabl.visibleRows();
    }));
    QCOMPARE(
        rows,
        (std::vector<std::string>{
            "-|МнТС-1|АМТС-2|Velcom|BelSEL|АМТС-3|АМТС-4|АМТС-5|АМТС-6|АМТС-7",
            "МнТС-1|-|0|0|0|0|0|0|0|0", "АМТС-2|0|-|0|0|0|0|0|0|0", "Velcom|0|0|-|0|0|0|0|0|0",
            "BelSEL|0|0|0|-|0|0|0|0|0", "АМТС-3|0|0|0|0|-|0|0|0|0", "АМТС-4|0|0|0|0|0|-|0|0|0",
            "АМТС-5|0|0|0|0|0|0|-|0|0", "АМТС-6|0|0|0|0|0|0|0|-|0", "АМТС-7|0|0|0|0|0|0|0|0|-"}));
    // Its closing has taken the structure window's criterion back to the load.
    QVERIFY(child<QRadioButton>(p->str(), "UnZadRBtn")->isChecked());
    QVERIFY(!child<QPushButton>(p->str(), "ZapisBtn")->isEnabled());
}

void KmTest::growingStationCountKeepsDistances()
{
    TKmForm *k = p->km();
    // typeInto takes the column before the row, as cellText does: 2, 5 is column 2 of row 5, the
    // АМТС-3 line.
    QVERIFY(
        p->openDistances([&] { Program::typeInto(child<GridView>(k, "Km_tabl"), 2, 5, "120"); }));
    QCOMPARE(cellText(p->design().Km_tabl, 2, 5), QStringLiteral("120"));
    // The matrix is not kept symmetric: a distance typed one way leaves the opposite cell at 0.
    QCOMPARE(cellText(p->design().Km_tabl, 5, 2), QStringLiteral("0"));

    TMainForm *m = p->main();
    // Three steps up from nine stations make 12, hence 13 rows and columns with the headings.
    stepTimes(child<UpDown>(m, "UpDown14"), +1, 3);
    QCOMPARE(child<QLineEdit>(m, "Ntipestation")->text(), QStringLiteral("12"));

    std::vector<std::string> rows;
    QVERIFY(p->openDistances([&] {
        QCOMPARE(child<GridView>(k, "Km_tabl")->model()->columnCount(), 13);
        QCOMPARE(child<GridView>(k, "Km_tabl")->model()->rowCount(), 13);
        rows = p->design().Km_tabl.visibleRows();
    }));
    QCOMPARE(rows.size(), std::size_t(13));
    // The names of the added stations carry no hyphen, unlike those of the first nine.
    QCOMPARE(rows[0], std::string("-|МнТС-1|АМТС-2|Velcom|BelSEL|АМТС-3|АМТС-4|АМТС-5|АМТС-6|"
                                  "АМТС-7|АМТС10|АМТС11|АМТС12"));
    QCOMPARE(rows[5], std::string("АМТС-3|0|120|0|0|-|0|0|0|0|0|0|0"));
    QCOMPARE(rows[2], std::string("АМТС-2|0|-|0|0|0|0|0|0|0|0|0|0"));
    QCOMPARE(rows[10], std::string("АМТС10|0|0|0|0|0|0|0|0|0|-|0|0"));
    QCOMPARE(rows[11], std::string("АМТС11|0|0|0|0|0|0|0|0|0|0|-|0"));
    QCOMPARE(rows[12], std::string("АМТС12|0|0|0|0|0|0|0|0|0|0|0|-"));
}

// A character that is not a digit is stored as 0 in its place and gives one warning, so "3k5"
// becomes 305 and not 35.
void KmTest::typedKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("warnings");
    const QStringList digitsOnly = {"Допускается ввод только числовых значений"};
    QTest::newRow("a letter") << "x"
                              << "0" << digitsOnly;
    QTest::newRow("digits") << "250"
                            << "250" << QStringList();
    QTest::newRow("a letter among digits") << "3k5"
                                           << "305" << digitsOnly;
    QTest::newRow("a Cyrillic letter") << "7б"
                                       << "70" << digitsOnly;
}

void KmTest::typedKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, stored);
    QFETCH(QStringList, warnings);
    TKmForm *k = p->km();
    QVERIFY(p->openDistances([&] {
        GridView *view = child<GridView>(k, "Km_tabl");
        view->setFocus(Qt::MouseFocusReason);
        // Row 1, column 3 here is the cell read below as 3, 1.
        view->setCurrentIndex(view->model()->index(1, 3));
        for (QChar c : keys) {
            // The focus is looked up again for every character, because the first one opens an
            // editor in the cell and the rest must go there.
            QWidget *to = QApplication::focusWidget();
            const QString text(c);
            // The character itself travels in the text of the event. Key_X merely serves as the
            // key code for anything that is not a digit, the Cyrillic letter included.
            const Qt::Key key = c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue()) : Qt::Key_X;
            QTest::sendKeyEvent(QTest::Press, to, key, text, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, to, key, text, Qt::NoModifier);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!view->isEditing());
        // The window is still up: Enter only ended the edit.
        QVERIFY(k->isVisible());
    }));
    QCOMPARE(cellText(p->design().Km_tabl, 3, 1), stored);
    QCOMPARE(p->prompts.warnings, warnings);
    QCOMPARE(cellText(p->design().Km_tabl, 1, 3), QStringLiteral("0"));
}

// The warning box comes up over the distance window; once it is closed the edit goes on there.
void KmTest::letterWithTheRealWarningBox()
{
    // Warnings now go to the program's own windows instead of just being recorded.
    p->prompts.warningsTo = &p->state.windowPrompts();
    TKmForm *k = p->km();
    QStringList boxTexts;
    QVERIFY(p->openDistances([&] {
        // The box is modal, so the key press that raises it may not return until it is closed. The
        // timer fires from whichever event loop is running and closes the box from there.
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<TMistake *>(QApplication::activeModalWidget());
            // Until the box is up and active, a tick does nothing and the next one tries again 10
            // ms later.
            if (!box || !box->isActiveWindow())
                return;
            closer.stop();
            boxTexts << child<QLabel>(box, "Label2")->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        closer.start();
        GridView *view = child<GridView>(k, "Km_tabl");
        view->setFocus(Qt::MouseFocusReason);
        view->setCurrentIndex(view->model()->index(4, 2));
        QTest::keyClick(view, Qt::Key_1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q);
        QTRY_VERIFY(k->isActiveWindow());
        // The edit has survived the box: the 1 is still in the editor and the letter has added a
        // 0, which gives 10.
        QVERIFY(view->isEditing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!view->isEditing());
        QVERIFY(k->isVisible());
    }));
    QCOMPARE(boxTexts, QStringList{"Допускается ввод только числовых значений"});
    QCOMPARE(cellText(p->design().Km_tabl, 2, 4), QStringLiteral("10"));
    QVERIFY(!p->warningBox()->isVisible());
}

void KmTest::closing_data()
{
    QTest::addColumn<QString>("closeBy");
    QTest::newRow("button") << "button";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "close box";
}

void KmTest::closing()
{
    QFETCH(QString, closeBy);
    TKmForm *k = p->km();
    // Becomes true only if the lambda runs to its end and the window is hidden as soon as the
    // closing action returns.
    bool closedInside = false;
    QVERIFY(p->openDistances([&] {
        // With the focus on the grid and no edit open, Enter and Escape close the window. During
        // an edit, Enter would only end the edit.
        child<GridView>(k, "Km_tabl")->setFocus();
        if (closeBy == "button")
            QTest::mouseClick(child<QPushButton>(k, "CloseBtn"), Qt::LeftButton);
        else if (closeBy == "enter")
            QTest::keyClick(child<GridView>(k, "Km_tabl"), Qt::Key_Return);
        else if (closeBy == "escape")
            QTest::keyClick(child<GridView>(k, "Km_tabl"), Qt::Key_Escape);
        else
            k->windowHandle()->close();
        closedInside = !k->isVisible();
    }));
    QVERIFY(closedInside);
    QTRY_VERIFY(p->str()->isActiveWindow());
    QVERIFY(child<QAction>(p->main(), "PopupStructureItem")->isChecked());
    QVERIFY(p->prompts.warnings.isEmpty());
}

void KmTest::restoringTablesKeepsDistances()
{
    TKmForm *k = p->km();
    QVERIFY(
        p->openDistances([&] { Program::typeInto(child<GridView>(k, "Km_tabl"), 4, 2, "88"); }));
    // Restoring the tables must leave the typed 88 alone, both in the stored table and after the
    // window is opened again.
    child<QAction>(p->main(), "PopupNewItem")->trigger();
    QCOMPARE(cellText(p->design().Km_tabl, 4, 2), QStringLiteral("88"));
    std::string row2;
    QVERIFY(p->openDistances([&] { row2 = p->design().Km_tabl.visibleRows()[2]; }));
    QCOMPARE(row2, std::string("АМТС-2|0|-|0|88|0|0|0|0|0"));
}

QTEST_MAIN(KmTest)
#include "forms_km_test.moc"
