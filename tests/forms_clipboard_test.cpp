/*
 * Drives the grids of the program's windows as a user would, by keys, menu items and buttons, and
 * then reads the result from the clipboard, the design, the computed state or the files written.
 * Questions and messages go through p->prompts: a test sets the answer before it triggers a
 * command and afterwards reads the recorded warnings, errors and notices. Cells are named by
 * column and then row in the grid helpers and messages, while the Qt model index takes the row
 * first. Row 0 and column 0 are the fixed headings.
 */
#include "tests/support/windowtest.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

// Copy, paste and export in the grids, and the File commands that take results out.
class ClipboardTest : public WindowTest
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before every test function and every data row. This one hides the
    // init() of the base class, so it has to call it, or the windows would not be set up.
    void init()
    {
        WindowTest::init();
        QVERIFY(dir.isValid());
    }

    void copyOfASelectionWithTheFixedRow_data();
    void copyOfASelectionWithTheFixedRow();
    void copyTableOfAResultGridFromItsContextMenu();
    void copiedHtmlShowsMarkupAsText();
    void pasteTypesEveryCell_data();
    void pasteTypesEveryCell();
    void pasteKeepsEachGridsMarkers_data();
    void pasteKeepsEachGridsMarkers();
    void pasteIntoTheConnectivityMatrixResetsTheReservation();
    void exportOfOneGridAndOfEveryResult();
    void reportAsPdf();
    void theSignOfAnExport();
    void selectAllThenCopy();
    void printShowsAPreview();

private:
    // Selects a rectangle of cells given by two corners, column before row. The current cell is
    // set first, because setting it changes the selection, which ClearAndSelect then replaces. A
    // corner in the fixed row or column moves the current cell to 1: select(view, 0, 0, 2, 2)
    // makes (1, 1) current and still selects all nine cells.
    void select(GridView *view, int col0, int row0, int col1, int row1)
    {
        view->setFocus(Qt::MouseFocusReason);
        view->setCurrentIndex(view->model()->index(row0 == 0 ? 1 : row0, col0 == 0 ? 1 : col0));
        view->selectionModel()->select(
            QItemSelection(view->model()->index(row0, col0), view->model()->index(row1, col1)),
            QItemSelectionModel::ClearAndSelect);
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    GridView *grid(QWidget *window, const char *name) { return child<GridView>(window, name); }
    // Presses the button of the main window and waits until the results window is on screen, so
    // that callers can use its grids at once.
    void computeCoefficients()
    {
        QTest::mouseClick(child<QPushButton>(p->main(), "KoefBtn"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(p->results()));
    }

    // A member of the test object, so all test functions share one folder, which is removed
    // together with the object. Each test therefore uses file names of its own.
    QTemporaryDir dir;
};

void ClipboardTest::copyOfASelectionWithTheFixedRow_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Ctrl+C") << false;
    QTest::newRow("context item Копировать") << true;
}

// Copies the same nine cells by key or by context menu, and both ways must give the same
// clipboard. The menu way also checks that the grid's commands are only lent to the window's own
// menu while it is open.
void ClipboardTest::copyOfASelectionWithTheFixedRow()
{
    QFETCH(bool, byMenu);
    TMainForm *m = p->main();
    GridView *view = grid(m, "Lenght_ISUP");
    showPageOf(view);
    QMenu *popup = child<QMenu>(m, "PopupMenu1");
    QAction *newItem = child<QAction>(m, "PopupNewItem");
    // Emptied first, so that the text left by the previous data row cannot pass for the result of
    // this one.
    QGuiApplication::clipboard()->clear();
    select(view, 0, 0, 2, 2);
    if (byMenu) {
        QWidget *cells = view->viewport();
        // The event goes to the viewport, which is the widget that receives mouse input in a
        // scrolling view, and it carries the point in local and in global coordinates.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(30, 30),
                                cells->mapToGlobal(QPoint(30, 30)));
        QApplication::sendEvent(cells, &click);
        // The window's own menu comes up with the grid's commands on top.
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(popup->actions().first()->text(), QStringLiteral("Копировать"));
        QVERIFY(popup->actions().contains(newItem));
        // The action is fetched while the menu is open, since the grid's commands leave the menu
        // once it has closed.
        QAction *copy = popup->actions().first();
        popup->close();
        copy->trigger();
        // Once the menu is down it is the window's menu again.
        QTRY_COMPARE(popup->actions().first(), newItem);
    } else {
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    }
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    // Columns are parted by tabs and rows by line feeds, with no line feed after the last row.
    QCOMPARE(copied->text(), QStringLiteral("Сообщение\tОбычные абоненты\tISDN абоненты\n"
                                            "IAM\t24\t32\n"
                                            "ACM\t4\t4"));
    // In the HTML form the cells of the fixed row and of the fixed column become th, the others
    // td.
    QCOMPARE(
        copied->html(),
        QStringLiteral("<meta charset=\"utf-8\"><table>"
                       "<tr><th>Сообщение</th><th>Обычные абоненты</th><th>ISDN абоненты</th></tr>"
                       "<tr><th>IAM</th><td>24</td><td>32</td></tr>"
                       "<tr><th>ACM</th><td>4</td><td>4</td></tr></table>"));
    // The key must be taken as a command and not open the cell editor.
    QVERIFY(!view->isEditing());
}

// Station names that look like markup reach a word processor as the text they are.
void ClipboardTest::copiedHtmlShowsMarkupAsText()
{
    TMainForm *m = p->main();
    GridView *view = grid(m, "TipeStation_tabl");
    showPageOf(view);
    Program::typeInto(view, 1, 1, "<b>R&D");
    Program::typeInto(view, 1, 2, "a<br>&amp;\"");
    QGuiApplication::clipboard()->clear();
    // Column 1, rows 1 and 2: no fixed cell is selected, so the expected table has td cells only.
    select(view, 1, 1, 1, 2);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    // Every ampersand is escaped, also one that already begins an entity: the typed &amp; has to
    // arrive as &amp;amp; so that it is shown as typed.
    QCOMPARE(copied->html(),
             QStringLiteral("<meta charset=\"utf-8\"><table>"
                            "<tr><td>&lt;b&gt;R&amp;D</td></tr>"
                            "<tr><td>a&lt;br&gt;&amp;amp;&quot;</td></tr></table>"));
}

void ClipboardTest::copyTableOfAResultGridFromItsContextMenu()
{
    computeCoefficients();
    GridView *view = grid(p->results(), "ResultKoef2_tabl");
    showPageOf(view);
    // Nothing is selected beforehand: this command takes the whole table with its headings.
    child<QAction>(view, "GridCopyTableItem")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Тип абонентов\tKo *10^6, Эрл\n"
                                                                  "Абонент ТфОП\t230\n"
                                                                  "Абонент GSM\t393\n"
                                                                  "Абонент NMT-450\t401"));
    // A result grid takes no paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("1"));
    // A current cell is set so that the paste would have a target. The check reads the computed
    // state rather than the view, so a change in the data itself would show.
    view->setCurrentIndex(view->model()->index(1, 1));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cellText(p->state.coefficients.ResultKoef2_tabl, 1, 1), QStringLiteral("230"));
}

// Each row gives the cell where the paste starts, the clipboard text, the three counts expected
// afterwards and the warnings expected.
void ClipboardTest::pasteTypesEveryCell_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("counts"); // Emcost_tabl[2, 1..3] after the paste
    QTest::addColumn<QStringList>("warnings");

    // A typo would be typed in as a figure ten times too large: the paste writes nothing.
    const QStringList unchanged{"959", "309", "60"};
    // The second line lands on row 2, hence [2, 2] in the message. The good figures 12 and 56 are
    // refused together with it, and the line feed at the end does not make a fourth cell.
    QTest::newRow("a column with a letter")
        << 2 << 1 << "12\n3a4\n56\n"
        << unchanged << QStringList{"Вставка не выполнена: в ячейке [2, 2] не число: «3a4»"};
    // All the faulty cells are listed in a single warning, in the order of the text; a space
    // inside a figure is a fault as well.
    QTest::newRow("three cells, one message")
        << 2 << 1 << "12a\nxyz\n5 7" << unchanged
        << QStringList{"Вставка не выполнена: в ячейках [2, 1], [2, 2], [2, 3] не числа: «12a», "
                       "«xyz», «5 7»"};
    QTest::newRow("a sign") << 2 << 3 << "-5" << unchanged
                            << QStringList{"Вставка не выполнена: в ячейке [2, 3] не число: «-5»"};
    // The paste starts at row 2, so 77 and 78 go to rows 2 and 3, and the count in row 1 stays
    // 959.
    QTest::newRow("from the current cell down")
        << 2 << 2 << "77\n78" << QStringList{"959", "77", "78"} << QStringList();
    // What lands beyond the visible size is not looked at either.
    QTest::newRow("nothing beyond the last column")
        << 2 << 3 << "8\t9a\t10" << QStringList{"959", "309", "8"} << QStringList();
    // The quotes around a cell are taken off and the carriage returns dropped. Two lines fill rows
    // 1 and 2, and row 3 keeps its 60.
    QTest::newRow("quoted cell and Windows line ends")
        << 2 << 1 << "\"5\"\r\n6\r\n"
        << QStringList{"5", "6", "60"} << QStringList();
}

void ClipboardTest::pasteTypesEveryCell()
{
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QStringList, counts);
    QFETCH(QStringList, warnings);
    GridView *view = grid(p->main(), "Emcost_tabl");
    showPageOf(view);
    view->setFocus(Qt::MouseFocusReason);
    view->setCurrentIndex(view->model()->index(row, col));
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);

    const grid::TextGrid &g = p->design().Emcost_tabl;
    // The extra brackets keep the commas of the list from splitting the macro's arguments.
    QCOMPARE((QStringList{cellText(g, 2, 1), cellText(g, 2, 2), cellText(g, 2, 3)}), counts);
    // The neighbours must be untouched: the index and name of row 2, and column 3, where a cell
    // too many would have landed.
    QCOMPARE(cellText(g, 0, 2), QStringLiteral("МнТС-1"));
    QCOMPARE(cellText(g, 1, 2), QStringLiteral("Velcom"));
    QCOMPARE(cellText(g, 3, 3), QString());
    QCOMPARE(p->prompts.warnings, warnings);
    // Nothing else was reset: the reservation matrix stays as it was.
    QCOMPARE(cellText(p->design().Rez_tabl, 1, 2), QStringLiteral("АМТС-3"));
}

// The first row holds texts that the digit grid accepts although they are no numbers, the last one
// a grid that takes free text. Those between are refused, and an empty warning means that the
// paste goes through.
void ClipboardTest::pasteKeepsEachGridsMarkers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("warning");
    QTest::newRow("message lengths take their markers")
        << "Lenght_ISUP" << 1 << 7 << "Не поддерживается\tОтключено" << QString();
    // The second cell, 5, would be valid on its own, but one faulty cell refuses the whole paste.
    QTest::newRow("but no other text") << "Lenght_ISUP" << 1 << 7 << "Нет\t5"
                                       << "Вставка не выполнена: в ячейке [1, 7] не число: «Нет»";
    // The decimal comma makes the second cell faulty, so the column in the message is 2, and the
    // 50 before it is not written either.
    QTest::newRow("call outcomes") << "ISHOD_tabl" << 1 << 1 << "50\t25,5"
                                   << "Вставка не выполнена: в ячейке [2, 1] не число: «25,5»";
    QTest::newRow("call durations") << "DLIT_tabl" << 1 << 1 << "1e3"
                                    << "Вставка не выполнена: в ячейке [1, 1] не число: «1e3»";
    // The station list is no digit grid: names are pasted as they stand.
    QTest::newRow("station names") << "TipeStation_tabl" << 1 << 1 << "Узел 5" << QString();
}

void ClipboardTest::pasteKeepsEachGridsMarkers()
{
    QFETCH(QString, name);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, warning);
    // The temporary byte array lives until the end of the whole statement, so the pointer is valid
    // for the duration of the call.
    GridView *view = grid(p->main(), name.toLatin1().constData());
    showPageOf(view);
    view->setFocus(Qt::MouseFocusReason);
    view->setCurrentIndex(view->model()->index(row, col));
    const QString before = cellText(view->gridModel()->grid(), col, row);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    const QString first = text.section(QLatin1Char('\t'), 0, 0);
    // Only the first pasted cell is looked at: it holds the text before the first tab when the
    // paste went through, and its former text when it was refused.
    QCOMPARE(cellText(view->gridModel()->grid(), col, row), warning.isEmpty() ? first : before);
    QCOMPARE(p->prompts.warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
}

void ClipboardTest::pasteIntoTheConnectivityMatrixResetsTheReservation()
{
    GridView *view = grid(p->main(), "Sviaznost_tabl");
    showPageOf(view);
    view->setFocus(Qt::MouseFocusReason);
    // Row 3, column 1, which is the cell below the diagonal for the pair 1-3; its mirror is column
    // 3, row 1.
    view->setCurrentIndex(view->model()->index(3, 1));
    QGuiApplication::clipboard()->setText(QStringLiteral("АМТС-2"));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    const grid::TextGrid &s = p->design().Sviaznost_tabl;
    QCOMPARE(cellText(s, 1, 3), QStringLiteral("АМТС-2"));
    // The paste has to reset the reservation just as typing does. Cell (1, 2) held АМТС-3 in the
    // built-in design, and a second cell far from the pasted one shows that the reset is not
    // local.
    QCOMPARE(cellText(p->design().Rez_tabl, 1, 2), QStringLiteral("Не задано"));
    QCOMPARE(cellText(p->design().Rez_tabl, 5, 4), QStringLiteral("Не задано"));
    // The leaving check runs when the focus leaves, as after typing: the cell below the
    // diagonal is copied above it.
    QCOMPARE(cellText(s, 3, 1), QStringLiteral("прямой"));
    // Moving the focus to a button makes the grid lose it, which starts the leaving check; the
    // result is awaited, as it may come a little later.
    child<QPushButton>(p->main(), "KoefBtn")->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(cellText(s, 3, 1), QStringLiteral("АМТС-2"));
}

void ClipboardTest::exportOfOneGridAndOfEveryResult()
{
    TMainForm *m = p->main();
    p->prompts.exportAnswer = path("stations.csv");
    child<QAction>(grid(m, "TipeStation_tabl"), "GridExportItem")->trigger();
    QFile stations(path("stations.csv"));
    QVERIFY(stations.open(QIODevice::ReadOnly));
    // The file starts with the UTF-8 byte order mark, parts its cells by semicolons and ends its
    // lines with CR LF.
    QVERIFY(stations.readAll().startsWith("\xEF\xBB\xBF"
                                          "Индекс станции;Наименование;Тип станции\r\n"
                                          "МнТС-1;МЦК-1 Минск;МнТС\r\n"));
    // The user is told that it worked.
    QCOMPARE(p->prompts.done, QStringList{"Записан файл «" + path("stations.csv") + "»"});

    // Before any computation there is nothing to export.
    QAction *exportAll = child<QAction>(m, "ExportCsvItem");
    // With no results the command ends in an error before it asks for a folder; the list of
    // questions checked further down has no entry for this attempt.
    exportAll->trigger();
    QCOMPARE(p->prompts.fileErrors, QStringList{"Результаты ещё не вычислены"});
    computeCoefficients();
    // The folder has to exist before the export, as the last part of this test shows with one that
    // does not.
    QVERIFY(QDir(dir.path()).mkdir("results"));
    p->prompts.exportAnswer = path("results");
    exportAll->trigger();
    QCOMPARE(p->prompts.exportsAsked,
             (QList<ExportTarget>{ExportTarget::CsvFile, ExportTarget::CsvFolder}));
    // Only the coefficients have been computed, so these five tables are all the results there
    // are, each in a file named after its title.
    QCOMPARE(QDir(path("results")).entryList(QDir::Files, QDir::Name),
             (QStringList{"Коэффициенты сигнальной нагрузки (с учетом ISDN абонентов).csv",
                          "Общая длина передаваемых сообщений, байт.csv",
                          "Объем сообщений в прямом и обратном направлении.csv",
                          "Объем сообщений, зависящий от исходности вызовов.csv",
                          "Сигнальная нагрузка на один разговорный канал.csv"}));
    QCOMPARE(p->prompts.done.last(), "Записано 5 файлов в «" + path("results") + "»");
    // A folder that is not there is named in the message.
    p->prompts.exportAnswer = path("missing");
    exportAll->trigger();
    // The two errors are the early attempt without results and this one. The count of notices
    // stays at two, so the failed export announces no success.
    QCOMPARE(p->prompts.fileErrors.size(), 2);
    QCOMPARE(p->prompts.done.size(), 2);
    QVERIFY(
        p->prompts.fileErrors.last().startsWith("Не удалось записать файл «" + path("missing")));
}

void ClipboardTest::reportAsPdf()
{
    // The answer has no extension; the file is expected with .pdf added.
    p->prompts.exportAnswer = path("report");
    computeCoefficients();
    child<QAction>(p->main(), "ReportPdfItem")->trigger();
    QFile pdf(path("report.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // The network picture is part of it, drawn as vector graphics with its labels as text.
    QVERIFY(!bytes.contains("/Subtype /Image"));
    QProcess pdftotext;
    // The dash sends the text to standard output, where pdftotext ends each page with a form feed.
    // Skipping empty parts drops the piece after the last one, so pages.last() is a real page.
    pdftotext.start("pdftotext", {"-enc", "UTF-8", path("report.pdf"), "-"});
    QVERIFY2(pdftotext.waitForFinished(60000), "pdftotext (poppler-utils) is needed");
    const QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput())
                                  .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QVERIFY(!pages.isEmpty());
    QVERIFY(pages.last().contains("Схема сети"));
    QVERIFY(pages.last().contains("МЦК-1 Минск"));
    QVERIFY(p->prompts.fileErrors.isEmpty());
    QCOMPARE(p->prompts.done, QStringList{"Записан файл «" + path("report.pdf") + "»"});
    // The report is written with only the coefficients computed, and writing it must not run the
    // structure stage. The network picture is there all the same.
    QCOMPARE(p->state.coefficientsRun.kind, report::StageState::Done);
    QCOMPARE(p->state.structureRun.kind, report::StageState::NotRun);
}

void ClipboardTest::theSignOfAnExport()
{
    // In the main window's status line; in another window a notice at its foot that goes by
    // itself.
    WindowPrompts real;
    // The other tests read messages recorded by p->prompts; this one uses WindowPrompts itself, to
    // see what is put on the screen.
    real.showDone(grid(p->main(), "Emcost_tabl"), QStringLiteral("Записан файл «a.csv»"));
    QCOMPARE(p->main()->statusBar()->currentMessage(), QStringLiteral("Записан файл «a.csv»"));
    child<QPushButton>(p->main(), "KoefBtn")->click();
    QVERIFY(QTest::qWaitForWindowExposed(p->results()));
    real.showDone(grid(p->results(), "ResultKoef2_tabl"), QStringLiteral("Записан файл «b.csv»"));
    real.showDone(grid(p->results(), "ResultKoef2_tabl"), QStringLiteral("Записан файл «c.csv»"));
    const QList<QLabel *> notices =
        p->results()->findChildren<QLabel *>(QStringLiteral("DoneNotice"));
    // The second notice has to replace the first, not pile up beside it: one label is left, with
    // the later text.
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0]->text(), QStringLiteral("Записан файл «c.csv»"));
    QVERIFY(notices[0]->isVisible());
    QVERIFY(p->results()->rect().contains(notices[0]->geometry()));
    // The label must be gone from the window's children and not merely hidden, hence the search
    // for null, with up to ten seconds for it.
    QTRY_VERIFY_WITH_TIMEOUT(
        p->results()->findChild<QLabel *>(QStringLiteral("DoneNotice")) == nullptr, 10000);
}

void ClipboardTest::selectAllThenCopy()
{
    GridView *view = grid(p->main(), "DLIT_tabl");
    showPageOf(view);
    view->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    // Select All includes the fixed row and column. The corner cell is empty, so the text begins
    // with a tab.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("\tДлительность, сек\nТфОП\t69\nGSM\t44\nNMT-450\t44"));
}

void ClipboardTest::printShowsAPreview()
{
    bool previewed = false;
    // The preview is modal; the test closes it once it is up.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget *modal = QApplication::activeModalWidget();
        previewed = modal->objectName() == QStringLiteral("PrintPreview");
        qobject_cast<QDialog *>(modal)->reject();
    });
    child<QAction>(p->main(), "PrintItem")->trigger();
    // Stays false when no modal window came up or when it was one with another name.
    QVERIFY(previewed);
}

// Supplies main() with a QApplication. The class with its Q_OBJECT is declared in this source
// file, so the moc output has to be included after it.
QTEST_MAIN(ClipboardTest)
#include "forms_clipboard_test.moc"
