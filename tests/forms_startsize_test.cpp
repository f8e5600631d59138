/*
 * Checks that the windows show their tabs, tables, captions and buttons whole at their start size,
 * and that the main window's layout holds when it is resized or its splitter is dragged. The
 * helpers compare widget geometry with what the text or the columns need, and the tests bring the
 * page in question to the front first, since hidden widgets are skipped or have no settled layout.
 * Layout follows a resize or page change only after events are handled, hence the retrying checks.
 */
#include "tests/support/screen.h"
#include "tests/support/windowtest.h"

#include "forms/ItuCheck.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>

// The windows at their start size on a 1400 x 1000 screen: what the planner sees without
// resizing or scrolling anything.
class StartSizeTest : public WindowTest
{
    Q_OBJECT

private slots:
    void mainWindowTabsOnOneLine();
    void tabsWrapWhenNarrower();
    void nineStationTablesWhole_data();
    void nineStationTablesWhole();
    void splitterSharesTheWidth();
    void closeButtonKeepsTheMiddle();
    void routingTableColumnsInSight();
    void nrcCaptionOnOneLine();
    void noTextIsCut();
};

namespace {

// Whether the whole of widget lies inside every widget around it, none of them scrolled or
// clipped over it.
bool inSight(const QWidget *widget)
{
    // Both rectangles are taken in window coordinates so that they can be compared. The walk ends
    // below the window itself. A label spanning x 90 to 119 inside a viewport spanning 0 to 99 is
    // not in sight, even if the scrolled contents around it are large enough.
    const QRect own(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    for (const QWidget *outer = widget->parentWidget(); outer && !outer->isWindow();
         outer = outer->parentWidget())
        if (!QRect(outer->mapTo(outer->window(), QPoint(0, 0)), outer->size()).contains(own))
            return false;
    return true;
}

// The labels, check boxes, radio buttons and buttons of window that show less than their whole
// text, named with their page; every page of every page control is looked at in turn.
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    const auto look = [&](const QString &page) {
        // Lets the layout settle after the page change, before anything is measured.
        QApplication::processEvents();
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().isEmpty() || label->pixmap().isNull() == false)
                continue;
            // A wrapped label has no single right width, so it is asked for the height its text
            // needs at the width it got; an unwrapped one must reach its minimum hint both ways.
            const bool whole = label->wordWrap()
                                   ? label->height() >= label->heightForWidth(label->width())
                                   : label->width() >= label->minimumSizeHint().width() &&
                                         label->height() >= label->minimumSizeHint().height();
            if (!whole || !inSight(label))
                cut << page + QStringLiteral(": ") + label->text();
        }
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            // Tool buttons and other kinds are passed over, as are buttons on pages not in front.
            if (!button->isVisible() || button->text().isEmpty() ||
                !(qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button) ||
                  qobject_cast<QPushButton *>(button)))
                continue;
            if (button->width() < button->sizeHint().width() || !inSight(button))
                cut << page + QStringLiteral(": ") + button->text();
        }
    };
    const QList<QTabWidget *> controls = window->findChildren<QTabWidget *>();
    // Without a page control there is nothing to turn, so the window is looked at once under its
    // own name.
    if (controls.isEmpty())
        look(window->objectName());
    for (QTabWidget *pages : controls) {
        // The page in front is put back afterwards, so the other page control is walked, and the
        // caller goes on, with the same pages as before.
        const int before = pages->currentIndex();
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            look(window->objectName() + QLatin1Char('/') + pages->tabText(i));
        }
        pages->setCurrentIndex(before);
    }
    cut.removeDuplicates();
    return cut;
}

// Every tab of the bar stands on one line of text.
bool oneLine(QTabBar *tabs)
{
    // Two line heights are the limit because a tab has padding around its text: with a line of 16
    // pixels a tab 24 high passes and one 32 high counts as wrapped.
    const int line = tabs->fontMetrics().height();
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabRect(i).height() >= 2 * line)
            return false;
    return true;
}

// The tabs are all in sight, none cut at the bar's end.
bool allInSight(QTabBar *tabs)
{
    // Tabs follow each other from left to right, so the last one's edge speaks for all. The right
    // edge is the last pixel inside: in a bar 300 wide, 299 still fits.
    return tabs->tabRect(tabs->count() - 1).right() < tabs->width();
}

// The grid shows its last column whole without scrolling sideways.
bool wholeInWidth(GridView *view)
{
    // With the scroll bar at 0 the first column starts in view, so a last column ending inside the
    // viewport means that all fit. The edge is read from row 0, so the grid needs at least one
    // row.
    const int last = view->model()->columnCount() - 1;
    return view->horizontalScrollBar()->value() == 0 &&
           view->visualRect(view->model()->index(0, last)).right() < view->viewport()->width();
}

} // namespace

void StartSizeTest::mainWindowTabsOnOneLine()
{
    TMainForm *m = p->main();
    QTRY_VERIFY(m->isVisible());
    QTabBar *right = child<QTabBar>(child<PageControl>(m, "PC2"), "TabBar");
    QVERIFY(oneLine(right));
    QVERIFY(allInSight(right));
    QVERIFY(allInSight(child<QTabBar>(child<PageControl>(m, "PageControl1"), "TabBar")));
}

void StartSizeTest::tabsWrapWhenNarrower()
{
    TMainForm *m = p->main();
    QTabBar *right = child<QTabBar>(child<PageControl>(m, "PC2"), "TabBar");
    // At the least width the right bar has to wrap, yet neither bar may lose a tab past its end.
    // Widening again must undo the wrapping.
    m->resize(m->minimumSizeHint().width(), m->height());
    QTRY_VERIFY(!oneLine(right));
    QVERIFY(allInSight(right));
    QVERIFY(allInSight(child<QTabBar>(child<PageControl>(m, "PageControl1"), "TabBar")));
    // Just under the 1400 pixels of the screen this test runs on.
    m->resize(1390, m->height());
    QTRY_VERIFY(oneLine(right));
}

void StartSizeTest::nineStationTablesWhole_data()
{
    // Each row gives the object name of one grid and runs the test once.
    QTest::addColumn<QString>("name");
    QTest::newRow("station list") << "TipeStation_tabl";
    QTest::newRow("connectivity matrix") << "Sviaznost_tabl";
    QTest::newRow("pair list") << "Emcost_tabl";
}

void StartSizeTest::nineStationTablesWhole()
{
    QFETCH(QString, name);
    GridView *view = child<GridView>(p->main(), name.toLatin1().constData());
    // A grid on a hidden page would never become visible, and the wait below would time out.
    showPageOf(view);
    QTRY_VERIFY(view->isVisible());
    QVERIFY(wholeInWidth(view));
}

void StartSizeTest::splitterSharesTheWidth()
{
    TMainForm *m = p->main();
    auto *halves = child<QSplitter>(m, "Splitter1");
    QCOMPARE(halves->count(), 2);
    QVERIFY(halves->isAncestorOf(child<PageControl>(m, "PageControl1")));
    QVERIFY(halves->widget(1)->isAncestorOf(child<PageControl>(m, "PC2")));
    // The right half has the greater part: the matrices need it.
    QVERIFY(halves->sizes().at(1) > halves->sizes().at(0));
    // Handle 1 is the one between the two halves; Qt keeps handle 0 hidden. Dragging it 40 pixels
    // to the right must narrow the right half, though by how much is left open.
    const int right = halves->sizes().at(1);
    const QPoint handle = halves->handle(1)->rect().center();
    QTest::mousePress(halves->handle(1), Qt::LeftButton, {}, handle);
    QTest::mouseMove(halves->handle(1), handle + QPoint(40, 0));
    QTest::mouseRelease(halves->handle(1), Qt::LeftButton, {}, handle + QPoint(40, 0));
    QTRY_VERIFY(halves->sizes().at(1) < right);
}

void StartSizeTest::closeButtonKeepsTheMiddle()
{
    TMainForm *m = p->main();
    auto *close = child<QPushButton>(m, "CloseBtn");
    // Distance of the button's centre from the window's middle, negative to the left. The 2 pixels
    // allowed take up integer rounding: in a window 1000 wide the centre may lie from 498 to 502.
    const auto offCentre = [m, close] {
        return close->mapTo(m, close->rect().center()).x() - m->width() / 2;
    };
    m->resize(1000, 600);
    QTRY_COMPARE(m->width(), 1000);
    QVERIFY(qAbs(offCentre()) <= 2);
    m->resize(1300, 700);
    QTRY_COMPARE(m->width(), 1300);
    QVERIFY(qAbs(offCentre()) <= 2);
}

void StartSizeTest::routingTableColumnsInSight()
{
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet5"));
    GridView *routes = child<GridView>(s, "Marshrut_tabl");
    QTRY_VERIFY(routes->isVisible());
    // Fixes the number of columns, so that the width check cannot pass on a table that lost some.
    QCOMPARE(routes->model()->columnCount(), 6);
    QVERIFY(wholeInWidth(routes));
}

void StartSizeTest::nrcCaptionOnOneLine()
{
    QTest::mouseClick(child<QPushButton>(p->main(), "KoefBtn"), Qt::LeftButton);
    TResultKoefForm *r = p->results();
    QVERIFY(QTest::qWaitForWindowExposed(r));
    child<PageControl>(r, "PageControl1")->setCurrentWidget(child<QWidget>(r, "TabSheet3"));
    auto *caption = child<QLabel>(r, "Label5");
    QTRY_VERIFY(caption->isVisible());
    // The height rules out a second line and the width rules out a single line that is clipped;
    // neither would do alone.
    QVERIFY(caption->height() < 2 * caption->fontMetrics().height());
    QVERIFY(caption->width() >= caption->fontMetrics().horizontalAdvance(caption->text()));
}

void StartSizeTest::noTextIsCut()
{
    TMainForm *m = p->main();
    QVERIFY(QTest::qWaitForWindowExposed(m));
    QCOMPARE(cutTexts(m), QStringList());
    QTest::mouseClick(child<QPushButton>(m, "KoefBtn"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(p->results()));
    QCOMPARE(cutTexts(p->results()), QStringList());
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    QCOMPARE(cutTexts(s), QStringList());

    // The walk through the pages ended on the page that was in front before it, so the page wanted
    // for the next click is chosen here.
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet3"));
    // A list that is not empty, so that a dialog never measured fails the comparison. The
    // measuring is set up before the click because it has to run while the dialog is up.
    QStringList optimal{QStringLiteral("not shown")};
    const auto seen = whileModal(p->optimal(), [&] { optimal = cutTexts(p->optimal()); });
    QTest::mouseClick(child<QPushButton>(s, "OptimalBtn"), Qt::LeftButton);
    QVERIFY(*seen);
    QCOMPARE(optimal, QStringList());

    // The dialog took the activation; the window has to have it back before the next controls are
    // used.
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    child<QRadioButton>(s, "ZadRBtn")->setChecked(true);
    QStringList distances{QStringLiteral("not shown")};
    const auto seenKm = whileModal(p->km(), [&] { distances = cutTexts(p->km()); });
    QTest::mouseClick(child<QPushButton>(s, "ZapisBtn"), Qt::LeftButton);
    QVERIFY(*seenKm);
    QCOMPARE(distances, QStringList());

    // This window is measured after the command returns, once exposed, unlike the dialogs measured
    // from within their modal run.
    child<QAction>(m, "ItuCheckItem")->trigger();
    TItuCheckForm *itu = p->windows.ituCheckForm();
    QVERIFY(QTest::qWaitForWindowExposed(itu));
    QCOMPARE(cutTexts(itu), QStringList());

    QStringList about{QStringLiteral("not shown")};
    const auto seenAbout = whileModal(p->about(), [&] { about = cutTexts(p->about()); });
    child<QAction>(m, "AboutItem")->trigger();
    QVERIFY(*seenAbout);
    QCOMPARE(about, QStringList());
}

SS7_TEST_MAIN_ON_SCREEN(StartSizeTest, 1400, 1000)
#include "forms_startsize_test.moc"
