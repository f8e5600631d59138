/*
 * Drives the window of the E.733 check as a user would: it computes a structure in the main
 * window, opens the check and compares row texts, totals, marks and written files with fixed
 * figures. The tests past the menu and enabling ones go through open(), because the check needs a
 * completed structure. A changed channel count reaches the table only with the next computation of
 * the structure, while a changed rho acts at once. Widgets are found by object name, and messages
 * and file answers pass through p->prompts.
 */
#include "tests/support/windowtest.h"

#include "forms/ItuCheck.h"
#include "forms/itucheckmodel.h"
#include "tests/support/fullmesh.h"
#include "tests/support/screen.h"

#include <QBrush>
#include <QClipboard>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>

// The window of the check by the ITU-T method, reached from the menu, the pop-up menu and the
// shortcut once the structure of the built-in design is computed.
class ItuCheckTest : public WindowTest
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test and, for a data-driven test, before each of its rows.
    void init();
    // A slot ending in _data fills the rows for the test of the same name, which then runs once
    // per row.
    void entryPoints_data();
    void entryPoints();
    void enabledOnlyAfterACompletedStructure();
    void opensAtTheDefaultRho();
    void rhoField_data();
    void rhoField();
    void sortingByAColumnHeader_data();
    void sortingByAColumnHeader();
    void heavyLinkSetsAreMarked_data();
    void heavyLinkSetsAreMarked();
    void followsTheNextStructure();
    void afterAFailedStructureTheErrorBoxTellsWhy();
    void staleMark();
    void closeButtonHides();
    void escapeCloses();
    void wholeAtTheDefaultSize();
    void stationColumnsStayInView();
    void copyAndCsvOfTheTableAsSorted();
    void reportAndResultFilesTakeTheRhoShown();

private:
    // Computes the coefficients and the structure, then opens the window from the menu.
    void open();
    // The form exists before it is first shown: init() takes its model and entryPoints() checks
    // that it is invisible, both ahead of the opening.
    TItuCheckForm *w() const { return p->windows.ituCheckForm(); }
    // Its model() gives the rows as displayed, so after a click on a caption row 0 is the first
    // row shown, not the first link set.
    QTableView *table() const { return child<QTableView>(w(), "Itu_tabl"); }
    QDoubleSpinBox *rho() const { return child<QDoubleSpinBox>(w(), "Rho"); }
    QString totals() const { return child<QLabel>(w(), "Totals")->text(); }
    QAction *menuItem() const { return child<QAction>(p->main(), "ItuCheckItem"); }
    QAction *popupItem() const { return child<QAction>(p->main(), "PopupItuCheckItem"); }
    // The texts of one row as the view shows it, joined by '|'.
    QString row(int r) const { return rowText(table(), r); }
    // The leading :: picks the free helper. Without it the name would find this one-argument
    // member and the call would not compile.
    void clickHeader(int column) { ::clickHeader(table(), column); }
};

void ItuCheckTest::init()
{
    // The base part comes first, because the next line already works through p.
    WindowTest::init();
    p->testModels({child<ItuCheckModel>(w(), "Itu_tablModel"), table()->model()});
}

// A QVERIFY that fails here returns from open() alone: the test is marked as failed, but its
// remaining lines still run. A second call in one test computes the structure again before the
// trigger, which staleMark() uses to clear the mark.
void ItuCheckTest::open()
{
    QVERIFY(p->runStructure());
    menuItem()->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(w()));
}

void ItuCheckTest::entryPoints_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("menu item") << "ItuCheckItem";
    QTest::newRow("pop-up item of the structure window") << "PopupItuCheckItem";
    QTest::newRow("shortcut in the structure window") << "F8";
    QTest::newRow("shortcut in the main window") << "F8 main";
}

// Each row starts from a computed structure and a hidden window, so the entry under test is the
// only thing that can show it.
void ItuCheckTest::entryPoints()
{
    QFETCH(QString, entry);
    QVERIFY(p->runStructure());
    QVERIFY(!w()->isVisible());
    if (entry == "ItuCheckItem") {
        QMenu *run = child<QMenu>(p->main(), "RunItem");
        // Positions count from 0, and separators count as actions too, so the item has to be the
        // fourth entry of the menu.
        QCOMPARE(run->actions().indexOf(menuItem()), 3);
        QCOMPARE(menuItem()->text(), QStringLiteral("Пров&ерка сети по E.733"));
        menuItem()->trigger();
    } else if (entry == "PopupItuCheckItem") {
        QCOMPARE(popupItem()->text(), QStringLiteral("Пров&ерка сети по E.733"));
        popupItem()->trigger();
    } else {
        // Both F8 rows come here: "F8 main" starts from the main window and plain "F8" from the
        // structure window. The cast gives the two arms of the conditional one common type.
        QWidget *from = entry.endsWith("main") ? static_cast<QWidget *>(p->main()) : p->str();
        from->activateWindow();
        // Qt matches a shortcut against the active window, so a key sent before the activation is
        // through could be lost.
        QVERIFY(QTest::qWaitForWindowActive(from));
        QTest::keyClick(from, Qt::Key_F8);
    }
    QTRY_VERIFY(w()->isVisible());
    QCOMPARE(table()->model()->rowCount(), 25);
    QVERIFY(p->prompts.errors.isEmpty());
}

void ItuCheckTest::enabledOnlyAfterACompletedStructure()
{
    QVERIFY(!menuItem()->isEnabled());
    QVERIFY(!popupItem()->isEnabled());
    // The coefficients alone are not enough: the items stay disabled until the structure is
    // computed as well.
    QTest::mouseClick(child<QPushButton>(p->main(), "KoefBtn"), Qt::LeftButton);
    QVERIFY(!menuItem()->isEnabled());
    QTest::mouseClick(child<QPushButton>(p->main(), "StructureBtn"), Qt::LeftButton);
    QVERIFY(menuItem()->isEnabled());
    QVERIFY(popupItem()->isEnabled());

    // A structure that stops half-way leaves nothing to check.
    p->main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
    // Column 2, row 1 of the table, the channel count of the first link set. An empty text cannot
    // be read as a number, so the computation below stops with an error, and the items enabled by
    // the earlier run must be disabled again.
    p->design().Emcost_tabl.setCell(2, 1, "");
    QTest::mouseClick(child<QPushButton>(p->main(), "StructureBtn"), Qt::LeftButton);
    QCOMPARE(p->prompts.errors, QStringList{"'' is not a valid integer value"});
    QVERIFY(!menuItem()->isEnabled());
    QVERIFY(!popupItem()->isEnabled());
    // Disabled, the shortcut does nothing.
    QTest::keyClick(p->main(), Qt::Key_F8);
    QVERIFY(!w()->isVisible());
    // Still just the error of the failed structure: the key added no message of its own.
    QCOMPARE(p->prompts.errors.size(), 1);
}

void ItuCheckTest::opensAtTheDefaultRho()
{
    open();
    QCOMPARE(w()->windowTitle(), QStringLiteral("Проверка сети по E.733"));
    QCOMPARE(rho()->text(), QStringLiteral("0.20"));
    // The form gives rho in hundredths, so 0.20 reads as 20.
    QCOMPARE(w()->rho(), 20);
    // The difference is 27 - 42 = -15, and the percentage is taken of the program's count: -15 /
    // 42 = -35.7 %.
    QCOMPARE(totals(), QStringLiteral("Звеньев по E.733: 27, по программе (с учетом "
                                      "резервирования): 42, разница: -15 (-35.7 %)"));
    QVERIFY(child<QLabel>(w(), "StaleMark")->isHidden());
    QCOMPARE(table()->model()->rowCount(), 25);
    // On two lines in the header, whole in its tool tip.
    QCOMPARE(table()->model()->headerData(7, Qt::Horizontal).toString(),
             QStringLiteral("Звеньев\nпо E.733"));
    QCOMPARE(table()->model()->headerData(7, Qt::Horizontal, Qt::ToolTipRole).toString(),
             QStringLiteral("Звеньев по E.733"));
    QCOMPARE(table()->model()->headerData(9, Qt::Horizontal).toString(), QStringLiteral("Разница"));
    // The link sets in their order until a column is chosen.
    QCOMPARE(row(0), QStringLiteral("МнТС-1|АМТС-2|221|427|АМТС-2 – Velcom|2|2|2|7|-5|"));
    QCOMPARE(row(24), QStringLiteral("АМТС-6|АМТС-7|28|28|-|1|1|1|1|0|"));
}

void ItuCheckTest::rhoField_data()
{
    // An empty "typed" leaves the field as opened, and a "key" of 0 presses nothing. The totals
    // follow from the limits of one link, rho in the normal state and twice rho on failure. Each
    // of the 25 link sets needs at least one link, so at 0.10 two sets of 3 and five of 2 add 4 +
    // 5 and give 34.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("totals");

    // 0.21: only 1-2 (221, failure 427 over 420) needs 2 links.
    QTest::newRow("arrow up") << QString() << int(Qt::Key_Up) << "0.21"
                              << "Звеньев по E.733: 26, по программе (с учетом резервирования): "
                                 "42, разница: -16 (-38.1 %)";
    // 0.19: 1-2 and 2-3 (206 over 190) need 2, as at 0.20.
    QTest::newRow("arrow down") << QString() << int(Qt::Key_Down) << "0.19"
                                << "Звеньев по E.733: 27, по программе (с учетом "
                                   "резервирования): 42, разница: -15 (-35.7 %)";
    // 0.10: 1-2 and 2-3 need 3; 1-3, 1-5, 2-5, 2-6, 2-9 need 2.
    QTest::newRow("lowest typed") << "0.10" << 0 << "0.10"
                                  << "Звеньев по E.733: 34, по программе (с учетом "
                                     "резервирования): 42, разница: -8 (-19.0 %)";
    // A step down from the lowest value is refused, so the text and the totals equal those of the
    // row before.
    QTest::newRow("below the lowest") << "0.10" << int(Qt::Key_Down) << "0.10"
                                      << "Звеньев по E.733: 34, по программе (с учетом "
                                         "резервирования): 42, разница: -8 (-19.0 %)";
    // 0.40: one link each.
    QTest::newRow("above the highest") << "0.40" << int(Qt::Key_Up) << "0.40"
                                       << "Звеньев по E.733: 25, по программе (с учетом "
                                          "резервирования): 42, разница: -17 (-40.5 %)";
}

void ItuCheckTest::rhoField()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, shown);
    QFETCH(QString, totals);
    open();
    rho()->setFocus();
    // Selecting all first makes the typed text replace the old value instead of being inserted
    // into it.
    if (!typed.isEmpty()) {
        rho()->selectAll();
        QTest::keyClicks(rho(), typed);
    }
    if (key)
        QTest::keyClick(rho(), Qt::Key(key));
    QCOMPARE(rho()->text(), shown);
    // The fetched variable hides the member function of the same name, hence this->.
    QCOMPARE(this->totals(), totals);
    QVERIFY(p->prompts.errors.isEmpty());
}

void ItuCheckTest::sortingByAColumnHeader_data()
{
    // One click sorts a column upwards and a second click turns it downwards, so "clicks" also
    // chooses the direction.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    // Loads as numbers: 24 before 28, where text would put "114" first.
    QTest::newRow("load up") << 2 << 1 << "МнТС-1|BelSEL|24|84"
                             << "МнТС-1|АМТС-5|28|120";
    QTest::newRow("load down") << 2 << 2 << "МнТС-1|АМТС-2|221|427"
                               << "АМТС-2|Velcom|206|327";
    // Equal counts keep the order of the link sets.
    QTest::newRow("links down") << 7 << 2 << "МнТС-1|АМТС-2|221|427"
                                << "АМТС-2|Velcom|206|327";
    QTest::newRow("difference up") << 9 << 1 << "МнТС-1|АМТС-2|221|427"
                                   << "АМТС-2|АМТС-3|114|335";
    // Stations by their number, not their text: АМТС-2 (2) before Velcom (3) and BelSEL (4).
    QTest::newRow("second station") << 1 << 1 << "МнТС-1|АМТС-2|221|427"
                                    << "МнТС-1|Velcom|121|327";
    // Both rows share АМТС-7 as second station, so this also shows that equal keys keep the order
    // of the link sets when sorting downwards.
    QTest::newRow("second station down") << 1 << 2 << "МнТС-1|АМТС-7|70|177"
                                         << "АМТС-2|АМТС-7|107|177";
}

void ItuCheckTest::sortingByAColumnHeader()
{
    QFETCH(int, column);
    QFETCH(int, clicks);
    QFETCH(QString, first);
    QFETCH(QString, second);
    open();
    for (int k = 0; k < clicks; ++k)
        clickHeader(column);
    QCOMPARE(table()->horizontalHeader()->sortIndicatorSection(), column);
    // Fields 0 to 3, the two stations and the two loads, are enough to tell the link sets apart.
    QCOMPARE(row(0).section(QLatin1Char('|'), 0, 3), first);
    QCOMPARE(row(1).section(QLatin1Char('|'), 0, 3), second);
    QCOMPARE(table()->model()->rowCount(), 25);
}

void ItuCheckTest::heavyLinkSetsAreMarked_data()
{
    // At 0.10 the normal load decides: 1610 over 100 needs 17 links, one above the 16 of the note.
    // At 0.20 it is 1610 over 200, so 9 links, which leaves just the note on uneven loading.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<bool>("overMaximum");

    // 7000 channels between МнТС-1 and АМТС-2: 230 x 7000 thousandths, 1610.
    QTest::newRow("over 16") << "0.10"
                             << "17"
                             << "больше 16 звеньев в пучке\nнеравномерное распределение "
                                "нагрузки по звеньям"
                             << true;
    QTest::newRow("uneven") << "0.20"
                            << "9"
                            << "неравномерное распределение нагрузки по звеньям" << false;
}

void ItuCheckTest::heavyLinkSetsAreMarked()
{
    QFETCH(QString, typed);
    QFETCH(QString, links);
    QFETCH(QString, notes);
    QFETCH(bool, overMaximum);
    // Set before open(), so that the structure computed there already has the large link set in
    // its first row.
    p->design().Emcost_tabl.setCell(2, 1, "7000");
    open();
    rho()->selectAll();
    QTest::keyClicks(rho(), typed);
    const QAbstractItemModel *m = table()->model();
    QCOMPARE(m->index(0, 7).data().toString(), links);
    // The cell joins the notes with "; " on one line, while the tool tip keeps them one a line.
    // The replacement works on a copy, because notes is compared unchanged on the next line.
    QCOMPARE(m->index(0, 10).data().toString(), QString(notes).replace('\n', "; "));
    QCOMPARE(m->index(0, 2).data(Qt::ToolTipRole).toString(), notes);
    const QBrush over = m->index(0, 0).data(Qt::BackgroundRole).value<QBrush>();
    // A missing background would convert to a default QBrush, whose style is NoBrush, so this
    // shows that a mark exists before its colour is judged.
    QVERIFY(over.style() != Qt::NoBrush);
    // The two kinds of mark differ, and every cell of the row carries it.
    const bool red = over.color().red() > over.color().green() + 0x20;
    // A colour counts as red when its red part exceeds the green by more than 32 of 255; a
    // yellowish mark, with the two nearly equal, does not.
    QCOMPARE(red, overMaximum);
    QCOMPARE(m->index(0, 10).data(Qt::BackgroundRole).value<QBrush>(), over);
    // Rows of 1 or 2 links are not marked.
    QVERIFY(!m->index(24, 0).data(Qt::BackgroundRole).isValid());
    QVERIFY(!m->index(24, 0).data(Qt::ToolTipRole).isValid());
}

void ItuCheckTest::followsTheNextStructure()
{
    open();
    QCOMPARE(row(0).section(QLatin1Char('|'), 0, 3), QStringLiteral("МнТС-1|АМТС-2|221|427"));
    // 1918 channels: 230 x 1918 thousandths, 441; with the heaviest reserve (2-3, 206) 647.
    p->design().Emcost_tabl.setCell(2, 1, "1918");
    p->main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
    // The check window stays open and is not triggered again: computing the structure must refresh
    // its table by itself.
    QTest::mouseClick(child<QPushButton>(p->main(), "StructureBtn"), Qt::LeftButton);
    // At rho 0.20 the load of 441 over 200 needs 3 links and the 647 over 400 on failure needs 2,
    // so the E.733 count becomes 3.
    QCOMPARE(row(0).section(QLatin1Char('|'), 0, 7),
             QStringLiteral("МнТС-1|АМТС-2|441|647|АМТС-2 – Velcom|3|2|3"));
    QVERIFY(p->prompts.errors.isEmpty());
}

void ItuCheckTest::afterAFailedStructureTheErrorBoxTellsWhy()
{
    open();
    p->design().Emcost_tabl.setCell(2, 1, "");
    p->main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
    QTest::mouseClick(child<QPushButton>(p->main(), "StructureBtn"), Qt::LeftButton);
    // Drops the error of the failed structure, so that the comparison below sees just the one
    // raised by the step of rho.
    p->prompts.errors.clear();
    // Changing rho asks for a new check, and with no structure to work on that ends in the
    // message.
    QTest::keyClick(rho(), Qt::Key_Up);
    QCOMPARE(p->prompts.errors,
             QStringList{"Структура сети ОКС №7 не вычислена: сначала выполните «Вычисление "
                         "структуры сети ОКС №7»"});
    // The table keeps the last check.
    QCOMPARE(table()->model()->rowCount(), 25);
}

void ItuCheckTest::staleMark()
{
    open();
    auto *stale = child<QLabel>(w(), "StaleMark");
    QVERIFY(!stale->isVisible());
    QCOMPARE(stale->text(), QStringLiteral("Исходные данные изменены после расчёта"));

    // A channel count typed in the main window.
    QVERIFY(p->typeIntoMain("Emcost_tabl", 2, 1, "5"));
    QVERIFY(stale->isVisible());

    // A threshold of the optimisation is no input of the structure.
    open();
    QVERIFY(!stale->isVisible());
    showPageOf(child<UpDown>(p->str(), "UpDown1"));
    stepTimes(child<UpDown>(p->str(), "UpDown1"), 1, 3);
    // The three steps have brought Min to 13, so the field did change and the absent mark means
    // something.
    QCOMPARE(p->design().fields.Min, std::string("13"));
    QVERIFY(!stale->isVisible());
}

void ItuCheckTest::closeButtonHides()
{
    open();
    QTest::mouseClick(child<QPushButton>(w(), "CloseBtn"), Qt::LeftButton);
    QVERIFY(!w()->isVisible());
}

void ItuCheckTest::escapeCloses()
{
    open();
    w()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w()));
    rho()->setFocus();
    // The key goes to the rho field, not to the window: the field must not keep Escape for itself.
    QTest::keyClick(rho(), Qt::Key_Escape);
    QVERIFY(!w()->isVisible());
}

void ItuCheckTest::wholeAtTheDefaultSize()
{
    // 20 stations give the notes their longest texts: over 16 links, uneven, no reserve.
    makeFullMesh(p->design());
    // The mesh was written straight into the design, so the main window is told to show it before
    // the structure is computed.
    p->main()->showDesignState();
    open();
    QCOMPARE(w()->size(), QSize(1100, 520));
    QTableView *t = table();
    QHeaderView *header = t->horizontalHeader();
    // Every column in view at once, none cut below its caption.
    QCOMPARE(t->horizontalScrollBar()->maximum(), 0);
    int width = 0;
    for (int c = 0; c < header->count(); ++c) {
        int caption = 0;
        for (const QString &line :
             t->model()->headerData(c, Qt::Horizontal).toString().split(QLatin1Char('\n')))
            caption = std::max(caption, header->fontMetrics().horizontalAdvance(line));
        // A caption may take two lines, so the column has to be wider than the longer of them, not
        // than the whole text. The failing column is named in the message.
        QVERIFY2(t->columnWidth(c) > caption, qPrintable(QString::number(c)));
        // Column 10, the notes, is left out: its text may be cut in the cell, as the tool tip
        // checked below holds it whole.
        for (int r = 0; r < t->model()->rowCount() && c < 10; ++r)
            QVERIFY2(t->columnWidth(c) > t->fontMetrics().horizontalAdvance(
                                             t->model()->index(r, c).data().toString()),
                     qPrintable(QStringLiteral("[%1, %2]").arg(c).arg(r)));
        width += t->columnWidth(c);
    }
    QVERIFY(width <= t->viewport()->width());
    // One line a row, the notes whole in the row's tool tip, one a line.
    const int line = t->fontMetrics().height();
    // Less than two text lines in height means that no row was wrapped to show a long note.
    for (int r = 0; r < t->model()->rowCount(); ++r)
        QVERIFY(t->rowHeight(r) < 2 * line);
    const QAbstractItemModel *m = t->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        const QString note = m->index(r, 10).data().toString();
        if (note.isEmpty())
            continue;
        QCOMPARE(m->index(r, 10).data(Qt::ToolTipRole).toString(),
                 note.split(QStringLiteral("; ")).join(QLatin1Char('\n')));
    }
}

void ItuCheckTest::stationColumnsStayInView()
{
    open();
    // Narrower than the columns together, so the table gets a horizontal scroll bar to move.
    w()->resize(500, 400);
    // Gives the event loop a moment to lay the window out before the scroll range is read.
    QTest::qWait(20);
    QTableView *t = table();
    auto *stations = child<QTableView>(w(), "Stations");
    QVERIFY(t->horizontalScrollBar()->maximum() > 0);
    t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
    // The view of the station columns lies over the table's left edge, as wide as they are,
    // with the same rows.
    QVERIFY(stations->isVisible());
    // The table's frame stays uncovered, so the overlay begins one frame width in.
    QCOMPARE(stations->x(), t->frameWidth());
    QCOMPARE(stations->width(), t->columnWidth(0) + t->columnWidth(1));
    QVERIFY(!stations->isColumnHidden(0) && !stations->isColumnHidden(1));
    // The overlay has all the columns of its model, and just the two stations are left unhidden.
    for (int c = 2; c < stations->model()->columnCount(); ++c)
        QVERIFY(stations->isColumnHidden(c));
    t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
    QCOMPARE(stations->verticalScrollBar()->value(), t->verticalScrollBar()->value());
    // The same scroll value would not be enough with different row heights, so the row found at 5
    // pixels from the top is compared too.
    QCOMPARE(stations->rowAt(5), t->rowAt(5));
    // Its captions sort the table as the table's own do.
    QHeaderView *header = stations->horizontalHeader();
    // The middle of the second caption. The section position is relative to the header's viewport,
    // which is also the widget that gets the clicks.
    const QPoint at(header->sectionViewportPosition(1) + header->sectionSize(1) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(t->horizontalHeader()->sortIndicatorSection(), 1);
    QCOMPARE(t->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // The overlay's clicks have sorted the main table itself, with the same first row as "second
    // station down" above.
    QCOMPARE(row(0).section(QLatin1Char('|'), 0, 3), QStringLiteral("МнТС-1|АМТС-7|70|177"));
}

void ItuCheckTest::copyAndCsvOfTheTableAsSorted()
{
    open();
    clickHeader(2); // load, ascending
    const QAbstractItemModel *m = table()->model();
    table()->setFocus();
    // Two rows by four columns. The copy has tabs between cells and a line break between rows,
    // with none after the last.
    table()->selectionModel()->select(QItemSelection(m->index(0, 0), m->index(1, 3)),
                                      QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("МнТС-1\tBelSEL\t24\t84\nМнТС-1\tАМТС-5\t28\t120"));

    child<QAction>(w(), "GridCopyTableItem")->trigger();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    // The caption line and the 25 rows, whatever is selected.
    QCOMPARE(lines.size(), 26);
    // The captions come on one line each, without the break they have in the header, since a break
    // would split the copied row.
    QCOMPARE(lines[0], QStringLiteral("Станция А\tСтанция Б\tНагрузка Y *10^3, Эрл\tПри отказе "
                                      "F *10^3, Эрл\tОтказ пучка\tЗвеньев в норме\tЗвеньев при "
                                      "отказе\tЗвеньев по E.733\tЗвеньев по программе\tРазница\t"
                                      "Примечания"));
    QCOMPARE(lines[1], QStringLiteral("МнТС-1\tBelSEL\t24\t84\tАМТС-2 – BelSEL\t1\t1\t1\t1\t0\t"));

    QTemporaryDir dir;
    p->prompts.exportAnswer = dir.filePath(QStringLiteral("itu.csv"));
    child<QAction>(w(), "GridExportItem")->trigger();
    QCOMPARE(p->prompts.exportsAsked, QList<ExportTarget>{ExportTarget::CsvFile});
    QFile file(p->prompts.exportAnswer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = file.readAll().split('\n');
    QCOMPARE(rows.size(), 29); // 26 rows and the two of the totals, each ended by CR LF
    // The file starts with the UTF-8 byte order mark. Captions with a comma are quoted although
    // the separator is a semicolon. The \r stays at the end of each piece because the split was at
    // \n alone.
    QCOMPARE(rows[0], QByteArray("\xEF\xBB\xBFСтанция А;Станция Б;\"Нагрузка Y *10^3, Эрл\";"
                                 "\"При отказе F *10^3, Эрл\";Отказ пучка;Звеньев в норме;"
                                 "Звеньев при отказе;Звеньев по E.733;Звеньев по программе;"
                                 "Разница;Примечания\r"));
    QCOMPARE(rows[1], QByteArray("МнТС-1;BelSEL;24;84;АМТС-2 – BelSEL;1;1;1;1;0;\r"));
    // The totals stand under their own columns: 27, 42 and -15 in 7 to 9, and the percentage in
    // the last one.
    QCOMPARE(rows[26], QByteArray("Итого;;;;;;;27;42;-15;-35.7 %\r"));
    QCOMPARE(rows[27], QByteArray("\"ρ, Эрл\";0.20;;;;;;;;;\r"));
    QVERIFY(p->prompts.fileErrors.isEmpty());
    // The file written is told, as a grid's is.
    QCOMPARE(p->prompts.done, QStringList{"Записан файл «" +
                                          QDir::toNativeSeparators(p->prompts.exportAnswer) + "»"});
    // The list of stations that stays in view has the same commands.
    QApplication::clipboard()->clear();
    const QList<QAction *> frozen = child<QTableView>(w(), "Stations")->actions();
    QCOMPARE(frozen.size(), 3);
    // The clipboard was cleared just before, so the captions compared below can come only from
    // this action.
    frozen[1]->trigger();
    QCOMPARE(QApplication::clipboard()->text().split(QLatin1Char('\n')).value(0), lines[0]);
}

void ItuCheckTest::reportAndResultFilesTakeTheRhoShown()
{
    open();
    rho()->selectAll();
    QTest::keyClicks(rho(), QStringLiteral("0.25"));
    QCOMPARE(w()->rho(), 25);
    // At 0.25 every link set needs one link.
    QTemporaryDir dir;
    // This export is answered with a folder and chooses the file name itself, whereas the report
    // further down is answered with a full file name.
    p->prompts.exportAnswer = dir.path();
    p->main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
    child<QAction>(p->main(), "ExportCsvItem")->trigger();
    QFile csv(dir.filePath(QStringLiteral("Проверка сети по E.733.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // Piece 0 holds the captions, so piece 1 is the first link set. Its 221 is within 250 and its
    // 427 within 500, so one link is enough, and 1 - 7 gives -6.
    QCOMPARE(csv.readAll().split('\n').value(1),
             QByteArray("МнТС-1;АМТС-2;221;427;АМТС-2 – Velcom;1;1;1;7;-6;\r"));

    p->prompts.exportAnswer = dir.filePath(QStringLiteral("report.html"));
    child<QAction>(p->main(), "ReportPdfItem")->trigger();
    QFile html(p->prompts.exportAnswer);
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(html.readAll());
    QVERIFY(text.contains(QStringLiteral("Нагрузка на звено в нормальном режиме ρ, Эрл: 0.25")));
    // One link for each of the 25 link sets: 25 - 42 = -17, and -17 / 42 = -40.5 %.
    QVERIFY(text.contains(QStringLiteral("Звеньев по E.733: 25, по программе (с учетом "
                                         "резервирования): 42, разница: -17 (-40.5 %)")));
    QVERIFY(p->prompts.fileErrors.isEmpty());
}

// A screen wide enough for the window at its default size.
SS7_TEST_MAIN_ON_SCREEN(ItuCheckTest, 1920, 1080)
#include "forms_itucheck_test.moc"
