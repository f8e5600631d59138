#include "tests/support/windowtest.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

// Copy, paste and export in the grids, and the File commands that take results out.
class ClipboardTest : public WindowTest
{
    Q_OBJECT
private slots:
    void init()
    {
        WindowTest::init();
        QVERIFY(dir.isValid());
    }

    void copyOfASelectionWithTheFixedRow_data();
    void copyOfASelectionWithTheFixedRow();
    void copyTableOfAResultGridFromItsContextMenu();
    void pasteTypesEveryCell_data();
    void pasteTypesEveryCell();
    void pasteIntoTheConnectivityMatrixResetsTheReservation();
    void exportOfOneGridAndOfEveryResult();
    void reportAsPdf();
    void selectAllThenCopy();
    void printShowsAPreview();

private:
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
    void computeCoefficients()
    {
        QTest::mouseClick(child<QPushButton>(p->main(), "KoefBtn"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(p->results()));
    }

    QTemporaryDir dir;
};

void ClipboardTest::copyOfASelectionWithTheFixedRow_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Ctrl+C") << false;
    QTest::newRow("context item Копировать") << true;
}

void ClipboardTest::copyOfASelectionWithTheFixedRow()
{
    QFETCH(bool, byMenu);
    TMainForm *m = p->main();
    GridView *view = grid(m, "Lenght_ISUP");
    showPageOf(view);
    QMenu *popup = child<QMenu>(m, "PopupMenu1");
    QAction *newItem = child<QAction>(m, "PopupNewItem");
    QGuiApplication::clipboard()->clear();
    select(view, 0, 0, 2, 2);
    if (byMenu) {
        QWidget *cells = view->viewport();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(30, 30),
                                cells->mapToGlobal(QPoint(30, 30)));
        QApplication::sendEvent(cells, &click);
        // The window's own menu comes up with the grid's commands on top.
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(popup->actions().first()->text(), QStringLiteral("Копировать"));
        QVERIFY(popup->actions().contains(newItem));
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
    QCOMPARE(copied->text(), QStringLiteral("Сообщение\tОбычные абоненты\tISDN абоненты\n"
                                            "IAM\t24\t32\n"
                                            "ACM\t4\t4"));
    QCOMPARE(
        copied->html(),
        QStringLiteral("<meta charset=\"utf-8\"><table>"
                       "<tr><th>Сообщение</th><th>Обычные абоненты</th><th>ISDN абоненты</th></tr>"
                       "<tr><th>IAM</th><td>24</td><td>32</td></tr>"
                       "<tr><th>ACM</th><td>4</td><td>4</td></tr></table>"));
    QVERIFY(!view->isEditing());
}

void ClipboardTest::copyTableOfAResultGridFromItsContextMenu()
{
    computeCoefficients();
    GridView *view = grid(p->results(), "ResultKoef2_tabl");
    showPageOf(view);
    child<QAction>(view, "GridCopyTableItem")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Тип абонентов\tKo *10^6, Эрл\n"
                                                                  "Абонент ТфОП\t230\n"
                                                                  "Абонент GSM\t393\n"
                                                                  "Абонент NMT-450\t401"));
    // A result grid takes no paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("1"));
    view->setCurrentIndex(view->model()->index(1, 1));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cellText(p->state.coefficients.ResultKoef2_tabl, 1, 1), QStringLiteral("230"));
}

void ClipboardTest::pasteTypesEveryCell_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("counts"); // Emcost_tabl[2, 1..3] after the paste
    QTest::addColumn<int>("warnings");

    QTest::newRow("a column with a letter") << 2 << 1 << "12\n3a4\n56\n"
                                            << QStringList{"12", "304", "56"} << 1;
    QTest::newRow("three letters, one warning")
        << 2 << 1 << "x\ny\nz" << QStringList{"0", "0", "0"} << 1;
    QTest::newRow("from the current cell down")
        << 2 << 2 << "77\n78" << QStringList{"959", "77", "78"} << 0;
    QTest::newRow("nothing beyond the last column")
        << 2 << 3 << "8\t9\t10" << QStringList{"959", "309", "8"} << 0;
    QTest::newRow("quoted cell and Windows line ends") << 2 << 1 << "\"5\"\r\n6\r\n"
                                                       << QStringList{"5", "6", "60"} << 0;
}

void ClipboardTest::pasteTypesEveryCell()
{
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QStringList, counts);
    QFETCH(int, warnings);
    GridView *view = grid(p->main(), "Emcost_tabl");
    showPageOf(view);
    view->setFocus(Qt::MouseFocusReason);
    view->setCurrentIndex(view->model()->index(row, col));
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);

    const grid::TextGrid &g = p->design().Emcost_tabl;
    QCOMPARE((QStringList{cellText(g, 2, 1), cellText(g, 2, 2), cellText(g, 2, 3)}), counts);
    QCOMPARE(cellText(g, 0, 2), QStringLiteral("МнТС-1"));
    QCOMPARE(cellText(g, 1, 2), QStringLiteral("Velcom"));
    QCOMPARE(cellText(g, 3, 3), QString());
    QCOMPARE(p->prompts.warnings,
             QStringList(warnings, QStringLiteral("Допускается ввод только числовых значений")));
    // Nothing else was reset: the reservation matrix stays as it was.
    QCOMPARE(cellText(p->design().Rez_tabl, 1, 2), QStringLiteral("АМТС-3"));
}

void ClipboardTest::pasteIntoTheConnectivityMatrixResetsTheReservation()
{
    GridView *view = grid(p->main(), "Sviaznost_tabl");
    showPageOf(view);
    view->setFocus(Qt::MouseFocusReason);
    view->setCurrentIndex(view->model()->index(3, 1));
    QGuiApplication::clipboard()->setText(QStringLiteral("АМТС-2"));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    const grid::TextGrid &s = p->design().Sviaznost_tabl;
    QCOMPARE(cellText(s, 1, 3), QStringLiteral("АМТС-2"));
    QCOMPARE(cellText(p->design().Rez_tabl, 1, 2), QStringLiteral("Не задано"));
    QCOMPARE(cellText(p->design().Rez_tabl, 5, 4), QStringLiteral("Не задано"));
    // The leaving check runs when the focus leaves, as after typing: the cell below the
    // diagonal is copied above it.
    QCOMPARE(cellText(s, 3, 1), QStringLiteral("прямой"));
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
    QVERIFY(stations.readAll().startsWith("\xEF\xBB\xBF"
                                          "Индекс станции;Наименование;Тип станции\r\n"
                                          "МнТС-1;МЦК-1 Минск;МнТС\r\n"));

    // Before any computation there is nothing to export.
    QAction *exportAll = child<QAction>(m, "ExportCsvItem");
    exportAll->trigger();
    QCOMPARE(p->prompts.fileErrors, QStringList{"Результаты ещё не вычислены"});
    computeCoefficients();
    QVERIFY(QDir(dir.path()).mkdir("results"));
    p->prompts.exportAnswer = path("results");
    exportAll->trigger();
    QCOMPARE(p->prompts.exportsAsked,
             (QList<ExportTarget>{ExportTarget::CsvFile, ExportTarget::CsvFolder}));
    QCOMPARE(QDir(path("results")).entryList(QDir::Files, QDir::Name),
             (QStringList{"Коэффициенты сигнальной нагрузки (с учетом ISDN абонентов).csv",
                          "Общая длина передаваемых сообщений, байт.csv",
                          "Объем сообщений в прямом и обратном направлении.csv",
                          "Объем сообщений, зависящий от исходности вызовов.csv",
                          "Сигнальная нагрузка на один разговорный канал.csv"}));
    // A folder that is not there is named in the message.
    p->prompts.exportAnswer = path("missing");
    exportAll->trigger();
    QCOMPARE(p->prompts.fileErrors.size(), 2);
    QVERIFY(
        p->prompts.fileErrors.last().startsWith("Не удалось записать файл «" + path("missing")));
}

void ClipboardTest::reportAsPdf()
{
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
    pdftotext.start("pdftotext", {"-enc", "UTF-8", path("report.pdf"), "-"});
    QVERIFY2(pdftotext.waitForFinished(60000), "pdftotext (poppler-utils) is needed");
    const QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput())
                                  .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QVERIFY(!pages.isEmpty());
    QVERIFY(pages.last().contains("Схема сети"));
    QVERIFY(pages.last().contains("МЦК-1 Минск"));
    QVERIFY(p->prompts.fileErrors.isEmpty());
    QCOMPARE(p->state.coefficientsRun.kind, report::StageState::Done);
    QCOMPARE(p->state.structureRun.kind, report::StageState::NotRun);
}

void ClipboardTest::selectAllThenCopy()
{
    GridView *view = grid(p->main(), "DLIT_tabl");
    showPageOf(view);
    view->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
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
    QVERIFY(previewed);
}

QTEST_MAIN(ClipboardTest)
#include "forms_clipboard_test.moc"
