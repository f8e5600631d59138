/*
 * Types a first key into cells of the main window's grids and checks the QCompleter that the cell
 * editor then carries: its full list, the offers left for the typed prefix, and what choosing one
 * does. Each test goes through startTyping, which opens the edit and hands back the completer or
 * null. The popup may appear later than the key, so the tests wait for it before they read the
 * shown offers or send it keys.
 */
#include "tests/support/windowtest.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QStringListModel>

// The offers shown while a cell is typed, and the key rules they leave in force.
class CompleterTest : public WindowTest
{
    Q_OBJECT

private slots:
    void offersPerGrid_data();
    void offersPerGrid();
    void keysAndChosenOfferPassTheKeyHook();
    void cellsWithoutVocabularyOfferNothing();

private:
    QCompleter *startTyping(const char *grid, int col, int row, char key);
};

namespace {

// Reads completionModel(), which holds just the matches for the current prefix; allOffers reads
// the unfiltered source model instead.
QStringList shownOffers(QCompleter *completer)
{
    QStringList offers;
    QAbstractItemModel *model = completer->completionModel();
    for (int r = 0; r < model->rowCount(); ++r)
        offers << model->index(r, 0).data().toString();
    return offers;
}

QStringList allOffers(QCompleter *completer)
{
    return qobject_cast<QStringListModel *>(completer->model())->stringList();
}

} // namespace

QCompleter *CompleterTest::startTyping(const char *grid, int col, int row, char key)
{
    GridView *view = child<GridView>(p->main(), grid);
    showPageOf(view);
    if (!QTest::qWaitFor([view] { return view->isVisible(); }))
        return nullptr;
    // The last argument, false, leaves the editor open with the key in it, so the focus widget
    // below is that editor.
    Program::typeInto(view, col, row, QString(QLatin1Char(key)), false);
    QWidget *editor = QApplication::focusWidget();
    if (!view->isEditing() || !editor)
        return nullptr;
    // Null here means an open editor without a child named Completer, the case
    // cellsWithoutVocabularyOfferNothing expects.
    return editor->findChild<QCompleter *>("Completer");
}

void CompleterTest::offersPerGrid_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("all");
    const QStringList stations = {"МнТС-1", "АМТС-2", "Velcom", "BelSEL", "АМТС-3",
                                  "АМТС-4", "АМТС-5", "АМТС-6", "АМТС-7"};
    QTest::newRow("station types") << "TipeStation_tabl" << 2 << "g" << QStringList{"GSM"}
                                   << QStringList{"АМТС", "МнТС", "GSM", "NMT-450"};
    QTest::newRow("connectivity") << "Sviaznost_tabl" << 2 << "V" << QStringList{"Velcom"}
                                  << QStringList{"прямой", "-"} + stations;
    // A lower-case b finds BelSEL, so matching ignores case. The order counts too: the extra entry
    // stands last here, while the connectivity list puts its two first.
    QTest::newRow("reservation") << "Rez_tabl" << 3 << "b" << QStringList{"BelSEL"}
                                 << stations + QStringList{"не требуется"};
}

void CompleterTest::offersPerGrid()
{
    QFETCH(QString, grid);
    QFETCH(int, col);
    QFETCH(QString, key);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, all);
    QCompleter *completer = startTyping(grid.toLatin1().constData(), col, 1, key.at(0).toLatin1());
    QVERIFY(completer);
    QCOMPARE(allOffers(completer), all);
    QTRY_VERIFY(completer->popup()->isVisible());
    QCOMPARE(shownOffers(completer), shown);
}

void CompleterTest::keysAndChosenOfferPassTheKeyHook()
{
    // A key typed into the station list puts the reservation matrix into its not-set state; so
    // do the keys typed while the offers are shown and the keys of a chosen offer.
    grid::TextGrid &reserve = p->design().Rez_tabl;
    const QString notSet = QStringLiteral("Не задано");
    QCompleter *completer = startTyping("TipeStation_tabl", 2, 3, 'N');
    QVERIFY(completer);
    QCOMPARE(cellText(reserve, 1, 2), notSet);
    QTRY_VERIFY(completer->popup()->isVisible());

    // Puts a real value back, so that the next check can pass only if the following key resets the
    // cell again.
    reserve.setCell(1, 2, "АМТС-3");
    // Sent to the popup, yet it lands in the editor: N plus m gives Nm, which still matches
    // NMT-450.
    QTest::keyClick(completer->popup(), Qt::Key_M);
    QCOMPARE(cellText(reserve, 1, 2), notSet);
    auto *editor = qobject_cast<QLineEdit *>(completer->widget());
    QCOMPARE(editor->text(), QStringLiteral("Nm"));
    QCOMPARE(shownOffers(completer), QStringList{"NMT-450"});

    reserve.setCell(1, 2, "АМТС-3");
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(editor->text(), QStringLiteral("NMT-450"));
    QCOMPARE(cellText(reserve, 1, 2), notSet);
    QVERIFY(!completer->popup()->isVisible());

    // The first Return only took the offer into the editor; this one ends the edit and stores the
    // text in the grid.
    QTest::keyClick(editor, Qt::Key_Return);
    GridView *view = child<GridView>(p->main(), "TipeStation_tabl");
    QTRY_VERIFY(!view->isEditing());
    QCOMPARE(cellText(p->design().TipeStation_tabl, 2, 3), QStringLiteral("NMT-450"));
}

void CompleterTest::cellsWithoutVocabularyOfferNothing()
{
    QVERIFY(!startTyping("TipeStation_tabl", 1, 2, 'x'));
    QVERIFY(!startTyping("Emcost_tabl", 2, 1, '5'));
}

QTEST_MAIN(CompleterTest)
#include "forms_completer_test.moc"
