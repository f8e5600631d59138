/*
 * Drives the forecast window through its real widgets and checks what the table, the per-year
 * grid, the chart, the clipboard and the written files show. Apart from the tests of the menu
 * entries and their enabling, each test goes through open(), which computes the coefficients first
 * because the menu item is disabled until then. Rates and period are typed into the spin boxes,
 * land in the design's forecast inputs, and the results are read back as displayed text. Expected
 * values come from fixed figures of the built-in design, from the batch runner's JSON or from the
 * forecast the window holds.
 */
#include "tests/support/windowtest.h"

#include "cli/batch.h"
#include "forms/Forecast.h"
#include "forms/forecastmodel.h"
#include "forms/history.h"

#include <QBrush>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>

#include <sstream>

// The window of the forecast over the planning period, on the built-in design.
class ForecastTest : public WindowTest
{
    Q_OBJECT

private slots:
    // QTest runs these slots as tests in the order declared; a slot ending in _data is not a test
    // itself but fills the rows for the test of the same name.
    void entryPoints_data();
    void entryPoints();
    void enabledOnceTheCoefficientsRan();
    void opensWithTheDesignsRatesAndNoGrowth();
    void ratesAndPeriodInTheWindow_data();
    void ratesAndPeriodInTheWindow();
    void tableAgainstTheBatchRunnersJson();
    void chartSeriesAgainstTheTotals();
    void undoOfARateChange();
    void staleMark();
    void aYearThatStopsIsShown();
    void sortingAndTheMarksOfExhaustion();
    void copyAndCsv();
    void chartExport_data();
    void chartExport();
    void resultFilesAndReportHaveTheForecast();

private:
    // Computes the coefficients, then opens the window from the menu.
    void open();
    // Looked up anew on each call; null until the window is first opened, which the tests of the
    // entry points rely on.
    TForecastForm *w() const { return p->windows.forecastForm(); }
    QTableView *table() const { return child<QTableView>(w(), "Forecast_tabl"); }
    QDoubleSpinBox *growth(const char *name) const { return child<QDoubleSpinBox>(w(), name); }
    QSpinBox *years() const { return child<QSpinBox>(w(), "Years"); }
    QChart *chart() const { return child<QChartView>(w(), "ForecastChart")->chart(); }
    QAction *menuItem() const { return child<QAction>(p->main(), "ForecastItem"); }
    QAction *popupItem() const { return child<QAction>(p->main(), "PopupForecastItem"); }
    // Types a value into a spin box and confirms it with Enter.
    static void typeValue(QAbstractSpinBox *box, const QString &text);
    // The texts of one row as the view shows it, joined by '|'.
    QString row(int r) const { return rowText(table(), r); }
    void clickHeader(int column);
    // The values of the chart's series of that name, one per year.
    QList<qreal> series(const QString &name) const;
};

// The button comes first: without computed coefficients the menu item is disabled and trigger()
// would do nothing. The window must exist before its children can be looked up, so the models are
// handed over last: the window's own ForecastModel and the model the table shows.
void ForecastTest::open()
{
    QTest::mouseClick(child<QPushButton>(p->main(), "KoefBtn"), Qt::LeftButton);
    p->main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
    menuItem()->trigger();
    QVERIFY(w());
    QVERIFY(QTest::qWaitForWindowExposed(w()));
    p->testModels({child<ForecastModel>(w(), "Forecast_tablModel"), table()->model()});
}

// Selecting everything first makes the typed keys replace the old text instead of being inserted
// into it. Taking the common base class lets it serve both the rates (QDoubleSpinBox) and the
// period (QSpinBox).
void ForecastTest::typeValue(QAbstractSpinBox *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Scrolls through an index of row 0, so the table needs at least one row. The leading :: on the
// call below picks the free function; without it the name would find this member, which takes no
// view.
void ForecastTest::clickHeader(int column)
{
    table()->scrollTo(table()->model()->index(0, column));
    ::clickHeader(table(), column);
}

// A hidden series counts as absent, so a wrong name and a hidden curve both give an empty list.
// The cast relies on every series compared by name being a line series. Two visible series of one
// name would be run together.
QList<qreal> ForecastTest::series(const QString &name) const
{
    QList<qreal> values;
    for (QAbstractSeries *s : chart()->series())
        if (s->name() == name && s->isVisible())
            for (const QPointF &point : static_cast<QLineSeries *>(s)->points())
                values << point.y();
    return values;
}

// The entry is both the row's data and the switch in entryPoints(): the first two are object names
// of actions, the others are told apart by their last word, which names the window that gets the
// key.
void ForecastTest::entryPoints_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("menu item") << "ForecastItem";
    QTest::newRow("pop-up item") << "PopupForecastItem";
    QTest::newRow("shortcut in the main window") << "Shift+F9 main";
    QTest::newRow("shortcut in the coefficient window") << "Shift+F9 koef";
}

void ForecastTest::entryPoints()
{
    QFETCH(QString, entry);
    QTest::mouseClick(child<QPushButton>(p->main(), "KoefBtn"), Qt::LeftButton);
    // Computing the coefficients alone must not open the window; otherwise the check at the end
    // would pass whatever the entry did. It also means each row needs a program where the window
    // was not opened before.
    QVERIFY(!w());
    if (entry == "ForecastItem") {
        QMenu *run = child<QMenu>(p->main(), "RunItem");
        QVERIFY(run->actions().contains(menuItem()));
        QCOMPARE(menuItem()->text(), QStringLiteral("Про&гноз на период планирования"));
        QCOMPARE(menuItem()->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F9));
        menuItem()->trigger();
    } else if (entry == "PopupForecastItem") {
        QCOMPARE(popupItem()->text(), QStringLiteral("Про&гноз на период планирования"));
        popupItem()->trigger();
    } else {
        // The cast gives both branches a common type, as the two window classes are unrelated
        // pointer types to the conditional operator. The window is activated first because a
        // shortcut is only matched in the active window.
        QWidget *from = entry.endsWith("main") ? static_cast<QWidget *>(p->main()) : p->results();
        from->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(from));
        QTest::keyClick(from, Qt::Key_F9, Qt::ShiftModifier);
    }
    QTRY_VERIFY(w() && w()->isVisible());
    QCOMPARE(w()->windowTitle(), QStringLiteral("Прогноз на период планирования"));
    // One row per link set: the built-in design has 25, so the last row used in the other tests is
    // 24.
    QCOMPARE(table()->model()->rowCount(), 25);
    QVERIFY(p->prompts.errors.isEmpty());
}

// Checks both actions before and after the computation. The key press in between shows that the
// shortcut is dead too, since a disabled action does not answer its shortcut.
void ForecastTest::enabledOnceTheCoefficientsRan()
{
    QVERIFY(!menuItem()->isEnabled());
    QVERIFY(!popupItem()->isEnabled());
    QTest::keyClick(p->main(), Qt::Key_F9, Qt::ShiftModifier);
    QVERIFY(!w());
    QTest::mouseClick(child<QPushButton>(p->main(), "KoefBtn"), Qt::LeftButton);
    QVERIFY(menuItem()->isEnabled());
    QVERIFY(popupItem()->isEnabled());
}

void ForecastTest::opensWithTheDesignsRatesAndNoGrowth()
{
    open();
    QCOMPARE(growth("GrowthFixed")->text(), QStringLiteral("0.0"));
    QCOMPARE(growth("GrowthGsm")->text(), QStringLiteral("0.0"));
    QCOMPARE(growth("GrowthNmt")->text(), QStringLiteral("0.0"));
    QCOMPARE(years()->value(), 5);
    QCOMPARE(child<QLabel>(w(), "RhoLine")->text(),
             QStringLiteral("Звенья по E.733 — при ρ = 0.20 Эрл (задаётся в окне «Проверка сети "
                            "по E.733»)"));
    // isHidden() asks about the label itself, whereas isVisible() would also be false just because
    // a parent is not shown.
    QVERIFY(child<QLabel>(w(), "StopMark")->isHidden());
    QVERIFY(child<QLabel>(w(), "StaleMark")->isHidden());
    // Stations, years 0 … 5 twice, the three years.
    QCOMPARE(table()->model()->columnCount(), 17);
    // A period of N years gives N + 1 counts per method, as year 0 is included. With 5 years the
    // program's counts take columns 2 to 7, those by E.733 start at 2 + 6 = 8, and the three
    // exhaustion columns follow from 14: 17 in all.
    QCOMPARE(table()->model()->headerData(2, Qt::Horizontal).toString(),
             QStringLiteral("По программе, год 0"));
    QCOMPARE(table()->model()->headerData(8, Qt::Horizontal).toString(),
             QStringLiteral("По E.733, год 0"));
    // Without growth every year is year 0 of the E.733 table: 7 and 2 links for 1-2.
    QCOMPARE(row(0), QStringLiteral("МнТС-1|АМТС-2|7|7|7|7|7|7|2|2|2|2|2|2|-|-|-"));
    QCOMPARE(row(24), QStringLiteral("АМТС-6|АМТС-7|1|1|1|1|1|1|1|1|1|1|1|1|-|-|-"));
    // Row 0 of this grid is its header, so year t stands in row t + 1: row 1 is year 0 and row 6
    // is year 5. The columns are the year, the links by the program, the links by E.733 and the
    // number of link sets over.
    auto *perYear = child<GridView>(w(), "ForecastYears_tabl");
    QCOMPARE(shown(perYear, 0, 0), QStringLiteral("Год"));
    QCOMPARE(shown(perYear, 1, 1), QStringLiteral("42"));
    QCOMPARE(shown(perYear, 2, 6), QStringLiteral("27"));
    QCOMPARE(shown(perYear, 3, 6), QStringLiteral("0"));
    // Opening the window changes nothing of the design.
    QVERIFY(!p->state.history().isModified());
}

// An empty "typed" skips the typing and a key of 0 skips the key press, so a row can use one or
// both. The last column is what the design must hold, in tenths of a percent: "5.0" is 50, and one
// arrow step of 0.1 is 1.
void ForecastTest::ratesAndPeriodInTheWindow_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("tenths");

    QTest::newRow("typed fixed") << "GrowthFixed"
                                 << "5.0" << 0 << "5.0" << 50;
    QTest::newRow("arrow up gsm") << "GrowthGsm" << QString() << int(Qt::Key_Up) << "0.1" << 1;
    QTest::newRow("arrow down nmt")
        << "GrowthNmt" << QString() << int(Qt::Key_Down) << "-0.1" << -1;
    // Here and in the row below, the limit is typed and then the arrow pushes past it; the value
    // must stay at -500 or 1000 tenths instead of wrapping round or growing.
    QTest::newRow("lowest") << "GrowthNmt"
                            << "-50.0" << int(Qt::Key_Down) << "-50.0" << -500;
    QTest::newRow("highest") << "GrowthFixed"
                             << "100.0" << int(Qt::Key_Up) << "100.0" << 1000;
    // The field takes no digit that would leave its range: "150" stops at "15".
    QTest::newRow("beyond the highest") << "GrowthGsm"
                                        << "150" << 0 << "15.0" << 150;
}

void ForecastTest::ratesAndPeriodInTheWindow()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, shown);
    QFETCH(int, tenths);
    open();
    QDoubleSpinBox *rate = growth(box.toLatin1().constData());
    // typeValue() sets the focus itself, but the rows with only an arrow key do not go through it.
    rate->setFocus();
    if (!typed.isEmpty())
        typeValue(rate, typed);
    if (key)
        QTest::keyClick(rate, Qt::Key(key));
    QCOMPARE(rate->text(), shown);
    // A reference, not a copy: it is read after the typing and so shows what the window stored in
    // the design.
    const compute::ForecastInputs &in = p->design().forecast;
    const int value = box == "GrowthFixed" ? in.growthFixed
                      : box == "GrowthGsm" ? in.growthGsm
                                           : in.growthNmt;
    QCOMPARE(value, tenths);
    // The forecast the window holds must have been computed from the very inputs now in the
    // design, not from those before the last key.
    QCOMPARE(w()->forecast().inputs, in);
    QCOMPARE(p->state.history().isModified(), tenths != 0);
    QCOMPARE(p->main()->windowTitle().contains(QLatin1Char('*')), tenths != 0);

    // The period: fewer years, fewer columns.
    typeValue(years(), QStringLiteral("2"));
    QCOMPARE(p->design().forecast.years, 2);
    // Two years give three counts per method: 2 stations + 3 + 3 + 3 exhaustion years = 11
    // columns. The per-year grid has its header and years 0, 1 and 2, hence 4 rows.
    QCOMPARE(table()->model()->columnCount(), 11);
    QCOMPARE(child<GridView>(w(), "ForecastYears_tabl")->model()->rowCount(), 4);
    QVERIFY(p->prompts.errors.isEmpty());
}

// Runs the same rates and period through the command line and through the window, then compares
// every row as text. The arguments here and the values typed below must be changed together.
void ForecastTest::tableAgainstTheBatchRunnersJson()
{
    std::ostringstream out;
    std::ostringstream err;
    QCOMPARE(cli::runBatch({"--forecast", "--growth-fixed", "5.0", "--growth-gsm", "12.5",
                            "--growth-nmt", "-10.0", "--years", "3", "--format", "json"},
                           out, err),
             0);
    // A missing key or unreadable JSON gives empty objects rather than an error; the comparison of
    // row counts further down then fails, because the table is not empty.
    const QJsonObject forecast = QJsonDocument::fromJson(QByteArray::fromStdString(out.str()))
                                     .object()["forecast"]
                                     .toObject();
    open();
    typeValue(growth("GrowthFixed"), QStringLiteral("5.0"));
    typeValue(growth("GrowthGsm"), QStringLiteral("12.5"));
    typeValue(growth("GrowthNmt"), QStringLiteral("-10.0"));
    typeValue(years(), QStringLiteral("3"));

    const QJsonArray linkSets = forecast["linksets"].toArray();
    QCOMPARE(table()->model()->rowCount(), linkSets.size());
    // A null year in the JSON means that the event does not occur within the period; the table
    // shows it as a dash.
    const auto year = [](const QJsonValue &v) {
        return v.isNull() ? QStringLiteral("-") : QString::number(v.toInt());
    };
    // Row k is compared with link set k, which holds only while the table is unsorted. The order
    // of the appended texts is the column order: stations, counts by the program, counts by E.733,
    // then the three years.
    for (qsizetype k = 0; k < linkSets.size(); ++k) {
        const QJsonObject s = linkSets[k].toObject();
        QStringList expected{s["a"].toString(), s["b"].toString()};
        for (const QJsonValue &v : s["links"].toArray())
            expected << QString::number(v.toInt());
        for (const QJsonValue &v : s["ituLinks"].toArray())
            expected << QString::number(v.toInt());
        expected << year(s["exhaustYear"]) << year(s["ituExhaustYear"]) << year(s["over16Year"]);
        QCOMPARE(row(int(k)), expected.join(QLatin1Char('|')));
    }
    auto *perYear = child<GridView>(w(), "ForecastYears_tabl");
    const QJsonArray totals = forecast["perYear"].toArray();
    // One more row than there are years, for the grid's header row; the loop shifts its row by one
    // for the same reason.
    QCOMPARE(perYear->model()->rowCount(), totals.size() + 1);
    for (qsizetype t = 0; t < totals.size(); ++t) {
        const QJsonObject y = totals[t].toObject();
        const int r = int(t) + 1;
        QCOMPARE(shown(perYear, 0, r), QString::number(y["year"].toInt()));
        QCOMPARE(shown(perYear, 1, r), QString::number(y["links"].toInt()));
        QCOMPARE(shown(perYear, 2, r), QString::number(y["ituLinks"].toInt()));
        QCOMPARE(shown(perYear, 3, r), QString::number(y["linksetsOver"].toInt()));
    }
    // 1-2 of the built-in design runs out by the program's count in the first year. Its load with
    // reservation is its own plus those of 1-3 … 1-9 and 2-3 … 2-9; after a year the channels
    // (fixed +5 %, GSM +12.5 %, NMT-450 -10 %, each rounded up) give the loads
    // 1-2 1007 → 232; 1-3 348 → 137, 1-4 54 → 22, 1-5 426 → 98, 1-6 256 → 59, 1-7 130 → 30,
    // 1-8 189 → 43, 1-9 321 → 74; 2-3 590 → 232, 2-4 135 → 54, 2-5 520 → 120, 2-6 488 → 112,
    // 2-7 423 → 97, 2-8 189 → 43, 2-9 488 → 112: 232 + 463 + 770 = 1465, 8 links (year 0: 1381,
    // 7 links).
    QCOMPARE(row(0), QStringLiteral("МнТС-1|АМТС-2|7|8|8|9|2|2|2|2|1|-|-"));
}

void ForecastTest::chartSeriesAgainstTheTotals()
{
    open();
    typeValue(growth("GrowthFixed"), QStringLiteral("20.0"));
    typeValue(years(), QStringLiteral("4"));
    // Taken after the typing, so that it is the forecast of the new inputs. The curves are
    // compared with it point by point: 4 years and year 0 make 5 values.
    const compute::Forecast &f = w()->forecast();
    QList<qreal> links;
    QList<qreal> ituLinks;
    for (const compute::ForecastYear &y : f.years) {
        links << qreal(y.links);
        ituLinks << qreal(y.ituLinks);
    }
    QCOMPARE(links.size(), 5);
    QCOMPARE(links.front(), 42.0);
    QCOMPARE(ituLinks.front(), 27.0);
    // Counts only the visible series, since a series may be in the chart without being shown. With
    // nothing chosen in the table just the two network totals are visible.
    const auto visible = [this] {
        int count = 0;
        for (QAbstractSeries *s : chart()->series())
            count += s->isVisible();
        return count;
    };
    QCOMPARE(visible(), 2);
    QCOMPARE(series(QStringLiteral("Сеть: по программе")), links);
    QCOMPARE(series(QStringLiteral("Сеть: по E.733")), ituLinks);
    QCOMPARE(chart()->title(), QStringLiteral("Прогноз на период планирования"));

    // A link set chosen in the table adds its two curves, as the table's row shows them.
    table()->setFocus();
    table()->setCurrentIndex(table()->model()->index(1, 0));
    // Row and link set number agree here because the table has not been sorted.
    QCOMPARE(w()->selectedLinkSet(), 1);
    QCOMPARE(visible(), 4);
    QList<qreal> own;
    QList<qreal> ownItu;
    // With 4 years each method has 5 columns, so the program's counts start at column 2 and those
    // by E.733 at 2 + 5 = 7.
    for (int t = 0; t <= 4; ++t) {
        own << table()->model()->index(1, 2 + t).data().toDouble();
        ownItu << table()->model()->index(1, 7 + t).data().toDouble();
    }
    QCOMPARE(series(QStringLiteral("Пучок: по программе")), own);
    QCOMPARE(series(QStringLiteral("Пучок: по E.733")), ownItu);
    QCOMPARE(chart()->title(), QStringLiteral("Прогноз на период планирования: пучок МнТС-1 – "
                                              "Velcom"));
    // The totals stay.
    QCOMPARE(series(QStringLiteral("Сеть: по программе")), links);
}

// A rate typed in the window is one step of the design's history, undone from the main window.
// Undo must bring back three things together: the design's value, the text of the spin box and the
// table computed from it.
void ForecastTest::undoOfARateChange()
{
    open();
    const QString before = row(0);
    typeValue(growth("GrowthFixed"), QStringLiteral("50.0"));
    QCOMPARE(p->design().forecast.growthFixed, 500);
    QVERIFY(row(0) != before);
    QVERIFY(p->state.history().isModified());
    QCOMPARE(p->state.history().stack()->undoText(), QStringLiteral("Рост каналов: Абонент ТфОП"));

    // The forecast window has the focus after the typing; the main window must be active again for
    // its Ctrl+Z to be matched.
    p->main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
    QTest::keyClick(p->main(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p->design().forecast.growthFixed, 0);
    QCOMPARE(growth("GrowthFixed")->text(), QStringLiteral("0.0"));
    QCOMPARE(row(0), before);
    // Undoing the only change returns the history to its unmodified state. The mark below stays
    // hidden because the table already shows the forecast for the restored rate.
    QVERIFY(!p->state.history().isModified());
    QVERIFY(child<QLabel>(w(), "StaleMark")->isHidden());

    // Redo brings the rate and its forecast back.
    QTest::keyClick(p->main(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(growth("GrowthFixed")->text(), QStringLiteral("50.0"));
    QVERIFY(row(0) != before);
    QVERIFY(p->prompts.errors.isEmpty());
}

// The mark appears when an input of the shown forecast changes elsewhere and goes when the
// forecast is computed again. Editing the main window does not recompute; typing a rate does, and
// it takes in the changed channel count as well.
void ForecastTest::staleMark()
{
    open();
    auto *stale = child<QLabel>(w(), "StaleMark");
    QVERIFY(!stale->isVisible());
    QCOMPARE(stale->text(), QStringLiteral("Исходные данные изменены после расчёта"));

    // A channel count typed in the main window.
    QVERIFY(p->typeIntoMain("Emcost_tabl", 2, 1, "5"));
    QVERIFY(stale->isVisible());

    // A new rate computes the forecast on the design as it stands.
    typeValue(growth("GrowthGsm"), QStringLiteral("1.0"));
    QVERIFY(!stale->isVisible());
    // 5 channels between 1 and 2: Round(230 · 5 · 0.001) = 1, with reservation 1161: 6 links.
    QCOMPARE(row(0).section(QLatin1Char('|'), 0, 2), QStringLiteral("МнТС-1|АМТС-2|6"));

    // A threshold of the optimisation is no input of the forecast.
    showPageOf(child<UpDown>(p->str(), "UpDown1"));
    stepTimes(child<UpDown>(p->str(), "UpDown1"), 1, 3);
    QVERIFY(!stale->isVisible());
}

void ForecastTest::aYearThatStopsIsShown()
{
    // 230 · 9000000 fits 32 bits; the doubled count of year 1 does not.
    p->design().Emcost_tabl.setCell(2, 1, "9000000");
    // The cell is set before this, so that the coefficients and year 0 are already computed with
    // it. 230 · 9000000 = 2070000000 lies just below the 32-bit limit of 2147483647, and without
    // growth each later year equals year 0, so nothing stops yet.
    open();
    auto *stop = child<QLabel>(w(), "StopMark");
    QVERIFY(stop->isHidden());
    // 100 % doubles the channels to 18000000, and 230 · 18000000 = 4140000000 no longer fits, so
    // the forecast ends at year 1.
    typeValue(growth("GrowthFixed"), QStringLiteral("100"));
    QVERIFY(stop->isVisible());
    QCOMPARE(stop->text(), QStringLiteral("Прогноз остановлен на 1-м году: Integer overflow"));
    // Year 0 stays: stations and one count each way, then the years.
    QCOMPARE(table()->model()->columnCount(), 7);
    QCOMPARE(child<GridView>(w(), "ForecastYears_tabl")->model()->rowCount(), 2);
    QVERIFY(p->prompts.errors.isEmpty());
}

void ForecastTest::sortingAndTheMarksOfExhaustion()
{
    open();
    typeValue(growth("GrowthFixed"), QStringLiteral("5.0"));
    typeValue(growth("GrowthGsm"), QStringLiteral("12.5"));
    typeValue(growth("GrowthNmt"), QStringLiteral("-10.0"));
    typeValue(years(), QStringLiteral("3"));
    // Exhaustion by the program: МнТС-1 – АМТС-2 in year 1 (see tableAgainstTheBatchRunnersJson),
    // МнТС-1 – Velcom and АМТС-2 – Velcom in year 2, МнТС-1 – АМТС-7 and АМТС-2 – АМТС-7 in year
    // 3, the others not within the period.
    clickHeader(10);
    // With 3 years the counts fill columns 2 to 5 and 6 to 9, so column 10 is the year of
    // exhaustion by the program. The first click sorts upwards, and the dashes of link sets that
    // do not run out come after the numbers.
    QCOMPARE(table()->horizontalHeader()->sortIndicatorSection(), 10);
    QCOMPARE(row(0).section(QLatin1Char('|'), 0, 1), QStringLiteral("МнТС-1|АМТС-2"));
    QCOMPARE(row(0).section(QLatin1Char('|'), 10, 10), QStringLiteral("1"));
    QCOMPARE(row(1).section(QLatin1Char('|'), 10, 10), QStringLiteral("2"));
    QCOMPARE(row(24).section(QLatin1Char('|'), 10, 10), QStringLiteral("-"));

    // The model the view shows, so its row numbers are those after sorting: row 0 is the link set
    // exhausted first. An unmarked cell has no background at all, which is an invalid variant
    // rather than an empty brush.
    const QAbstractItemModel *m = table()->model();
    // 1-2: 7 8 8 9, the counts from year 1 on and the year are marked, year 0 is not.
    QVERIFY(!m->index(0, 2).data(Qt::BackgroundRole).isValid());
    QVERIFY(m->index(0, 3).data(Qt::BackgroundRole).value<QBrush>().style() != Qt::NoBrush);
    QVERIFY(m->index(0, 5).data(Qt::BackgroundRole).value<QBrush>().style() != Qt::NoBrush);
    QVERIFY(m->index(0, 10).data(Qt::BackgroundRole).value<QBrush>().style() != Qt::NoBrush);
    // Its counts by E.733 stay 2: nothing marked there.
    QVERIFY(!m->index(0, 7).data(Qt::BackgroundRole).isValid());
    QVERIFY(!m->index(0, 11).data(Qt::BackgroundRole).isValid());
    QVERIFY(!m->index(24, 10).data(Qt::BackgroundRole).isValid());
}

void ForecastTest::copyAndCsv()
{
    open();
    typeValue(years(), QStringLiteral("1"));
    table()->setFocus();
    const QAbstractItemModel *m = table()->model();
    // Two rows by four columns: with a period of 1 year these are the stations and the program's
    // counts for years 0 and 1. The copied text separates cells by tabs and rows by a newline,
    // without the headers.
    table()->selectionModel()->select(QItemSelection(m->index(0, 0), m->index(1, 3)),
                                      QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("МнТС-1\tАМТС-2\t7\t7\nМнТС-1\tVelcom\t2\t2"));

    QTemporaryDir dir;
    // The answer has to be in place before the action is triggered, as the question for the file
    // name is put during the trigger.
    p->prompts.exportAnswer = dir.filePath(QStringLiteral("forecast.csv"));
    child<QAction>(table(), "GridExportItem")->trigger();
    QCOMPARE(p->prompts.exportsAsked, QList<ExportTarget>{ExportTarget::CsvFile});
    QFile file(p->prompts.exportAnswer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = file.readAll().split('\n');
    // The header, 25 link sets and the empty piece after the last newline make 27. Lines end in CR
    // LF, so splitting at LF leaves a \r at the end of each row compared below.
    QCOMPARE(rows.size(), 27);
    // The file begins with the UTF-8 byte order mark. Cells are separated by semicolons, yet a
    // title containing a comma is quoted as well.
    QCOMPARE(rows[0], QByteArray("\xEF\xBB\xBFСтанция А;Станция Б;\"По программе, год 0\";\"По "
                                 "программе, год 1\";\"По E.733, год 0\";\"По E.733, год 1\";Год "
                                 "исчерпания по программе;Год исчерпания по E.733;Больше 16 "
                                 "звеньев с года\r"));
    QCOMPARE(rows[1], QByteArray("МнТС-1;АМТС-2;7;7;2;2;-;-;-\r"));
    QVERIFY(p->prompts.fileErrors.isEmpty());
    // The file written is told, as a grid's is.
    QCOMPARE(p->prompts.done, QStringList{"Записан файл «" +
                                          QDir::toNativeSeparators(p->prompts.exportAnswer) + "»"});
}

void ForecastTest::chartExport_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << "chart.png";
    QTest::newRow("svg") << "chart.svg";
}

// The ending of the chosen file name decides the format. A picture is checked by its size in
// pixels, a vector file by its title and by a legend text that can still be found as text.
void ForecastTest::chartExport()
{
    QFETCH(QString, name);
    open();
    QTemporaryDir dir;
    p->prompts.exportAnswer = dir.filePath(name);
    QTest::mouseClick(child<QPushButton>(w(), "ExportChartBtn"), Qt::LeftButton);
    QCOMPARE(p->prompts.exportsAsked, QList<ExportTarget>{ExportTarget::Chart});
    QVERIFY(p->prompts.fileErrors.isEmpty());
    QFile file(p->prompts.exportAnswer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (name.endsWith(QLatin1String(".png"))) {
        const QImage image = QImage::fromData(bytes, "PNG");
        QCOMPARE(image.size(), QSize(800, 450));
    } else {
        QVERIFY(bytes.contains("<svg"));
        QVERIFY(bytes.contains("<title>Прогноз на период планирования</title>"));
        // The texts stay texts.
        QVERIFY(bytes.contains(">Сеть: по программе<"));
    }
    // Any other kind of file is refused with its message.
    p->prompts.exportAnswer = dir.filePath(QStringLiteral("chart.jpg"));
    // This second export goes through the action on the chart instead of the button. The error
    // list was empty until here, so the comparison also proves that the refusal is reported
    // exactly once.
    child<QAction>(child<QChartView>(w(), "ForecastChart"), "ChartExportItem")->trigger();
    QCOMPARE(
        p->prompts.fileErrors,
        QStringList{
            QStringLiteral("«%1»: ожидается файл .svg или .png").arg(p->prompts.exportAnswer)});
}

void ForecastTest::resultFilesAndReportHaveTheForecast()
{
    open();
    typeValue(years(), QStringLiteral("1"));
    QTemporaryDir dir;
    // For the CSV export the answer is a folder, and the program chooses the file names in it; the
    // report further down gets a full file name instead.
    p->prompts.exportAnswer = dir.path();
    p->main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
    child<QAction>(p->main(), "ExportCsvItem")->trigger();
    QFile csv(dir.filePath(QStringLiteral("Прогноз.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // value(1) gives an empty array when there is no second line, so a short file fails the
    // comparison instead of an assertion in the list.
    QCOMPARE(csv.readAll().split('\n').value(1), QByteArray("МнТС-1;АМТС-2;7;7;2;2;-;-;-\r"));

    // The .html ending makes the action write the report as HTML, which can be searched as text.
    p->prompts.exportAnswer = dir.filePath(QStringLiteral("report.html"));
    child<QAction>(p->main(), "ReportPdfItem")->trigger();
    QFile html(p->prompts.exportAnswer);
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(html.readAll());
    QVERIFY(text.contains(QStringLiteral("Прогноз на период планирования</h2>")));
    QVERIFY(text.contains(QStringLiteral("Рост количества каналов в год, %: Абонент ТфОП 0.0, "
                                         "Абонент GSM 0.0, Абонент NMT-450 0.0; период "
                                         "планирования, лет: 1; ρ = 0.20 Эрл")));
    QVERIFY(text.contains(QStringLiteral("Итоги по годам:")));
    QVERIFY(p->prompts.fileErrors.isEmpty());
}

// Supplies main() with an application object and runs the private slots. The .moc file has to be
// included below because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(ForecastTest)
#include "forms_forecast_test.moc"
