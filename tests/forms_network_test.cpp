/*
 * Drives the network pages of the main window with simulated clicks and keys, then compares the
 * design's grids, the views' models and the recorded warnings. The tests expect the program p to
 * start with nine stations. p->design() gives the stored text, while a view's model gives what the
 * user sees. cellText takes the column first and the row second, whereas the model's index() takes
 * the row first, so one cell appears with its two numbers swapped.
 */
#include "tests/support/windowtest.h"

#include <QLineEdit>
#include <QToolButton>

// The station count, the station list and the two matrices on the main window.
class NetworkTest : public WindowTest
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first and then runs its partner once for each row
    // added there; the two names have to match.
    void stepResetsWithOldCountThenChangesWithNew_data();
    void stepResetsWithOldCountThenChangesWithNew();
    void stepKeepsIndexStillBeingTyped();
    void typingResetsReservation_data();
    void typingResetsReservation();
    void leavingGridRunsItsCheckOnce_data();
    void leavingGridRunsItsCheckOnce();
    void symmetryButtons_data();
    void symmetryButtons();
    void autoFillButton();
};

void NetworkTest::stepResetsWithOldCountThenChangesWithNew_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("count");
    // One header row plus one row for each pair of stations: 10 * 9 / 2 + 1 = 46, and 8 * 7 / 2 +
    // 1 = 29.
    QTest::addColumn<int>("emcostRows");
    QTest::addColumn<QString>("lastHeader");

    QTest::newRow("up from 9") << true << "10" << 46 << "АМТС10";
    QTest::newRow("down from 9") << false << "8" << 29 << "АМТС-6";
}

// One click must reset the matrices at the old size and then resize the views. After a step down
// to 8 the cells at station 10 still show the reset, which a reset with the new count would not
// have reached.
void NetworkTest::stepResetsWithOldCountThenChangesWithNew()
{
    QFETCH(bool, up);
    QFETCH(QString, count);
    QFETCH(int, emcostRows);
    QFETCH(QString, lastHeader);
    TMainForm *m = p->main();
    // A reference, so the comparisons after the click read the design as the click left it.
    const compute::Design &d = p->design();
    QTest::mouseClick(up ? child<UpDown>(m, "UpDown14")->upButton()
                         : child<UpDown>(m, "UpDown14")->downButton(),
                      Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(m, "Ntipestation")->text(), count);
    const int n = count.toInt();

    // The reset ran with the old count 9: stations 1..10, and no further.
    QCOMPARE(cellText(d.Rez_tabl, 10, 1), QStringLiteral("Не задано"));
    QCOMPARE(cellText(d.Rez_tabl, 1, 10), QStringLiteral("Не задано"));
    QCOMPARE(cellText(d.Rez_tabl, 11, 1), QStringLiteral("не требуется"));
    QCOMPARE(cellText(d.Rez_tabl, 10, 10), QStringLiteral("не требуется"));
    QCOMPARE(cellText(d.Sviaznost_tabl, 4, 3), QStringLiteral("прямой"));
    // The connectivity reset marks the diagonal cell of station 10 as well, while the reservation
    // matrix keeps "не требуется" in the same place.
    QCOMPARE(cellText(d.Sviaznost_tabl, 10, 10), QStringLiteral("-"));
    QCOMPARE(cellText(d.Emcost_tabl, 2, 1), QStringLiteral("0"));

    // Then the change ran with the new count.
    QCOMPARE(child<GridView>(m, "TipeStation_tabl")->model()->rowCount(), n + 1);
    // Row 0 and column 0 carry the station indexes, so n stations need n + 1 rows and columns.
    QCOMPARE(child<GridView>(m, "Sviaznost_tabl")->model()->columnCount(), n + 1);
    QCOMPARE(child<GridView>(m, "Rez_tabl")->model()->rowCount(), n + 1);
    QCOMPARE(child<GridView>(m, "Emcost_tabl")->model()->rowCount(), emcostRows);
    QCOMPARE(child<GridView>(m, "Sviaznost_tabl")->model()->index(0, n).data().toString(),
             lastHeader);
    QCOMPARE(child<GridView>(m, "Rez_tabl")->model()->index(n, 0).data().toString(), lastHeader);
    QVERIFY(p->prompts.warnings.isEmpty());
}

void NetworkTest::stepKeepsIndexStillBeingTyped()
{
    // The arrow buttons take no focus, so the cell editor is still open when the count steps.
    TMainForm *m = p->main();
    const compute::Design &d = p->design();
    // The last argument leaves the editor open; the other calls here omit it and the text is
    // committed at once.
    Program::typeInto(child<GridView>(m, "TipeStation_tabl"), 0, 2, "Xyz", false);
    QVERIFY(child<GridView>(m, "TipeStation_tabl")->isEditing());
    QTest::mouseClick(child<UpDown>(m, "UpDown14")->upButton(), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(m, "Ntipestation")->text(), QStringLiteral("10"));
    QCOMPARE(cellText(d.TipeStation_tabl, 0, 2), QStringLiteral("Xyz"));
    QCOMPARE(child<GridView>(m, "TipeStation_tabl")->model()->index(2, 0).data().toString(),
             QStringLiteral("Xyz"));
    // The index of station 2 is repeated in the headers of both matrices and in the first pair of
    // Emcost_tabl. All of them must show the text taken from the open editor, not the index it
    // replaces.
    QCOMPARE(cellText(d.Sviaznost_tabl, 0, 2), QStringLiteral("Xyz"));
    QCOMPARE(cellText(d.Rez_tabl, 2, 0), QStringLiteral("Xyz"));
    QCOMPARE(cellText(d.Emcost_tabl, 1, 1), QStringLiteral("Xyz"));
    QVERIFY(p->prompts.warnings.isEmpty());
}

void NetworkTest::typingResetsReservation_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("resets");

    QTest::newRow("letter in the connectivity matrix")
        << "Sviaznost_tabl" << int(Qt::Key_X) << true;
    QTest::newRow("backspace in the connectivity matrix")
        << "Sviaznost_tabl" << int(Qt::Key_Backspace) << true;
    // Return counts as typing although it enters no character; Down and Delete, further below,
    // must leave the reservation matrix alone.
    QTest::newRow("enter in the connectivity matrix")
        << "Sviaznost_tabl" << int(Qt::Key_Return) << true;
    QTest::newRow("arrow in the connectivity matrix")
        << "Sviaznost_tabl" << int(Qt::Key_Down) << false;
    QTest::newRow("delete in the connectivity matrix")
        << "Sviaznost_tabl" << int(Qt::Key_Delete) << false;
    QTest::newRow("letter in the station list") << "TipeStation_tabl" << int(Qt::Key_X) << true;
}

void NetworkTest::typingResetsReservation()
{
    QFETCH(QString, grid);
    QFETCH(int, key);
    QFETCH(bool, resets);
    auto *view = p->main()->findChild<GridView *>(grid);
    QVERIFY(view);
    // A widget on a hidden page cannot take the focus, so its page has to come to the front before
    // the key is sent.
    showPageOf(view);
    view->setFocus(Qt::MouseFocusReason);
    view->setCurrentIndex(view->model()->index(5, 2));
    QTest::keyClick(view, Qt::Key(key));
    const compute::Design &d = p->design();
    // Without a reset the cells keep the transits of the starting design.
    const QString expected = resets ? QStringLiteral("Не задано") : QStringLiteral("АМТС-3");
    QCOMPARE(cellText(d.Rez_tabl, 1, 2), expected);
    QCOMPARE(cellText(d.Rez_tabl, 9, 8),
             resets ? QStringLiteral("Не задано") : QStringLiteral("АМТС-2"));
    // The diagonal and the cells beyond station 9 read the same with or without a reset, so these
    // two checks hold for each row.
    QCOMPARE(cellText(d.Rez_tabl, 4, 4), QStringLiteral("-"));
    QCOMPARE(cellText(d.Rez_tabl, 10, 1), QStringLiteral("не требуется"));
    if (key == Qt::Key_X) {
        // The letter opened an editor that now has the focus, so Return goes to it and not to the
        // view. The comparison is retried until the commit has reached the grid.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(cellText(view->gridModel()->grid(), 2, 5), QStringLiteral("x"));
    }
}

void NetworkTest::leavingGridRunsItsCheckOnce_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("warning");

    // "gsm" is refused although GSM is a valid type, because case matters; the cell falls back to
    // "АМТС".
    QTest::newRow("station list with a type in lower case")
        << "TipeStation_tabl" << 2 << 3 << "gsm"
        << "АМТС"
        << "Допускается ввод только четырех возможных типов станций: МнТС, АМТС,GSM и NMT-450";
    // The replacement keeps its question marks: "?прямой?" is not the same text as a plain
    // "прямой".
    QTest::newRow("connectivity matrix with an unknown transit")
        << "Sviaznost_tabl" << 2 << 5 << "x"
        << "?прямой?"
        << "Необходимо ввести существующий индекс транзитного узла";
    QTest::newRow("reservation matrix with a wrong diagonal")
        << "Rez_tabl" << 4 << 4 << "x"
        << "-"
        << "Не допускается связь узла с самим собой";
}

void NetworkTest::leavingGridRunsItsCheckOnce()
{
    QFETCH(QString, grid);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(QString, warning);
    auto *view = p->main()->findChild<GridView *>(grid);
    QVERIFY(view);
    showPageOf(view);
    Program::typeInto(view, col, row, typed);
    // The raw text is stored without complaint; the check waits until the focus leaves the grid.
    QCOMPARE(cellText(view->gridModel()->grid(), col, row), typed);
    QVERIFY(p->prompts.warnings.isEmpty());
    child<QPushButton>(p->main(), "KoefBtn")->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents(); // the leaving check runs once the move is complete
    // Comparing the whole list also catches a check that ran twice.
    QCOMPARE(p->prompts.warnings, QStringList{warning});
    QCOMPARE(cellText(view->gridModel()->grid(), col, row), after);
    QCOMPARE(view->model()->index(row, col).data().toString(), after);
    // Coming back and leaving again without a change checks again and finds nothing.
    view->setFocus(Qt::MouseFocusReason);
    child<QPushButton>(p->main(), "KoefBtn")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(p->prompts.warnings.size(), 1);
}

void NetworkTest::symmetryButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("below"); // the cell [5, 6], below the diagonal
    QTest::newRow("connectivity") << "Sim1Btn"
                                  << "Sviaznost_tabl"
                                  << "прямой";
    QTest::newRow("reservation") << "SimBtn"
                                 << "Rez_tabl"
                                 << "АМТС-2";
}

void NetworkTest::symmetryButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, grid);
    QFETCH(QString, below);
    auto *view = p->main()->findChild<GridView *>(grid);
    grid::TextGrid &g = view->gridModel()->grid();
    // Writing to the grid directly bypasses the editor and its checks. The cell is above the
    // diagonal (column 6, row 5), and the button must overwrite it from its mirror at column 5,
    // row 6.
    g.setCell(6, 5, "МнТС-1");
    showPageOf(view);
    QTest::mouseClick(p->main()->findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(cellText(g, 6, 5), below);
    // The lower cell is the source of the copy and must come through unchanged.
    QCOMPARE(cellText(g, 5, 6), below);
    QVERIFY(p->prompts.warnings.isEmpty());
}

void NetworkTest::autoFillButton()
{
    grid::TextGrid &rez = p->design().Rez_tabl;
    // Both mirrored cells get the same wrong transit, so the pair is symmetric and only the
    // transit itself is at fault.
    rez.setCell(1, 3, "АМТС-7");
    rez.setCell(3, 1, "АМТС-7");
    showPageOf(child<QPushButton>(p->main(), "RezTablBtn"));
    QTest::mouseClick(child<QPushButton>(p->main(), "RezTablBtn"), Qt::LeftButton);
    QCOMPARE(cellText(rez, 1, 3), QStringLiteral("АМТС-2"));
    QCOMPARE(cellText(rez, 3, 1), QStringLiteral("АМТС-2"));
    // Two wrong cells, but one warning: the pair is reported once.
    QCOMPARE(p->prompts.warnings, QStringList{"Неверно указан транзитный узел"});
}

QTEST_MAIN(NetworkTest)
#include "forms_network_test.moc"
