/*
 * Compares the design open in the program (A) with a variant saved to a file (B) and checks the
 * tables, the picture, the report and the CSV files that come of it. Most tests compute A, then
 * let compareWith write B and open it through the menu, with the file dialog's answer prepared in
 * p->prompts. From then on the window recomputes its comparison when A is computed, but rereads B
 * only on request. Between an edit of A and its next computation the old figures stay up under a
 * stale mark.
 */
#include "tests/support/windowtest.h"

#include "diagram/scene.h"
#include "forms/Compare.h"
#include "forms/Diagram.h"
#include "forms/comparemodel.h"
#include "io/designfile.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>

// "Файл → Сравнить с другим вариантом…": the built-in design (A) against a file of another
// variant (B), the window following A's computations.
class CompareTest : public WindowTest
{
    Q_OBJECT

private slots:
    // Qt Test calls init by name before every test function and every data row; this one hides the
    // fixture's own, so it has to call that itself.
    void init();
    void theBuiltInDesignAgainstItself();
    void aChangedChannelCountThenUndoInA();
    void onlyChangedRowsAndSorting();
    void aFileThatNoLongerReadsKeepsTheLastComparison();
    void aFileThatDoesNotReadAtAllComparesNothing();
    void everyTableWritesItsFileAndSaysSo_data();
    void everyTableWritesItsFileAndSaysSo();

private:
    // Saves the built-in design after change as B and compares with it from the menu.
    void compareWith(const std::function<void(compute::Design &)> &change);
    // The form and its tables are looked up at each call and not kept, so the helpers follow the p
    // of the test that is running.
    TCompareForm *w() const { return p->windows.compareForm(); }
    QTableView *linkSets() const { return child<QTableView>(w(), "CompareLinkSets_tabl"); }
    QTableView *totals() const { return child<QTableView>(w(), "CompareTotals_tabl"); }
    QTableView *cells() const { return child<QTableView>(w(), "CompareCells_tabl"); }
    QString summary() const { return child<QLabel>(w(), "Summary")->text(); }
    static QString row(const QTableView *view, int r) { return rowText(view, r); }

    // The test object is made once, so one directory serves all tests and is removed at the end.
    // Files of an earlier test stay in it; each test writes вариант.json anew before comparing.
    QTemporaryDir dir;
    QString other;
};

void CompareTest::init()
{
    WindowTest::init();
    QVERIFY(dir.isValid());
    other = dir.filePath(QStringLiteral("вариант.json"));
    for (const char *name : {"CompareLinkSets_tablModel", "CompareTotals_tablModel",
                             "CompareFields_tablModel", "CompareCells_tablModel"})
        p->testModels({child<TextTableModel>(w(), name)});
    // The model behind the link-set view is passed as well: it is the one whose row count follows
    // the OnlyChanged box.
    p->testModels({linkSets()->model()});
}

// A default-constructed Design is the built-in one, so change describes exactly where B departs
// from A. An empty change gives two equal variants.
void CompareTest::compareWith(const std::function<void(compute::Design &)> &change)
{
    compute::Design b;
    change(b);
    // saveDesign returns the text of the problem, so an empty string means that the file was
    // written.
    QCOMPARE(io::saveDesign(b, other), QString());
    // The answer has to be in place before the item is triggered, because the command asks for the
    // file while it runs.
    p->prompts.openAnswer = other;
    QAction *item = child<QAction>(p->main(), "CompareItem");
    QCOMPARE(item->text(), QStringLiteral("Сравнить с &другим вариантом…"));
    item->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(w()));
}

void CompareTest::theBuiltInDesignAgainstItself()
{
    QVERIFY(p->runStructure());
    compareWith([](compute::Design &) {});
    QCOMPARE(w()->windowTitle(), QStringLiteral("Сравнение вариантов"));
    QCOMPARE(summary(), QStringLiteral("Варианты не различаются"));
    QCOMPARE(linkSets()->model()->rowCount(), 25);
    for (int r = 0; r < 25; ++r) {
        // split keeps empty parts, so an empty change column still arrives as the last element,
        // and the columns before it keep their positions.
        const QStringList texts = row(linkSets(), r).split(QLatin1Char('|'));
        QCOMPARE(texts[2], QStringLiteral("оба"));
        QCOMPARE(texts.last(), QString()); // no change
        // An invalid background means the row has no colour of its own; a changed row has one, as
        // the next test checks.
        QVERIFY(!linkSets()->model()->index(r, 0).data(Qt::BackgroundRole).isValid());
    }
    // The optimisation has not run on A: its total has no value there.
    QCOMPARE(row(totals(), 3), QStringLiteral("Звеньев после оптимизации|—|37|—"));
    // Both sides have a number here, so the difference is a plain 0. A dash, as in the row for the
    // optimisation, stands for a value that one side lacks.
    QCOMPARE(row(totals(), 2), QStringLiteral("Звеньев с учетом резервирования|42|42|0"));
    QCOMPARE(cells()->model()->rowCount(), 0);
    QVERIFY(p->prompts.errors.isEmpty());
    QVERIFY(p->prompts.fileErrors.isEmpty());

    // The report has the comparison's section.
    p->prompts.exportAnswer = dir.filePath(QStringLiteral("report.html"));
    p->main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
    child<QAction>(p->main(), "ReportPdfItem")->trigger();
    QFile html(p->prompts.exportAnswer);
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(html.readAll());
    // The angle brackets pin the heading down as the whole text of an element, so the same words
    // inside a longer sentence would not match.
    QVERIFY(text.contains(QStringLiteral(">Сравнение с вариантом «вариант.json»<")));
    QVERIFY(text.contains(QStringLiteral("Варианты не различаются")));
}

// Takes one cell of A through edit, computation and undo, and checks at each stage whether the
// figures are old or new and whether the stale mark agrees.
void CompareTest::aChangedChannelCountThenUndoInA()
{
    QVERIFY(p->runStructure());
    // B has 1500 channels between stations 1 and 2: 345 instead of 221, with reservation 1505,
    // 8 links instead of 7.
    compareWith([](compute::Design &d) { d.Emcost_tabl.setCell(2, 1, "1500"); });
    // The row reads: table, cell as column and row, value in A, value in B, number of differing
    // cells.
    QCOMPARE(row(cells(), 0), QStringLiteral("Emcost_tabl|[2, 1]|959|1500|1"));
    // With the coefficient of 230, 959 channels give 230 x 959 x 0.001 = 221 and 1500 give 345.
    // The difference of 124 carries over to the load with reservation, 1381 + 124 = 1505. The dash
    // is A's missing optimisation, which leaves that difference without a value too.
    QCOMPARE(row(linkSets(), 0), QStringLiteral("МнТС-1|АМТС-2|оба|221|345|+124|1381|1505|+124|7|8|"
                                                "+1|—|8|—|2|2|0|больше звеньев"));
    QVERIFY(linkSets()->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    auto *stale = child<QLabel>(w(), "StaleMark");
    QVERIFY(!stale->isVisible());

    // The same count typed into A: the comparison is stale until A is computed again, then the
    // variants no longer differ.
    QVERIFY(p->typeIntoMain("Emcost_tabl", 2, 1, "1500"));
    QCOMPARE(p->design().Emcost_tabl.cell(2, 1), std::string("1500"));
    QVERIFY(stale->isVisible());
    // Typing alone recomputes nothing: the window still shows the 221 of the last computation,
    // although the cell already holds 1500.
    QCOMPARE(row(linkSets(), 0).section(QLatin1Char('|'), 3, 4), QStringLiteral("221|345"));
    QVERIFY(p->runStructure());
    QVERIFY(!stale->isVisible());
    QCOMPARE(cells()->model()->rowCount(), 0);
    QCOMPARE(row(linkSets(), 0).section(QLatin1Char('|'), 3, 4), QStringLiteral("345|345"));
    QCOMPARE(summary(), QStringLiteral("Варианты не различаются"));

    // Undo in A: stale again; computed, the difference is back.
    p->main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
    // Undo brings back the text of the cell but not the results computed from it, so the
    // comparison turns stale just as it does after typing.
    child<QAction>(p->main(), "UndoItem")->trigger();
    QCOMPARE(p->design().Emcost_tabl.cell(2, 1), std::string("959"));
    QVERIFY(stale->isVisible());
    QVERIFY(p->runStructure());
    QVERIFY(!stale->isVisible());
    QCOMPARE(row(cells(), 0), QStringLiteral("Emcost_tabl|[2, 1]|959|1500|1"));
    QCOMPARE(row(linkSets(), 0).section(QLatin1Char('|'), 3, 4), QStringLiteral("221|345"));
}

// Follows one changed channel count through the filter, the colours of the picture, the sorting
// and the copied text.
void CompareTest::onlyChangedRowsAndSorting()
{
    QVERIFY(p->runStructure());
    compareWith([](compute::Design &d) { d.Emcost_tabl.setCell(2, 1, "1500"); });
    // 1-2 gets a link more. 1-5 and 2-5 carry its reserve through АМТС-3 and keep their counts
    // with reservation (428 + 124 = 552: 3 links; 623 + 124 = 747: 4 links), but by E.733 a
    // failure of 1-2 now puts 345 on them: 93 + 345 = 438 and 114 + 345 = 459, 2 links at 400
    // instead of 1.
    child<QCheckBox>(w(), "OnlyChanged")->click();
    // The three rows are 1-2, 1-5 and 2-5. The last two keep their link counts with reservation
    // and are listed for their E.733 counts.
    QCOMPARE(linkSets()->model()->rowCount(), 3);
    QVERIFY(row(linkSets(), 0).startsWith(QStringLiteral("МнТС-1|АМТС-2|")));

    // The picture can colour its lines the same way: 1-2 and 1-5 get more links, 1-3 as many.
    child<QAction>(p->main(), "DiagramItem")->trigger();
    TDiagramForm *picture = p->windows.diagramForm();
    QVERIFY(QTest::qWaitForWindowExposed(picture));
    auto *byChange = child<QCheckBox>(picture, "ChangeBox");
    QVERIFY(byChange->isEnabled());
    // The colour is read from the pen of the line between two stations, so it can be asked for
    // again after each change of mode.
    const auto colourOf = [picture](int a, int b) {
        return picture->scene()->line(a, b)->pen().color();
    };
    // Taken before the box is ticked, so that unticking it can be shown to bring back the very
    // same colour.
    const QColor loadColour = colourOf(1, 2);
    byChange->click();
    QCOMPARE(colourOf(1, 2), QColor(0xD5, 0x5E, 0x00));
    QCOMPARE(colourOf(1, 5), QColor(0xD5, 0x5E, 0x00));
    QCOMPARE(colourOf(1, 3), QColor(0x99, 0x99, 0x99));
    byChange->click();
    QCOMPARE(colourOf(1, 2), loadColour);
    // For 1-5 the load stays 93 and the links with reservation stay 3, although the reserved load
    // rises from 428 to 552. The E.733 count goes from 1 to 2, and that alone makes the row one
    // with more links.
    QCOMPARE(row(linkSets(), 1),
             QStringLiteral("МнТС-1|АМТС-3|оба|93|93|0|428|552|+124|3|3|0|—|3|—|1|2|+1|"
                            "больше звеньев"));
    QVERIFY(row(linkSets(), 2).startsWith(QStringLiteral("АМТС-2|АМТС-3|")));
    child<QCheckBox>(w(), "OnlyChanged")->click();
    QCOMPARE(linkSets()->model()->rowCount(), 25);
    // By the difference with reservation, numerically: +124 three times on top when descending.
    clickHeader(linkSets(), 8);
    // The second click on the same header turns the order to descending. Column 8, counted from 0,
    // is the difference with reservation.
    clickHeader(linkSets(), 8);
    for (int r = 0; r < 3; ++r)
        QCOMPARE(linkSets()->model()->index(r, 8).data().toString(), QStringLiteral("+124"));
    // As text, "0" has a higher character code than "+" and would come before "+124" in descending
    // order; finding it fourth shows that numbers are compared.
    QCOMPARE(linkSets()->model()->index(3, 8).data().toString(), QStringLiteral("0"));

    child<QAction>(linkSets(), "GridCopyTableItem")->trigger();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    // One line of captions and 25 rows make 26 parts, so the copied text has no line break at its
    // end.
    QCOMPARE(lines.size(), 26);
    QVERIFY(lines[0].startsWith(QStringLiteral("Станция А\tСтанция Б\tВариант\tНагрузка А\t")));
}

// Losing B's file must not empty the window. The last comparison stays with a note beside it, and
// a file that reads again clears the note.
void CompareTest::aFileThatNoLongerReadsKeepsTheLastComparison()
{
    QVERIFY(p->runStructure());
    compareWith([](compute::Design &d) { d.Emcost_tabl.setCell(2, 1, "1500"); });
    QVERIFY(QFile::remove(other));
    QTest::mouseClick(child<QPushButton>(w(), "UpdateBtn"), Qt::LeftButton);
    auto *problem = child<QLabel>(w(), "FileProblem");
    QVERIFY(problem->isVisible());
    QVERIFY2(problem->text().contains(QStringLiteral("Показано последнее сравнение")),
             qPrintable(problem->text()));
    QCOMPARE(row(cells(), 0), QStringLiteral("Emcost_tabl|[2, 1]|959|1500|1"));
    // A new computation of A still compares with the B last read.
    QVERIFY(p->runStructure());
    // B is kept from its last successful reading, so computing A needs no file and still finds 959
    // against 1500.
    QCOMPARE(row(cells(), 0), QStringLiteral("Emcost_tabl|[2, 1]|959|1500|1"));

    // Back again and read anew on request.
    compute::Design b;
    b.Emcost_tabl.setCell(2, 1, "2000");
    QCOMPARE(io::saveDesign(b, other), QString());
    QTest::mouseClick(child<QPushButton>(w(), "UpdateBtn"), Qt::LeftButton);
    QVERIFY(!problem->isVisible());
    // 2000 in place of 1500 proves that the button read the file again and did not just hide the
    // note.
    QCOMPARE(row(cells(), 0), QStringLiteral("Emcost_tabl|[2, 1]|959|2000|1"));
    QVERIFY(p->prompts.errors.isEmpty());
}

// With no earlier comparison to fall back on, an unreadable file gives one file error, and the
// window stays closed without a comparison.
void CompareTest::aFileThatDoesNotReadAtAllComparesNothing()
{
    QFile bad(other);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("{ not json");
    bad.close();
    p->prompts.openAnswer = other;
    child<QAction>(p->main(), "CompareItem")->trigger();
    QCOMPARE(p->prompts.fileErrors.size(), 1);
    QVERIFY(!w()->isVisible());
    QVERIFY(!w()->hasComparison());
    // Cancelled: nothing at all.
    p->prompts.openAnswer.clear();
    // An empty answer stands for a cancelled dialog. The count of file errors stays at 1, so
    // cancelling reports nothing.
    child<QAction>(p->main(), "CompareItem")->trigger();
    QCOMPARE(p->prompts.fileErrors.size(), 1);
    QVERIFY(!w()->isVisible());
}

void CompareTest::everyTableWritesItsFileAndSaysSo_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("proposed");
    // The captions and the first row are bytes and not QString, because they are compared with the
    // raw UTF-8 content of the file.
    QTest::addColumn<QByteArray>("captions");
    QTest::addColumn<QByteArray>("firstRow");
    QTest::newRow("link sets")
        << "CompareLinkSets_tabl"
        << "Сравнение вариантов - Пучки.csv"
        << QByteArray("Станция А;Станция Б;Вариант;Нагрузка А;Нагрузка Б;Разница нагрузки;С "
                      "резервированием А;С резервированием Б;Разница с резервированием;Звеньев с "
                      "резервированием А;Звеньев с резервированием Б;Разница звеньев;После "
                      "оптимизации А;После оптимизации Б;Разница после оптимизации;По E.733 А;По "
                      "E.733 Б;Разница по E.733;Изменение")
        << QByteArray("МнТС-1;АМТС-2;оба;221;345;+124;1381;1505;+124;7;8;+1;—;8;—;2;2;0;больше "
                      "звеньев");
    QTest::newRow("totals") << "CompareTotals_tabl"
                            << "Сравнение вариантов - Итоги.csv"
                            << QByteArray("Итог;Вариант А;Вариант Б;Разница")
                            << QByteArray("\"Сигнальная нагрузка Y *10^3, Эрл\";");
    // The closing CR belongs to the expected start of the row, so nothing may follow the 0.3.
    QTest::newRow("fields")
        << "CompareFields_tabl"
        << "Сравнение вариантов - Поля.csv" << QByteArray("Поле;Вариант А;Вариант Б")
        << QByteArray("\"Максимальная нагрузка на канал сигнализации, Эрл\";0.2;0.3\r");
    // Texts containing a comma are quoted although the separator is a semicolon, as in "[2, 1]"; a
    // plain space, as in Вариант А, needs no quotes.
    QTest::newRow("cells") << "CompareCells_tabl"
                           << "Сравнение вариантов - Таблицы.csv"
                           << QByteArray("Таблица;\"Ячейка [столбец, строка]\";Вариант А;Вариант "
                                         "Б;Различных ячеек")
                           << QByteArray("Emcost_tabl;\"[2, 1]\";959;1500;1");
}

void CompareTest::everyTableWritesItsFileAndSaysSo()
{
    QFETCH(QString, table);
    QFETCH(QString, proposed);
    QFETCH(QByteArray, captions);
    QFETCH(QByteArray, firstRow);
    QVERIFY(p->runStructure());
    // Two changes are made so that each table has something to show: the channel count gives a
    // differing cell, and Ymax gives a row in the table of fields.
    compareWith([](compute::Design &d) {
        d.Emcost_tabl.setCell(2, 1, "1500");
        d.fields.Ymax = "0.3";
    });
    auto *view = child<QTableView>(w(), table.toLatin1().constData());
    showPageOf(view);
    p->prompts.exportAnswer = dir.filePath(QStringLiteral("сравнение.csv"));
    // The export item is looked up under the view itself, since each table has its own.
    child<QAction>(view, "GridExportItem")->trigger();
    QCOMPARE(p->prompts.exportsAsked, QList<ExportTarget>{ExportTarget::CsvFile});
    QCOMPARE(p->prompts.exportStarts, QStringList{proposed});
    QVERIFY(p->prompts.fileErrors.isEmpty());
    QFile file(p->prompts.exportAnswer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = file.readAll().split('\n');
    // The CR LF after the last row leaves an empty part behind it when split, so a table of one
    // row gives 3 parts: captions, row and the empty rest.
    QCOMPARE(rows.size(), view->model()->rowCount() + 2); // the captions, each row ended by CR LF
    // The file starts with the UTF-8 byte order mark, and splitting at LF leaves the CR at the end
    // of each line.
    QCOMPARE(rows[0], "\xEF\xBB\xBF" + captions + "\r");
    QVERIFY2(rows[1].startsWith(firstRow), rows[1].constData());
    // The message names the file with the platform's separators, so the expected path is converted
    // in the same way.
    QCOMPARE(p->prompts.done, QStringList{"Записан файл «" +
                                          QDir::toNativeSeparators(p->prompts.exportAnswer) + "»"});
}

QTEST_MAIN(CompareTest)
#include "forms_compare_test.moc"
