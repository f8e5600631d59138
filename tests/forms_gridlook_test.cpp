#include "tests/support/fullmesh.h"
#include "tests/support/windowtest.h"

#include "forms/cellimages.h"
#include "forms/gridview.h"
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
    void fixedCellsDrawnInPlace();
    void headerBordersResizeFromTheFixedCells();
    void columnsFollowRewrittenTexts();
    void columnsFollowTypedIndex();
    void cutTextShowsInToolTip();
    void currentCellShowsTheFocus();
    void keptCellsDrawWhatTheStyleDraws();
    void keptCellsInAWindowOfResults();
    void headerNeverBecomesCurrent();

private:
    GridView *grid(const QString &name);
    // The structure window put up with the load matrix of the 20-station full mesh in front.
    GridView *showFullMeshLoads();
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

// The grid's viewport as it reached the window's backing store, painted anew with the kept cell
// images in use or not.
QImage shownCells(GridView *view, bool kept)
{
    cellimages::setEnabled(kept);
    view->viewport()->repaint();
    QWidget *window = view->window();
    const QPoint at = view->viewport()->mapTo(window, QPoint(0, 0));
    const QImage shown = window->screen()
                             ->grabWindow(window->winId(), at.x(), at.y(),
                                          view->viewport()->width(), view->viewport()->height())
                             .toImage();
    cellimages::setEnabled(true);
    return shown;
}

// Each look painted from kept cell images shows what the style draws there, the images of the
// looks before it kept: a look that differs must never be copied from another one's image.
void compareKeptCells(GridView *view,
                      const std::vector<std::pair<QString, std::function<void()>>> &looks)
{
    for (const auto &[name, look] : looks) {
        look();
        QApplication::processEvents();
        const long long copiedBefore = cellimages::copiedCount();
        const QImage first = shownCells(view, true);
        const QImage again = shownCells(view, true);
        const QImage drawn = shownCells(view, false);
        QVERIFY2(!drawn.isNull(), qPrintable(name));
        QVERIFY2(first == drawn, qPrintable(name + QStringLiteral(": first painting")));
        QVERIFY2(again == drawn, qPrintable(name + QStringLiteral(": painted from the images")));
        // The second painting took its cells from the images.
        QVERIFY2(cellimages::copiedCount() > copiedBefore, qPrintable(name));
    }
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

GridView *GridLookTest::showFullMeshLoads()
{
    makeFullMesh(p->design());
    p->main()->showDesignState();
    if (!p->runStructure())
        return nullptr;
    GridView *view = grid(QStringLiteral("Nagruz_tabl"));
    if (!view)
        return nullptr;
    showPageOf(view);
    view->window()->show();
    return view;
}

void GridLookTest::fixedCellsDrawnInPlace()
{
    // What reaches the screen as the grid scrolls, read back from the window's backing store:
    // the header row the same after scrolling down, the header column the same after scrolling
    // sideways, while the cells beside them moved.
    GridView *view = showFullMeshLoads();
    QVERIFY(view);
    QWidget *window = view->window();
    window->resize(480, 360);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto shown = [&] {
        QApplication::processEvents();
        const QPoint at = view->viewport()->mapTo(window, QPoint(0, 0));
        return window->screen()
            ->grabWindow(window->winId(), at.x(), at.y(), view->viewport()->width(),
                         view->viewport()->height())
            .toImage();
    };
    const int headerHeight = view->rowHeight(0);
    const int headerWidth = view->columnWidth(0);
    QTRY_VERIFY(!shown().isNull());
    const QImage start = shown();
    const auto strip = [](const QImage &image, const QRect &area) { return image.copy(area); };
    const QRect top(0, 0, start.width(), headerHeight - 1);
    const QRect left(0, 0, headerWidth - 1, start.height());

    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    const QImage down = shown();
    QCOMPARE(strip(down, top), strip(start, top));
    QVERIFY(strip(down, left) != strip(start, left));
    // The cells under the header row show what scrolled there, not what the row covered.
    const QRect below(headerWidth, headerHeight, start.width() - headerWidth, headerHeight);
    QVERIFY(strip(down, below) != strip(start, below));

    view->verticalScrollBar()->setValue(0);
    QCOMPARE(shown(), start);
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    const QImage aside = shown();
    QCOMPARE(strip(aside, left), strip(start, left));
    QVERIFY(strip(aside, top) != strip(start, top));
    view->horizontalScrollBar()->setValue(0);
    QCOMPARE(shown(), start);
}

void GridLookTest::headerBordersResizeFromTheFixedCells()
{
    // The header row stays on top of the rows scrolled beneath it; a drag on a border between
    // its cells resizes the column, not the row under it, and selects nothing.
    makeFullMesh(p->design());
    p->main()->showDesignState();
    GridView *view = child<GridView>(p->main(), "Sviaznost_tabl");
    showPageOf(view);
    view->window()->resize(480, 360);
    QTRY_VERIFY(view->isVisible());
    view->scrollTo(view->model()->index(20, 20));
    QVERIFY(view->verticalScrollBar()->value() > 0);
    const QModelIndex current = view->currentIndex();
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    const int before = view->columnWidth(20);
    const QRect header = view->visualRect(view->model()->index(0, 20));
    QCOMPARE(header.top(), 0);
    const QPoint at(header.right() + 1, header.center().y());
    QCOMPARE(view->childAt(view->viewport()->pos() + at), view->viewport());
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseMove(view->viewport(), at + QPoint(30, 0));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at + QPoint(30, 0));
    QCOMPARE(view->columnWidth(20), before + 30);
    QCOMPARE(view->currentIndex(), current);
    // A click on a header cell leaves the current cell where it was.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, header.center() - QPoint(10, 0));
    QCOMPARE(view->currentIndex(), current);
    QCOMPARE(view->selectionModel()->selectedIndexes(), selected);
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

void GridLookTest::keptCellsDrawWhatTheStyleDraws()
{
    // A grid with a header row and column, texts short and cut, and the looks a cell takes:
    // current, selected with and without the focus, the window active or not, a text changed,
    // scrolled, a column narrowed, another font.
    grid::TextGrid g(6, 12);
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 12; ++r)
            g.setCell(c, r, QStringLiteral("%1.%2").arg(c * 7 + r).arg(r).toStdString());
    g.setCell(2, 3, "Станция с очень длинным именем, которое не помещается");
    g.setCell(3, 4, "");
    Views views;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    parts::GridLook look;
    look.rangeSelection = true;
    GridView *view = parts::createGridView(views, &window, "view", g, QString(), look, &window);
    auto *other = new QLineEdit(&window);
    layout->addWidget(view);
    layout->addWidget(other);
    window.resize(420, 220);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget elsewhere;
    elsewhere.resize(100, 100);
    auto model = view->model();
    const auto select = [&](int top, int left, int bottom, int right) {
        view->selectionModel()->select(
            QItemSelection(model->index(top, left), model->index(bottom, right)),
            QItemSelectionModel::ClearAndSelect);
    };
    compareKeptCells(
        view, {{QStringLiteral("as opened, without the focus"), [] {}},
               {QStringLiteral("focused"),
                [&] {
                    view->setFocus(Qt::TabFocusReason);
                    view->setCurrentIndex(model->index(2, 2));
                }},
               {QStringLiteral("a block selected"), [&] { select(1, 1, 4, 3); }},
               {QStringLiteral("the focus in the field beside"),
                [&] { other->setFocus(Qt::TabFocusReason); }},
               {QStringLiteral("focused again, another current cell"),
                [&] {
                    view->setFocus(Qt::TabFocusReason);
                    view->setCurrentIndex(model->index(3, 4));
                    select(3, 4, 3, 4);
                }},
               {QStringLiteral("another window active"),
                [&] {
                    elsewhere.show();
                    elsewhere.activateWindow();
                    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
                }},
               {QStringLiteral("active again"),
                [&] {
                    window.activateWindow();
                    QVERIFY(QTest::qWaitForWindowActive(&window));
                    view->setFocus(Qt::TabFocusReason);
                }},
               {QStringLiteral("a text changed, the same length"), [&] { g.setCell(1, 1, "9.9"); }},
               {QStringLiteral("scrolled"), [&] { view->scrollTo(model->index(11, 5)); }},
               {QStringLiteral("a column narrowed"), [&] { view->setColumnWidth(2, 30); }},
               {QStringLiteral("a larger font"),
                [&] {
                    QFont font = view->font();
                    font.setPointSizeF(font.pointSizeF() + 2);
                    view->setFont(font);
                }},
               {QStringLiteral("disabled"), [&] { view->setEnabled(false); }}});
}

void GridLookTest::keptCellsInAWindowOfResults()
{
    // The load matrix of the full mesh as the structure window shows it, and again after the
    // line above its pages has come and gone: the tables restored, then the restoring undone.
    GridView *view = showFullMeshLoads();
    QVERIFY(view);
    QWidget *window = view->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    compareKeptCells(
        view,
        {{QStringLiteral("computed"), [] {}},
         {QStringLiteral("stale"), [&] { child<QAction>(p->main(), "NewItem")->trigger(); }},
         {QStringLiteral("undone"), [&] { child<QAction>(p->main(), "UndoItem")->trigger(); }}});
    QVERIFY(child<QWidget>(window, "StaleMark")->isHidden());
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
