#include "tests/support/fullmesh.h"
#include "tests/support/windowtest.h"

#include "forms/gridpanes.h"
#include "forms/windowparts.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

// What the grids show as the user reads them: header cells in place while scrolling, columns as
// wide as their texts, and where the typing goes.
class GridLookTest : public WindowTest
{
    Q_OBJECT

private slots:
    void fixedCellsStayInView_data();
    void fixedCellsStayInView();
    void headerBordersResizeFromThePanes();
    void columnsFollowRewrittenTexts();
    void columnsFollowTypedIndex();
    void cutTextShowsInToolTip();
    void currentCellShowsTheFocus();
    void headerNeverBecomesCurrent();

private:
    GridView *grid(const QString &name);
};

namespace {

// The cell the user sees at point pos of a grid: on the grid itself or on a pane over it.
QModelIndex shownAt(GridView *view, const QPoint &pos)
{
    for (QWidget *w = view->childAt(pos); w && w != view; w = w->parentWidget())
        if (auto *shower = qobject_cast<QAbstractItemView *>(w->parentWidget()))
            if (w == shower->viewport())
                return shower->indexAt(w->mapFrom(view, pos));
    return {};
}

QString cellName(const QModelIndex &index)
{
    return index.isValid() ? QStringLiteral("[%1, %2]").arg(index.column()).arg(index.row())
                           : QStringLiteral("none");
}

int advance(QWidget *w, const char *text)
{
    return w->fontMetrics().horizontalAdvance(QString::fromUtf8(text));
}

} // namespace

GridView *GridLookTest::grid(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *view = window->findChild<GridView *>(name))
            return view;
    return nullptr;
}

void GridLookTest::fixedCellsStayInView_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fixedCols");
    QTest::addColumn<int>("lastCol");
    QTest::addColumn<int>("lastRow");
    QTest::newRow("load matrix of 20 stations") << "Nagruz_tabl" << 1 << 20 << 20;
    QTest::newRow("routing table of 780 rows") << "Marshrut_tabl" << 0 << 5 << 779;
    QTest::newRow("pair list of 190 pairs") << "Emcost_tabl" << 2 << 2 << 190;
}

void GridLookTest::fixedCellsStayInView()
{
    QFETCH(QString, name);
    QFETCH(int, fixedCols);
    QFETCH(int, lastCol);
    QFETCH(int, lastRow);
    makeFullMesh(p->design());
    p->main()->showDesignState();
    QVERIFY(p->runStructure());
    GridView *view = grid(name);
    QVERIFY(view);
    showPageOf(view);
    view->window()->show();
    view->window()->resize(480, 360);
    QTRY_VERIFY(view->isVisible());
    QCOMPARE(view->model()->rowCount(), lastRow + 1);

    // Where the header row and the first column are before scrolling.
    const QAbstractItemModel *m = view->model();
    const QPoint origin = view->viewport()->pos();
    const int headerY = origin.y() + view->visualRect(m->index(0, 0)).center().y();
    const int headerX = origin.x() + view->visualRect(m->index(0, 0)).center().x();
    const QPoint corner(headerX, headerY);
    QCOMPARE(cellName(shownAt(view, corner)), QStringLiteral("[0, 0]"));

    view->scrollTo(m->index(lastRow, lastCol));
    QVERIFY(view->verticalScrollBar()->value() > 0);
    const QRect last = view->visualRect(m->index(lastRow, lastCol)).translated(origin);
    QVERIFY(view->viewport()->rect().translated(origin).contains(last.center()));
    // The last cell, its column's header above it, and its row's header beside it.
    QCOMPARE(cellName(shownAt(view, last.center())), cellName(m->index(lastRow, lastCol)));
    QCOMPARE(cellName(shownAt(view, QPoint(last.center().x(), headerY))),
             cellName(m->index(0, lastCol)));
    if (fixedCols > 0) {
        QCOMPARE(cellName(shownAt(view, QPoint(headerX, last.center().y()))),
                 cellName(m->index(lastRow, 0)));
        QCOMPARE(cellName(shownAt(view, corner)), QStringLiteral("[0, 0]"));
    }
}

void GridLookTest::headerBordersResizeFromThePanes()
{
    // The pane over the header row takes the mouse; a drag there still resizes the grid's column.
    GridView *view = child<GridView>(p->main(), "Sviaznost_tabl");
    showPageOf(view);
    QTRY_VERIFY(view->isVisible());
    const int before = view->columnWidth(2);
    const QRect header = view->visualRect(view->model()->index(0, 2));
    const QPoint border = view->viewport()->pos() + QPoint(header.right() + 1, header.center().y());
    QWidget *under = view->childAt(border);
    QVERIFY(under);
    QCOMPARE(under->parentWidget(), view->topPane());
    const QPoint at = under->mapFrom(view, border);
    QTest::mousePress(under, Qt::LeftButton, {}, at);
    QTest::mouseMove(under, at + QPoint(30, 0));
    QTest::mouseRelease(under, Qt::LeftButton, {}, at + QPoint(30, 0));
    QCOMPARE(view->columnWidth(2), before + 30);
    QCOMPARE(view->topPane()->columnWidth(2), before + 30);
}

void GridLookTest::columnsFollowRewrittenTexts()
{
    TMainForm *m = p->main();
    // The connectivity check puts "?прямой?" in place of an entry it does not know.
    GridView *links = child<GridView>(m, "Sviaznost_tabl");
    showPageOf(links);
    Program::typeInto(links, 2, 1, "x");
    child<QPushButton>(m, "Sim1Btn")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents(); // the leaving check runs once the move is complete
    QCOMPARE(cellText(p->design().Sviaznost_tabl, 2, 1), QStringLiteral("?прямой?"));
    QVERIFY(links->columnWidth(2) >= advance(links, "?прямой?") + 6);

    // "Автозаполнение" writes "не требуется" for the pairs without a direct route.
    GridView *reserve = child<GridView>(m, "Rez_tabl");
    showPageOf(reserve);
    QTest::mouseClick(child<QPushButton>(m, "RezTablBtn"), Qt::LeftButton);
    int columns = 0;
    for (int c = 1; c < reserve->model()->columnCount(); ++c)
        for (int r = 1; r < reserve->model()->rowCount(); ++r)
            if (cellText(p->design().Rez_tabl, c, r) == QStringLiteral("не требуется")) {
                QVERIFY2(reserve->columnWidth(c) >= advance(reserve, "не требуется") + 6,
                         qPrintable(QStringLiteral("column %1").arg(c)));
                ++columns;
                break;
            }
    QVERIFY(columns > 0);
}

void GridLookTest::columnsFollowTypedIndex()
{
    // A long station index typed into the station list heads the matrices' columns.
    TMainForm *m = p->main();
    showPageOf(child<GridView>(m, "TipeStation_tabl"));
    Program::typeInto(child<GridView>(m, "TipeStation_tabl"), 0, 3, "Vitebsk-Centralnaya-3");
    child<QLineEdit>(m, "Ntipestation")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents(); // the leaving check runs once the move is complete
    QCOMPARE(cellText(p->design().Sviaznost_tabl, 3, 0), QStringLiteral("Vitebsk-Centralnaya-3"));
    const int wide = advance(m, "Vitebsk-Centralnaya-3") + 6;
    QVERIFY(child<GridView>(m, "TipeStation_tabl")->columnWidth(0) >= wide);
    QVERIFY(child<GridView>(m, "Sviaznost_tabl")->columnWidth(3) >= wide);
    QVERIFY(child<GridView>(m, "Sviaznost_tabl")->columnWidth(0) >= wide);
    QVERIFY(child<GridView>(m, "Rez_tabl")->columnWidth(3) >= wide);
}

void GridLookTest::cutTextShowsInToolTip()
{
    TMainForm *m = p->main();
    GridView *view = child<GridView>(m, "TipeStation_tabl");
    showPageOf(view);
    QTRY_VERIFY(view->isVisible());
    const QString longName = QString(60, QLatin1Char('W'));
    p->design().TipeStation_tabl.setCell(1, 2, longName.toStdString());
    QCOMPARE(view->columnWidth(1), GridView::kWidestColumn);

    const auto tipAt = [view](int col, int row) {
        const QPoint at = view->visualRect(view->model()->index(row, col)).center();
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        const QString text = QToolTip::text();
        QToolTip::hideText();
        return text;
    };
    QTRY_COMPARE(tipAt(1, 2), longName);
    QTRY_COMPARE(tipAt(1, 1), QStringLiteral("Индексы и тип станций"));
}

void GridLookTest::currentCellShowsTheFocus()
{
    // A grid alone beside an edit field, its current cell empty so that only its look shows.
    grid::TextGrid g(3, 3);
    Views views;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    GridView *view =
        parts::createGridView(views, &window, "view", g, QString(), parts::GridLook{}, &window);
    auto *other = new QLineEdit(&window);
    layout->addWidget(view);
    layout->addWidget(other);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QModelIndex current = view->model()->index(1, 1);
    view->setCurrentIndex(current);
    const QPoint middle = view->visualRect(current).center();
    const QColor highlight = view->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor base = view->palette().color(QPalette::Active, QPalette::Base);

    view->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(view->hasFocus());
    QImage focused = view->viewport()->grab().toImage();
    QCOMPARE(focused.pixelColor(middle), highlight);

    other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(other->hasFocus());
    QImage unfocused = view->viewport()->grab().toImage();
    QCOMPARE(unfocused.pixelColor(middle), base);
    // Still marked: its outline differs from a cell that is not current.
    const QRect cell = view->visualRect(current);
    const QRect plain = view->visualRect(view->model()->index(2, 2));
    bool outlined = false;
    for (int x = cell.left(); x < cell.right(); ++x)
        if (unfocused.pixelColor(x, cell.top()) !=
            unfocused.pixelColor(plain.left() + x - cell.left(), plain.top()))
            outlined = true;
    QVERIFY(outlined);
}

void GridLookTest::headerNeverBecomesCurrent()
{
    TMainForm *m = p->main();
    GridView *view = child<GridView>(m, "Sviaznost_tabl");
    showPageOf(view);
    QTRY_VERIFY(view->isVisible());
    view->setFocus(Qt::TabFocusReason);
    view->setCurrentIndex(view->model()->index(1, 2));

    // Arrows and Home stop at the first row and column of data.
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(cellName(view->currentIndex()), QStringLiteral("[2, 1]"));
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Left);
    QCOMPARE(cellName(view->currentIndex()), QStringLiteral("[1, 1]"));
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(cellName(view->currentIndex()), QStringLiteral("[1, 1]"));
    // Shift+Tab from the first cell of a row goes to the last cell of the row above, over the
    // header column; from the very first cell to the very last.
    view->setCurrentIndex(view->model()->index(2, 1));
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(cellName(view->currentIndex()), QStringLiteral("[9, 1]"));
    QTest::keyClick(view, Qt::Key_Tab);
    QCOMPARE(cellName(view->currentIndex()), QStringLiteral("[1, 2]"));

    // A click on a header cell changes nothing.
    const QRect header = view->visualRect(view->model()->index(0, 4));
    const QPoint at = view->viewport()->pos() + header.center();
    QWidget *under = view->childAt(at);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(view, at));
    QCOMPARE(cellName(view->currentIndex()), QStringLiteral("[1, 2]"));
    // Nor can code make a header cell current.
    view->setCurrentIndex(view->model()->index(0, 3));
    QCOMPARE(cellName(view->currentIndex()), QStringLiteral("[3, 1]"));
}

QTEST_MAIN(GridLookTest)
#include "forms_gridlook_test.moc"
