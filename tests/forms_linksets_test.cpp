/*
 * Drives the link set summary window through the running program and checks its table, totals and
 * exports against the windows its numbers come from. The shown rows are compared as text joined by
 * '|', so a wrong value, a wrong column or a wrong order fails alike. Every path begins with a
 * computed structure, since the commands that open the window stay disabled before it. The
 * optimisation columns stay blank until the optimisation has run and are cleared by the next
 * structure. The built-in design gives 25 link sets, a number the tests come back to.
 */
#include "tests/support/windowtest.h"

#include "forms/ItuCheck.h"
#include "forms/LinkSets.h"
#include "forms/linksetmodel.h"

#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QTableView>
#include <QTemporaryDir>

// The summary of the link sets of the built-in design, reached from the menu, the pop-up menu
// and F9 once its structure is computed, beside the windows that show each part of a row.
class LinkSetsTest : public WindowTest
{
    Q_OBJECT

private slots:
    void init();
    void entryPoints_data();
    void entryPoints();
    void rowsMatchTheCellsOfTheOtherWindows();
    void followsTheOptimisationAndRho();
    void filterByStationAndSort();
    void staleMarkAndCopy();

private:
    void open();
    TLinkSetsForm *w() const { return p->windows.linkSetsForm(); }
    QTableView *table() const { return child<QTableView>(w(), "LinkSets_tabl"); }
    QComboBox *station() const { return child<QComboBox>(w(), "Station"); }
    QString totals() const { return child<QLabel>(w(), "Totals")->text(); }
    QAction *menuItem() const { return child<QAction>(p->main(), "LinkSetsItem"); }
    // The texts of one row as the view shows it, joined by '|'.
    QString row(int r) const { return rowText(table(), r); }
    // The shown row of the link set of stations a and b, -1 for none.
    int rowOf(const QString &a, const QString &b) const;
    // The leading :: is needed: this member hides the helper function of the same name inside the
    // class.
    void clickHeader(int column) { ::clickHeader(table(), column); }
    void runOptimisation();
};

// The base class goes first, as p is used right after it. Both the LinkSetModel and the model the
// view shows are handed over, because filtering and sorting are seen through the latter.
void LinkSetsTest::init()
{
    WindowTest::init();
    p->testModels({child<LinkSetModel>(w(), "LinkSets_tablModel"), table()->model()});
}

// The structure has to be computed before the trigger, as triggering a disabled action does
// nothing.
void LinkSetsTest::open()
{
    QVERIFY(p->runStructure());
    menuItem()->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(w()));
}

// Searches the view's own model, so the number holds only until the next sort, filter or
// computation. The order of the names counts: a is matched with column 0 and b with column 2,
// where the station with the lower number comes first, and a swapped pair gives -1.
int LinkSetsTest::rowOf(const QString &a, const QString &b) const
{
    const QAbstractItemModel *m = table()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString() == a && m->index(r, 2).data().toString() == b)
            return r;
    return -1;
}

void LinkSetsTest::runOptimisation()
{
    // The results window is modal: it is closed as soon as it is up.
    QTimer::singleShot(0, p->optimal(), [this] { p->optimal()->close(); });
    showPageOf(child<QPushButton>(p->str(), "OptimalBtn"));
    // The click does not return while the modal window runs its loop, so the timer that closes it
    // must be set before this line.
    QTest::mouseClick(child<QPushButton>(p->str(), "OptimalBtn"), Qt::LeftButton);
    QTRY_VERIFY(!p->optimal()->isVisible());
}

void LinkSetsTest::entryPoints_data()
{
    QTest::addColumn<QString>("entry");
    // The first two values are object names of actions; the F9 values are told apart by their
    // ending, "main" sending the key to the main window and plain "F9" to the structure window.
    QTest::newRow("menu item") << "LinkSetsItem";
    QTest::newRow("pop-up item") << "PopupLinkSetsItem";
    QTest::newRow("shortcut in the structure window") << "F9";
    QTest::newRow("shortcut in the main window") << "F9 main";
}

void LinkSetsTest::entryPoints()
{
    QFETCH(QString, entry);
    QVERIFY(!menuItem()->isEnabled());
    QVERIFY(!child<QAction>(p->main(), "PopupLinkSetsItem")->isEnabled());
    QVERIFY(p->runStructure());
    // Computing the structure enables the commands but must not bring up the summary by itself.
    QVERIFY(!w()->isVisible());
    if (entry == "LinkSetsItem") {
        QMenu *run = child<QMenu>(p->main(), "RunItem");
        // Counted from 0, so the item is the fifth in the run menu, separators included.
        QCOMPARE(run->actions().indexOf(menuItem()), 4);
        QCOMPARE(menuItem()->text(), QStringLiteral("Сводка по п&учкам"));
        menuItem()->trigger();
    } else if (entry == "PopupLinkSetsItem") {
        child<QAction>(p->main(), "PopupLinkSetsItem")->trigger();
    } else {
        // The cast gives both arms of the conditional the common type QWidget *.
        QWidget *from = entry.endsWith("main") ? static_cast<QWidget *>(p->main()) : p->str();
        from->activateWindow();
        // A window's shortcut fires only while that window is active, so the key waits for the
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(from));
        QTest::keyClick(from, Qt::Key_F9);
    }
    QTRY_VERIFY(w()->isVisible());
    QCOMPARE(w()->windowTitle(), QStringLiteral("Сводка по пучкам"));
    // Nine stations make 9 * 8 / 2 = 36 pairs; 25 of them have a direct load and so a row.
    QCOMPARE(table()->model()->rowCount(), 25);
    QVERIFY(p->prompts.errors.isEmpty());
}

void LinkSetsTest::rowsMatchTheCellsOfTheOtherWindows()
{
    open();
    // Without this run columns 8 to 10 would be blank and there would be nothing to compare with
    // the optimisation window.
    runOptimisation();
    child<QAction>(p->main(), "ItuCheckItem")->trigger();
    TItuCheckForm *itu = p->windows.ituCheckForm();
    QVERIFY(QTest::qWaitForWindowExposed(itu));
    const QAbstractItemModel *checked = child<QTableView>(itu, "Itu_tabl")->model();
    const compute::Design &d = p->design();
    const int n = d.stationCount();
    QCOMPARE(table()->model()->rowCount(), checked->rowCount());
    // Every direct pair that got a load, in the order of the check's window, with the cells of
    // the structure window's grids, of the optimisation window's and of the check's row.
    int r = 0;
    // Stations count from 1, since index 0 holds the headings of the grids. Taking j above i
    // visits each pair once, in the order of the rows.
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const std::string load = p->state.structure.Nagruz_tabl.cell(i, j);
            // A pair without a direct load has no row, so it is passed over without moving r on.
            if (load == compute::kDash)
                continue;
            const QString a = QString::fromStdString(d.TipeStation_tabl.cell(0, i));
            const QString b = QString::fromStdString(d.TipeStation_tabl.cell(0, j));
            // The model takes the row first while cell() takes the indexes the other way round:
            // the pair 1-2 is cell(1, 2) but index(2, 1).
            const QString view = [&](GridView *g) {
                return g->model()->index(j, i).data().toString();
            }(child<GridView>(p->str(), "Nagruz_tabl"));
            const QString reserve =
                child<GridView>(p->str(), "Rezerv_tabl")->model()->index(j, i).data().toString();
            const QString links =
                child<GridView>(p->str(), "Zveno_tabl")->model()->index(j, i).data().toString();
            const QString opLoad = child<GridView>(p->optimal(), "OpNagruz_tabl")
                                       ->model()
                                       ->index(j, i)
                                       .data()
                                       .toString();
            const QString opLinks = child<GridView>(p->optimal(), "OpZveno_tabl")
                                        ->model()
                                        ->index(j, i)
                                        .data()
                                        .toString();
            const QString opRelation = child<GridView>(p->optimal(), "OpSviaz_tabl")
                                           ->model()
                                           ->index(j, i)
                                           .data()
                                           .toString();
            // split() keeps empty parts, so a blank cell does not shift the numbers of the columns
            // after it.
            const QStringList cells = row(r).split(QLatin1Char('|'));
            QCOMPARE(cells[0], a);
            QCOMPARE(cells[1], QString::fromStdString(d.TipeStation_tabl.cell(1, i)));
            QCOMPARE(cells[2], b);
            QCOMPARE(cells[4], view);
            QCOMPARE(cells[5], reserve);
            QCOMPARE(cells[7], links); // the structure window shows the counts with reservation
            QCOMPARE(cells[9], opLoad);
            QCOMPARE(cells[10], opLinks);
            // A dash for the optimised load means the pair lost its own link set. The relation
            // grid then names the transit station, and the summary puts "через " before it, as in
            // "через АМТС-4"; otherwise both texts are equal.
            if (opLoad == QLatin1String("-"))
                QCOMPARE(cells[8], QStringLiteral("через ") + opRelation);
            else
                QCOMPARE(cells[8], opRelation);
            // The check's columns: failure load, failing pair, links by E.733, difference,
            // notes.
            QCOMPARE(cells[11], checked->index(r, 3).data().toString());
            QCOMPARE(cells[12], checked->index(r, 4).data().toString());
            QCOMPARE(cells[13], checked->index(r, 7).data().toString());
            QCOMPARE(cells[14], checked->index(r, 9).data().toString());
            QCOMPARE(cells[15], checked->index(r, 10).data().toString());
            ++r;
        }
    // Shows that the loop met every row, and did not pass by skipping pairs.
    QCOMPARE(r, 25);
    // The totals above the table: the structure's, the check's as its window says them, and
    // the optimisation's.
    const QStringList lines = totals().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[1], child<QLabel>(itu, "Totals")->text());
    // The two last numbers account for all rows: 19 link sets kept and 6 relations sent through
    // transit make 25.
    QCOMPARE(lines[2], QStringLiteral("После оптимизации: звеньев 37, пучков 19, отношений "
                                      "через транзитный пункт 6"));
}

void LinkSetsTest::followsTheOptimisationAndRho()
{
    open();
    // The three empty cells after 7 are those of the optimisation. The difference is the links by
    // E.733 less the links with reservation: 2 - 7 = -5.
    QCOMPARE(row(0), QStringLiteral("МнТС-1|МЦК-1 Минск|АМТС-2|МЦК-2 Минск|221|1381|2|7||||427|"
                                    "АМТС-2 – Velcom|2|-5|"));
    // value() gives an empty string where the line is absent, so a short text fails the comparison
    // instead of stopping the program.
    QCOMPARE(totals().split(QLatin1Char('\n')).value(2),
             QStringLiteral("Оптимизация не выполнена"));
    runOptimisation();
    QCOMPARE(row(rowOf("МнТС-1", "АМТС-6")),
             QStringLiteral("МнТС-1|МЦК-1 Минск|АМТС-6|АМТС Гомель|41|82|1|1|через АМТС-4|-|-|82|"
                            "АМТС-2 – АМТС-6|1|0|"));
    // ρ of the check's window: at 0.40 the failure load of 1-2, 427, needs one link.
    child<QAction>(p->main(), "ItuCheckItem")->trigger();
    auto *rho = child<QDoubleSpinBox>(p->windows.ituCheckForm(), "Rho");
    rho->setValue(0.40);
    // The row is read with no wait, so the change of ρ has to reach the summary at once. One link
    // instead of 2 makes the difference 1 - 7 = -6, and the optimisation's cells stay filled.
    QCOMPARE(row(0), QStringLiteral("МнТС-1|МЦК-1 Минск|АМТС-2|МЦК-2 Минск|221|1381|2|7|прямой|"
                                    "1381|7|427|АМТС-2 – Velcom|1|-6|"));
    // A new structure leaves the optimisation behind until it runs again.
    QVERIFY(p->runStructure());
    // ρ stays at 0.40 over the computation, hence still 1 and -6, while the optimisation's cells
    // are blank again.
    QCOMPARE(row(0), QStringLiteral("МнТС-1|МЦК-1 Минск|АМТС-2|МЦК-2 Минск|221|1381|2|7||||427|"
                                    "АМТС-2 – Velcom|1|-6|"));
}

void LinkSetsTest::filterByStationAndSort()
{
    open();
    // The entry for all stations and nine stations; with the former at index 0, the index of an
    // entry equals the station's number.
    QCOMPARE(station()->count(), 10);
    QCOMPARE(station()->itemText(0), QStringLiteral("все станции"));
    QCOMPARE(station()->itemText(4), QStringLiteral("BelSEL"));
    // BelSEL (station 4) has direct routes to МнТС-1 and АМТС-2 alone.
    station()->setCurrentIndex(4);
    QCOMPARE(table()->model()->rowCount(), 2);
    QVERIFY(row(0).startsWith(QStringLiteral("МнТС-1|МЦК-1 Минск|BelSEL|")));
    QVERIFY(row(1).startsWith(QStringLiteral("АМТС-2|МЦК-2 Минск|BelSEL|")));
    // АМТС-2 (station 2) reaches every other station; by load with reservation, numerically:
    // 84 (BelSEL) before 223 (АМТС-6), 1381 (МнТС-1) last.
    station()->setCurrentIndex(2);
    QCOMPARE(table()->model()->rowCount(), 8);
    // The first click sorts upwards, the second one downwards. Compared as texts, "1381" would
    // come before "223" and "84".
    clickHeader(5);
    QCOMPARE(table()->model()->index(0, 5).data().toString(), QStringLiteral("84"));
    QCOMPARE(table()->model()->index(1, 5).data().toString(), QStringLiteral("223"));
    QCOMPARE(table()->model()->index(7, 5).data().toString(), QStringLiteral("1381"));
    clickHeader(5);
    QCOMPARE(table()->model()->index(0, 5).data().toString(), QStringLiteral("1381"));
    // The filter stays on its station over a new computation.
    QVERIFY(p->runStructure());
    // The list of stations must not fall back to its first entry when the results are replaced.
    QCOMPARE(station()->currentIndex(), 2);
    QCOMPARE(table()->model()->rowCount(), 8);
    station()->setCurrentIndex(0);
    QCOMPARE(table()->model()->rowCount(), 25);
}

void LinkSetsTest::staleMarkAndCopy()
{
    open();
    // isVisible() is also false for a label in a hidden window, so the mark can be tested only
    // after open().
    auto *stale = child<QLabel>(w(), "StaleMark");
    QVERIFY(!stale->isVisible());
    QVERIFY(p->typeIntoMain("Emcost_tabl", 2, 1, "5"));
    QVERIFY(stale->isVisible());
    // Undo brings back the design the results belong to, so the mark goes without a new
    // computation.
    child<QAction>(p->main(), "UndoItem")->trigger();
    QVERIFY(!stale->isVisible());

    // The copy and the export take the filtered rows: two for BelSEL, below one line of headings.
    station()->setCurrentIndex(4);
    child<QAction>(w(), "GridCopyTableItem")->trigger();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith(QStringLiteral("Станция А\tНаименование А\tСтанция Б\t")));
    // The tabs in a row after the second 1 are the blank cells of the optimisation, and the last
    // tab stands before empty notes.
    QCOMPARE(lines[1], QStringLiteral("МнТС-1\tМЦК-1 Минск\tBelSEL\tЦКПС BelSEL\t24\t84\t1\t1\t"
                                      "\t\t\t84\tАМТС-2 – BelSEL\t1\t0\t"));

    QTemporaryDir dir;
    // This answer takes the place of the file dialog, so it is set before the export is triggered.
    p->prompts.exportAnswer = dir.filePath(QStringLiteral("linksets.csv"));
    child<QAction>(w(), "GridExportItem")->trigger();
    QFile file(p->prompts.exportAnswer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = file.readAll().split('\n');
    // The file ends with a line break, which leaves an empty fourth piece after the headings and
    // two rows; the copied text has no such ending.
    QCOMPARE(rows.size(), 4);
    // Lines end with "\r\n", so splitting at '\n' leaves the '\r' on each row.
    QCOMPARE(rows[2], QByteArray("АМТС-2;МЦК-2 Минск;BelSEL;ЦКПС BelSEL;60;84;1;1;;;;84;"
                                 "МнТС-1 – BelSEL;1;0;\r"));
    QVERIFY(p->prompts.fileErrors.isEmpty());
    // The file written is told, as a grid's is.
    QCOMPARE(p->prompts.done, QStringList{"Записан файл «" +
                                          QDir::toNativeSeparators(p->prompts.exportAnswer) + "»"});

    // "Экспорт результатов в CSV…" and the report carry the same summary.
    station()->setCurrentIndex(0);
    // This export asks for a folder, not a file, and names the summary's file after the title of
    // its window.
    p->prompts.exportAnswer = dir.path();
    p->main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
    child<QAction>(p->main(), "ExportCsvItem")->trigger();
    QFile csv(dir.filePath(QStringLiteral("Сводка по пучкам.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // Headings, 25 rows and the empty piece after the last line break.
    QCOMPARE(csv.readAll().split('\n').size(), 27);
    // The name ends in .html, and the report comes out as text that can be searched.
    p->prompts.exportAnswer = dir.filePath(QStringLiteral("report.html"));
    child<QAction>(p->main(), "ReportPdfItem")->trigger();
    QFile html(p->prompts.exportAnswer);
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(html.readAll());
    QVERIFY(text.contains(QStringLiteral(">Сводка по пучкам<")));
    // No optimisation ran in this test, so the report has to say so as the totals do.
    QVERIFY(text.contains(QStringLiteral("Оптимизация не выполнена")));
    QVERIFY(p->prompts.fileErrors.isEmpty());
}

// The class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included below
// it.
QTEST_MAIN(LinkSetsTest)
#include "forms_linksets_test.moc"
