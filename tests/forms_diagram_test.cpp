/*
 * Drives the network picture window with real mouse, key, wheel and tooltip events, then reads the
 * results back from the scene, the widgets and the design. Each test works on the program object
 * `p` inherited from the fixture. Figures exist only after `runStructure()`, and the optimised
 * stage only after `optimise()`, which presses a button in the structure window, so tests call
 * them in that order before they look at the picture. The later tests go beyond single figures:
 * they compare the picture on screen with one drawn from scratch, as item descriptions or as
 * pixels, after each of a series of commands.
 */
#include "tests/support/windowtest.h"

#include "forms/gridview.h"
#include "forms/history.h"

#include "diagram/scene.h"
#include "forms/Diagram.h"
#include "forms/ItuCheck.h"
#include "io/designfile.h"
#include "tests/support/fullmesh.h"
#include "tests/support/scenedump.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUndoStack>
#include <QWheelEvent>

using diagram::LineItem;
using diagram::NetworkScene;
using diagram::Role;

// The window "Схема сети" over the program's own design and results.
class DiagramTest : public WindowTest
{
    Q_OBJECT

private slots:
    void menuItemAndShortcutOpenThePicture_data();
    void menuItemAndShortcutOpenThePicture();
    void designPictureBeforeAnyComputation();
    void structureWindowOpensThePictureWithItsFigures();
    void linkSourceAndTransitToggles();
    void optimisationShowsTheMovedRelations();
    void draggingANodeKeepsItsPlace();
    void aNodeDraggedFarPastTheEdgeStopsThereAndReadsBack();
    void toolTipsGiveTheFigures();
    void clickOnALineSelectsItsCell();
    void clickOnAnOptimisedLineOpensTheOptimisedLinks();
    void wheelZoomsAndFitShowsAll();
    void designChangeRedrawsAndSaysTheResultsAreOld();
    void openedDesignBringsItsPlaces();
    void exportWritesTheChosenFile();
    void everyCommandLeavesThePictureANewSceneDraws();
    void aPictureShownAgainIsPaintedAsBefore();
    void aPictureThatGrowsPastTheWindowIsFittedAgain();

private:
    TDiagramForm *form() const { return p->windows.diagramForm(); }
    // Looks a widget up by its object name under `form()`, so the picture window has to exist
    // before this is called.
    template <typename T> T *part(const char *name) { return child<T>(form(), name); }
    NetworkScene *scene() { return form()->scene(); }
    QGraphicsView *view() { return part<QGraphicsView>("DiagramView1"); }
    TMainForm *main() { return p->main(); }
    int count(Role role);
    QString label(int a, int b);
    // A point of the view where the line a-b is the item on top.
    QPoint pointOnLine(int a, int b);
    // Runs the optimisation from its button and closes its window.
    void optimise();
    // The 20-station full mesh, its pairs given 101, 102, … channels, its structure computed and
    // its picture shown.
    bool showFullMeshPicture();
    // Whether the picture on screen, once it has followed the last change, holds what a new
    // scene draws from the same diagram.
    bool isAsDrawnAnew(const char *after);
};

// Counts by the role stored in each item's data. `items()` also returns child items, so an item
// counts whether or not it hangs on another one.
int DiagramTest::count(Role role)
{
    int n = 0;
    for (QGraphicsItem *item : scene()->items())
        n += item->data(diagram::kRoleKey).toInt() == static_cast<int>(role);
    return n;
}

// Gives an empty string both for a pair without a line and for a line without a label, so a caller
// can wait for a label without first checking that the line is there.
QString DiagramTest::label(int a, int b)
{
    const LineItem *line = scene()->line(a, b);
    return line && line->label() ? line->label()->text() : QString();
}

// Probes the line from t = 0.2 to about 0.8 in steps of 0.01, staying clear of its two ends, where
// the nodes lie. `QGraphicsView::items()` lists the topmost item first, so a point where a label,
// node or other line covers this one is passed over. The result is a null point when the line is
// missing or covered at each probe, which callers must check before clicking.
QPoint DiagramTest::pointOnLine(int a, int b)
{
    const LineItem *line = scene()->line(a, b);
    if (!line)
        return {};
    for (double t = 0.2; t < 0.8; t += 0.01) {
        const QPoint at = view()->mapFromScene(line->pointAt(t));
        const QList<QGraphicsItem *> under = view()->items(at);
        if (!under.isEmpty() && under.first() == line)
            return at;
    }
    return {};
}

// Needs the structure window with computed results, so `runStructure()` has to come first. A
// failed `QVERIFY` here returns from this helper only: the test is marked as failed, but its
// caller goes on.
void DiagramTest::optimise()
{
    TResultStrForm *s = p->str();
    showPageOf(child<QPushButton>(s, "OptimalBtn"));
    // Set up before the click, because a modal window holds the click's handler until it is
    // closed. The flag is read afterwards to prove that the window did appear.
    auto seen = whileModal(p->optimal(), [] {});
    QTest::mouseClick(child<QPushButton>(s, "OptimalBtn"), Qt::LeftButton);
    QVERIFY(*seen);
}

// Each row runs the test of the same name once: `true` triggers the menu action, `false` sends
// Ctrl+D to the main window, so either way has to open the picture by itself.
void DiagramTest::menuItemAndShortcutOpenThePicture_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("menu item") << true;
    QTest::newRow("Ctrl+D") << false;
}

void DiagramTest::menuItemAndShortcutOpenThePicture()
{
    QFETCH(bool, byMenu);
    QAction *item = main()->findChild<QAction *>(QStringLiteral("DiagramItem"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("&Схема сети"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    QVERIFY(child<QMenu>(main(), "RunItem")->actions().contains(item));
    if (byMenu)
        item->trigger();
    else
        QTest::keyClick(p->main(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(form());
    QVERIFY(QTest::qWaitForWindowActive(form()));
    QCOMPARE(form()->windowTitle(), QStringLiteral("Схема сети"));
    QTest::keyClick(form(), Qt::Key_Escape);
    // Polled rather than checked at once, so the window has time to handle the key and close.
    QTRY_VERIFY(!form()->isVisible());
}

void DiagramTest::designPictureBeforeAnyComputation()
{
    QVERIFY(p->openDiagram());
    QCOMPARE(count(Role::Node), 9);
    // Nine stations make 9 * 8 / 2 = 36 pairs, so each pair has a line, though none has figures to
    // label it with yet.
    QCOMPARE(count(Role::Line), 36);
    QCOMPARE(count(Role::LineLabel), 0);
    QVERIFY(!part<QRadioButton>("AfterRBtn")->isEnabled());
    QVERIFY(!part<QCheckBox>("RezBox")->isEnabled());
    QVERIFY(!part<QLabel>("NoticeLabel")->isVisible());
    // 3-6 is a transit relation in the built-in design, and the dotted pen is what tells it from
    // the others.
    QCOMPARE(scene()->line(3, 6)->pen().style(), Qt::DotLine);

    // Before any computation a line leads to its cell of the connectivity matrix.
    const QPoint at = pointOnLine(1, 5);
    // `QTest::mouseClick` takes a null point as the centre of the widget, so without this check a
    // line that was not found would turn into a click somewhere else.
    QVERIFY(!at.isNull());
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(main()->isActiveWindow());
    QCOMPARE(child<QTabWidget>(main(), "PC2")->currentWidget(),
             child<QWidget>(main(), "TabSheet6"));
    QCOMPARE(child<GridView>(main(), "Sviaznost_tabl")->currentIndex().row(), 5);
    QCOMPARE(child<GridView>(main(), "Sviaznost_tabl")->currentIndex().column(), 1);
}

void DiagramTest::structureWindowOpensThePictureWithItsFigures()
{
    QVERIFY(p->runStructure());
    QPushButton *button = p->str()->findChild<QPushButton *>(QStringLiteral("DiagramBtn"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Схема сети"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(form()));
    QCOMPARE(count(Role::Node), 9);
    QCOMPARE(count(Role::Line), 36);
    // Only 25 of the 36 lines carry a label. The other 11 are the transit relations, the same ones
    // that disappear when the transit box is switched.
    QCOMPARE(count(Role::LineLabel), 25);
    // A label reads "links / load": 7 signalling links and a load of 1381, the figures the tooltip
    // of the same line spells out.
    QCOMPARE(label(1, 2), QStringLiteral("7 / 1381"));
    QVERIFY(part<QRadioButton>("BeforeRBtn")->isChecked());
    QVERIFY(!part<QRadioButton>("AfterRBtn")->isEnabled());
    QVERIFY(!part<QLabel>("NoticeLabel")->isVisible());

    // Runs only when the variable is set, and its value is the path of the image to write. The
    // window is enlarged and fitted first, and the short wait lets the new size be laid out and
    // painted before the grab.
    if (qEnvironmentVariableIsSet("SS7_DIAGRAM_SHOT")) {
        form()->resize(1400, 1000);
        part<QPushButton>("FitBtn")->click();
        QTest::qWait(50);
        form()->grab().save(qEnvironmentVariable("SS7_DIAGRAM_SHOT"));
    }
}

// Each box is switched and switched back, so the test shows that the picture returns to its first
// state as well as that it changes.
void DiagramTest::linkSourceAndTransitToggles()
{
    QVERIFY(p->runStructure());
    QVERIFY(p->openDiagram());
    QCheckBox *rez = part<QCheckBox>("RezBox");
    QVERIFY(rez->isChecked());
    QVERIFY(rez->isEnabled());
    clickBox(rez);
    // Without reservation the load of 1-2 falls from 1381 to 221 and its links from 7 to 2.
    QCOMPARE(label(1, 2), QStringLiteral("2 / 221"));
    clickBox(rez);
    QCOMPARE(label(1, 2), QStringLiteral("7 / 1381"));

    QCheckBox *transit = part<QCheckBox>("TransitBox");
    clickBox(transit);
    QCOMPARE(count(Role::Line), 25);
    // A hidden transit relation has no line in the scene at all, so `line()` gives null instead of
    // an invisible item.
    QVERIFY(!scene()->line(3, 6));
    clickBox(transit);
    QCOMPARE(count(Role::Line), 36);
}

// The picture is opened before the optimisation and again after it, so the test covers a window
// that already exists and has to move on to the optimised stage.
void DiagramTest::optimisationShowsTheMovedRelations()
{
    QVERIFY(p->runStructure());
    QVERIFY(p->openDiagram());
    QVERIFY(QTest::qWaitForWindowActive(form()));
    p->str()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->str()));
    optimise();
    QVERIFY(p->openDiagram());
    QVERIFY(QTest::qWaitForWindowActive(form()));
    QRadioButton *after = part<QRadioButton>("AfterRBtn");
    QVERIFY(after->isEnabled());
    QVERIFY(after->isChecked());
    QStringList moved;
    // Writes each moved relation as "a-b>via", so "1-8>6" is the pair 1-8 led through station 6.
    // Sorting makes the comparison independent of the order in which the scene keeps its lines.
    for (const LineItem *line : scene()->lines())
        if (line->relation().kind == compute::RelationKind::Moved)
            moved << QStringLiteral("%1-%2>%3")
                         .arg(line->relation().a)
                         .arg(line->relation().b)
                         .arg(line->relation().via);
    moved.sort();
    QCOMPARE(moved, (QStringList{"1-8>6", "5-6>8", "5-9>7", "6-7>9", "7-8>5", "8-9>6"}));
    // The pair 1-8 now goes by way of 6, and 1-6 has grown from "1 / 163" to "2 / 245". Going back
    // to the earlier stage below must bring the old figures back.
    QCOMPARE(label(1, 6), QStringLiteral("2 / 245"));
    QVERIFY(!part<QCheckBox>("RezBox")->isEnabled());

    clickRadio(part<QRadioButton>("BeforeRBtn"));
    QCOMPARE(label(1, 6), QStringLiteral("1 / 163"));
    QCOMPARE(scene()->diagram().stage, compute::DiagramStage::Structure);
}

void DiagramTest::draggingANodeKeepsItsPlace()
{
    QVERIFY(p->openDiagram());
    const QPointF from = scene()->nodeCentre(5);
    const QPoint press = view()->mapFromScene(from);
    const QPoint release = press + QPoint(-60, 40);
    dragIn(view(), press, release);
    QTRY_VERIFY(p->design().nodePositions.count(5) == 1);
    // The expected move is the difference of two mapped points, so it holds at whatever scale the
    // window was fitted to. The check below allows one picture unit for rounding.
    const QPointF to = from + view()->mapToScene(release) - view()->mapToScene(press);
    const compute::NodePosition kept = p->design().nodePositions.at(5);
    QVERIFY(std::abs(kept.x - to.x()) <= 1 && std::abs(kept.y - to.y()) <= 1);
    QCOMPARE(scene()->nodeCentre(5), QPointF(kept.x, kept.y));
    // Element 1 of the path is the end at station 5, so this shows that the line follows the
    // dragged node.
    QCOMPARE(scene()->line(1, 5)->path().elementAt(1), QPointF(kept.x, kept.y));
    // Only the dragged station gets an entry. Stations without one keep their place on the circle,
    // which is why undoing this single move leaves the map empty.
    QCOMPARE(p->design().nodePositions.size(), size_t(1));

    // The move is one step of the history: undone, the node is back on the circle.
    QAction *undo = child<QAction>(main(), "UndoItem");
    QVERIFY(undo->isEnabled());
    QCOMPARE(p->state.history().stack()->undoText(), QStringLiteral("Перемещение станции"));
    undo->trigger();
    QVERIFY(p->design().nodePositions.empty());
    QTRY_COMPARE(scene()->nodeCentre(5), from);
    child<QAction>(main(), "RedoItem")->trigger();
    QTRY_COMPARE(scene()->nodeCentre(5), QPointF(kept.x, kept.y));
}

void DiagramTest::toolTipsGiveTheFigures()
{
    QVERIFY(p->runStructure());
    QVERIFY(p->openDiagram());
    auto tipAt = [this](const QPoint &at) {
        // Sending the help event straight to the viewport brings up the tip without the hover
        // delay, and `QToolTip::text()` then reads what is shown.
        QHelpEvent help(QEvent::ToolTip, at, view()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view()->viewport(), &help);
        return QToolTip::text();
    };
    const QString node = tipAt(view()->mapFromScene(scene()->nodeCentre(1)));
    QVERIFY2(node.contains(QStringLiteral("МЦК-1 Минск")), qPrintable(node));
    QVERIFY2(node.contains(QStringLiteral("Тип: МнТС")), qPrintable(node));
    // Station 1 has a relation with each of the other eight.
    QVERIFY2(node.contains(QStringLiteral("Сигнальных отношений: 8")), qPrintable(node));
    const QPoint onLine = pointOnLine(1, 2);
    QVERIFY(!onLine.isNull());
    const QString line = tipAt(onLine);
    QVERIFY2(line.contains(QStringLiteral("МнТС-1 — АМТС-2")), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("Нагрузка (Y *10^3, Эрл): 1381")), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("Без учета резервирования: 221")), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("Звеньев сигнализации: 7")), qPrintable(line));
    // 1381 * 10^-3 Erl over 7 links is about 0.197 Erl a link, which is 99 % of 0.2 Erl after
    // rounding.
    QVERIFY2(line.contains(QStringLiteral("Загрузка звена: 99 % от 0.2 Эрл")), qPrintable(line));
    // The difference is the E.733 count less the computed links: 2 - 7 = -5 here, and 1 - 7 = -6
    // once ρ is 0.40.
    QVERIFY2(line.contains(QStringLiteral(
                 "По E.733 (ρ = 0.20 Эрл): звеньев 2 (в норме 2, при отказе 2), разница -5")),
             qPrintable(line));
    QToolTip::hideText();

    // The tips follow the ρ set in the E.733 window: 221 and 427 at 0.40 Erl need 1 link each.
    // Nothing else changes, so the picture keeps its items.
    const LineItem *drawn = scene()->line(1, 2);
    child<QDoubleSpinBox>(p->windows.ituCheckForm(), "Rho")->setValue(0.40);
    QCOMPARE(scene()->line(1, 2), drawn);
    const QString atRho = tipAt(pointOnLine(1, 2));
    QVERIFY2(atRho.contains(QStringLiteral(
                 "По E.733 (ρ = 0.40 Эрл): звеньев 1 (в норме 1, при отказе 1), разница -6")),
             qPrintable(atRho));
    QToolTip::hideText();
}

void DiagramTest::clickOnALineSelectsItsCell()
{
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    auto *pages = child<QTabWidget>(s, "PageControl1");
    // Starts from another page, so that finding TabSheet4 in front afterwards can only come from
    // the click.
    pages->setCurrentWidget(child<QWidget>(s, "TabSheet1"));
    QVERIFY(p->openDiagram());
    const QPoint at = pointOnLine(2, 7);
    QVERIFY(!at.isNull());
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(s->isActiveWindow());
    QCOMPARE(pages->currentWidget(), child<QWidget>(s, "TabSheet4"));
    QCOMPARE(child<GridView>(s, "Zveno_tabl")->currentIndex().row(), 7);
    QCOMPARE(child<GridView>(s, "Zveno_tabl")->currentIndex().column(), 2);
}

void DiagramTest::clickOnAnOptimisedLineOpensTheOptimisedLinks()
{
    QVERIFY(p->runStructure());
    optimise();
    QVERIFY(p->openDiagram());
    QVERIFY(part<QRadioButton>("AfterRBtn")->isChecked());
    const QPoint at = pointOnLine(1, 6);
    QVERIFY(!at.isNull());
    TOptimalForm *o = p->optimal();
    QModelIndex current;
    QWidget *page = nullptr;
    // The page and cell are read while the modal window is still open. They are captured by
    // reference and checked only after `*seen` confirms that the callback ran.
    auto seen = whileModal(o, [&] {
        current = child<GridView>(o, "OpZveno_tabl")->currentIndex();
        page = child<QTabWidget>(o, "PageControl1")->currentWidget();
    });
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(*seen);
    QCOMPARE(page, child<QWidget>(o, "TabSheet3"));
    QCOMPARE(current.row(), 6);
    QCOMPARE(current.column(), 1);
}

void DiagramTest::wheelZoomsAndFitShowsAll()
{
    QVERIFY(p->openDiagram());
    const double fitted = view()->transform().m11();
    const QPoint middle = view()->viewport()->rect().center();
    QWheelEvent wheel(QPointF(middle), QPointF(view()->viewport()->mapToGlobal(middle)), QPoint(),
                      QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view()->viewport(), &wheel);
    // An angle of 240 is two wheel notches of 120, each scaling by 1.25, and 1.25 * 1.25 = 1.5625.
    // `m11()` is the horizontal scale of the view.
    QVERIFY(std::abs(view()->transform().m11() - fitted * 1.5625) < 1e-9);
    QVERIFY(!view()
                 ->mapToScene(view()->viewport()->rect())
                 .boundingRect()
                 .contains(scene()->sceneRect()));
    QTest::mouseClick(part<QPushButton>("FitBtn"), Qt::LeftButton);
    QVERIFY(std::abs(view()->transform().m11() - fitted) < 1e-9);
    // The margin of one picture unit allows for the viewport being measured in whole pixels.
    QVERIFY(view()
                ->mapToScene(view()->viewport()->rect())
                .boundingRect()
                .adjusted(-1, -1, 1, 1)
                .contains(scene()->sceneRect()));
}

void DiagramTest::designChangeRedrawsAndSaysTheResultsAreOld()
{
    QVERIFY(p->openDiagram());
    QCOMPARE(scene()->line(3, 6)->relation().kind, compute::RelationKind::Transit);
    // An edit in the main window shows in the picture on screen.
    main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
    showPageOf(child<GridView>(main(), "Sviaznost_tabl"));
    Program::typeInto(child<GridView>(main(), "Sviaznost_tabl"), 3, 6, QStringLiteral("-"));
    // Clearing the connectivity cell removes the relation itself, so the line goes away without
    // the picture being opened again.
    QTRY_VERIFY(!scene()->line(3, 6));

    QVERIFY(p->runStructure());
    QVERIFY(p->openDiagram());
    QTRY_VERIFY(!label(1, 2).isEmpty());
    // Kept from before the edit, to show at the end that outdated results stay on display instead
    // of being cleared or recomputed.
    const QString computed = label(1, 2);
    QLabel *notice = part<QLabel>("NoticeLabel");
    QVERIFY(!notice->isVisible());
    main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
    showPageOf(child<GridView>(main(), "Emcost_tabl"));
    Program::typeInto(child<GridView>(main(), "Emcost_tabl"), 2, 1, QStringLiteral("1"));
    QTRY_VERIFY(notice->isVisible());
    QCOMPARE(notice->text(),
             QStringLiteral("Результаты вычислений не соответствуют текущим исходным данным"));
    // The warning is also an item of the scene, apart from the label in the window.
    QCOMPARE(count(Role::Notice), 1);
    // The picture still shows the results it has.
    QCOMPARE(label(1, 2), computed);
}

void DiagramTest::aNodeDraggedFarPastTheEdgeStopsThereAndReadsBack()
{
    QVERIFY(p->openDiagram());
    const QPoint press = view()->mapFromScene(scene()->nodeCentre(3));
    // Far more than 100000 picture units right and up at any zoom the window starts with.
    const QPoint release = press + QPoint(1000000, -1000000);
    dragIn(view(), press, release);
    QTRY_VERIFY(p->design().nodePositions.count(3) == 1);
    // Places stop at 100000 units on either axis. The y axis points down, so a drag upwards ends
    // at -100000.
    QCOMPARE(p->design().nodePositions.at(3), (compute::NodePosition{100000, -100000}));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("edge.json"));
    // An empty string from `saveDesign()` or `loadDesign()` means success; otherwise it holds the
    // error. The round trip shows that a place right at the limit is still accepted on reading.
    QCOMPARE(io::saveDesign(p->design(), path), QString());
    compute::Design read;
    QCOMPARE(io::loadDesign(path, read), QString());
    QCOMPARE(read.nodePositions.at(3), (compute::NodePosition{100000, -100000}));
}

void DiagramTest::openedDesignBringsItsPlaces()
{
    QVERIFY(p->openDiagram());
    compute::Design placed;
    placed.nodePositions[2] = {500, 500};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("placed.json"));
    QCOMPARE(io::saveDesign(placed, path), QString());
    QCOMPARE(io::loadDesign(path, p->design()), QString());
    // The design was filled directly, not by a command of the main window, so the test asks for
    // the redraw itself.
    form()->refresh();
    QCOMPARE(scene()->nodeCentre(2), QPointF(500, 500));
}

void DiagramTest::exportWritesTheChosenFile()
{
    QVERIFY(p->runStructure());
    QVERIFY(p->openDiagram());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("net.png"));
    // The prompts object answers in place of the file dialog with this path, and records what was
    // asked, the name each dialog started from and the errors reported.
    p->prompts.exportAnswer = path;
    QTest::mouseClick(part<QPushButton>("ExportBtn"), Qt::LeftButton);
    QCOMPARE(p->prompts.exportsAsked, QList<ExportTarget>{ExportTarget::Picture});
    QCOMPARE(p->prompts.exportStarts, QStringList{QStringLiteral("схема сети.png")});
    QImage image;
    QVERIFY(image.load(path));
    QVERIFY(image.width() > 800);
    QVERIFY(p->prompts.errors.isEmpty());

    // The next export starts at the file of the last one; a failed one says why.
    const QString bad = dir.filePath(QStringLiteral("no/such/net.svg"));
    p->prompts.exportAnswer = bad;
    QTest::mouseClick(part<QPushButton>("ExportBtn"), Qt::LeftButton);
    QCOMPARE(p->prompts.exportStarts.last(), path);
    QCOMPARE(p->prompts.errors.size(), 1);
    QVERIFY(p->prompts.errors.first().startsWith(
        QStringLiteral("Не удалось записать «%1»: ").arg(bad)));

    // Cancelling the dialog writes nothing.
    p->prompts.exportAnswer.clear();
    QTest::mouseClick(part<QPushButton>("ExportBtn"), Qt::LeftButton);
    // Still the one error of the failed export, so an empty answer counts as cancelling and not as
    // another failure.
    QCOMPARE(p->prompts.errors.size(), 1);
}

// Refreshes the form, then builds a second scene from the same diagram, node places and options.
// The item descriptions are compared first because they can name the first item that differs; the
// images then catch what the descriptions leave out.
bool DiagramTest::isAsDrawnAnew(const char *after)
{
    form()->refresh();
    NetworkScene fresh;
    fresh.setDiagram(scene()->diagram(), p->design().nodePositions, scene()->options());
    const QStringList shown = describeScene(*scene());
    const QStringList drawn = describeScene(fresh);
    // Runs to the longer list. `value(i)` gives an empty string past the end, so an extra item on
    // either side shows up as a difference.
    for (int i = 0; i < std::max(shown.size(), drawn.size()); ++i)
        if (shown.value(i) != drawn.value(i)) {
            qWarning("after %s: shown «%s», drawn anew «%s»", after, qPrintable(shown.value(i)),
                     qPrintable(drawn.value(i)));
            return false;
        }
    if (!(sceneImage(*scene()) == sceneImage(fresh))) {
        qWarning("after %s: the images differ", after);
        return false;
    }
    return true;
}

void DiagramTest::everyCommandLeavesThePictureANewSceneDraws()
{
    // The picture keeps its items where the network keeps its shape and takes the new
    // figures into them; after every command it must hold what a new scene draws. Other
    // channel counts than the built-in ones, so that restoring the tables changes them.
    p->design().Emcost_tabl.setCell(2, 1, "1500");
    // The cell was set directly in the design, so the step is recorded by hand to give the history
    // a state with these channels that undo can return to.
    p->state.history().record(QStringLiteral("Каналы"));
    QVERIFY(p->runStructure());
    QVERIFY(p->openDiagram());
    QVERIFY(isAsDrawnAnew("the structure"));
    const LineItem *first = scene()->line(1, 2);
    part<QCheckBox>("RezBox")->click();
    QVERIFY(isAsDrawnAnew("without reservation"));
    // The same pointer as before means that the item was kept and only its figures changed.
    QCOMPARE(scene()->line(1, 2), first);
    part<QCheckBox>("RezBox")->click();
    QVERIFY(isAsDrawnAnew("with reservation"));
    child<QDoubleSpinBox>(p->windows.ituCheckForm(), "Rho")->setValue(0.40);
    QVERIFY(isAsDrawnAnew("a new ρ"));
    scene()->pick(3);
    // The pick is set in the scene and in the program's state alike, so that the two agree when
    // `isAsDrawnAnew()` refreshes the form.
    p->state.pictureStation = 3;
    QVERIFY(isAsDrawnAnew("a pick"));

    optimise();
    QVERIFY(part<QRadioButton>("AfterRBtn")->isChecked());
    QVERIFY(isAsDrawnAnew("the optimisation"));
    // Taken only after the first optimisation, since moved relations change the shape of the
    // picture. A second run gives the same shape and must keep the items.
    const LineItem *optimised = scene()->line(1, 2);
    optimise();
    QVERIFY(isAsDrawnAnew("the optimisation again"));
    QCOMPARE(scene()->line(1, 2), optimised);

    // "Восстановление таблиц" leaves the results of the old tables, which the picture marks;
    // undone, the mark goes again.
    child<QAction>(main(), "NewItem")->trigger();
    QVERIFY(isAsDrawnAnew("the tables restored"));
    // `isVisibleTo(form())` asks whether the label would show with its window, so the answer does
    // not depend on the window being on screen at that moment.
    QVERIFY(part<QLabel>("NoticeLabel")->isVisibleTo(form()));
    child<QAction>(main(), "UndoItem")->trigger();
    QVERIFY(isAsDrawnAnew("the restore undone"));
    QVERIFY(!part<QLabel>("NoticeLabel")->isVisibleTo(form()));
    clickRadio(part<QRadioButton>("BeforeRBtn"));
    QVERIFY(isAsDrawnAnew("back to the structure"));
    part<QCheckBox>("TransitBox")->click();
    QVERIFY(isAsDrawnAnew("transit relations hidden"));
}

// Gives false as soon as the structure fails, without opening the picture. Row r gets 100 + r
// channels in column 2, so row 1 gets 101 and no two pairs share a number.
bool DiagramTest::showFullMeshPicture()
{
    makeFullMesh(p->design());
    for (int r = 1; r < p->design().Emcost_tabl.rowCount(); ++r)
        p->design().Emcost_tabl.setCell(2, r, std::to_string(100 + r));
    p->state.history().record(QStringLiteral("Сеть"));
    return p->runStructure() && p->openDiagram();
}

void DiagramTest::aPictureShownAgainIsPaintedAsBefore()
{
    // Undo and redo bring back pictures shown before, which are shown again from what was
    // painted then; after every step a painting of the whole picture must show what the scene
    // draws.
    QVERIFY(showFullMeshPicture());
    auto *shower = part<DiagramView>("DiagramView1");
    const auto shown = [&](bool keeps) {
        shower->setKeepsFrames(keeps);
        // `repaint()` paints at once, while the switch is still set; `update()` would paint only
        // after it had been put back. The pixels are then taken from the window on the screen,
        // because grabbing the widget would paint it anew.
        shower->viewport()->repaint();
        shower->setKeepsFrames(true);
        const QPoint at = shower->viewport()->mapTo(form(), QPoint(0, 0));
        return form()
            ->screen()
            ->grabWindow(form()->winId(), at.x(), at.y(), shower->viewport()->width(),
                         shower->viewport()->height())
            .toImage();
    };
    const auto asDrawn = [&](const char *after) {
        // Lets pending updates finish first, so that both paintings show the same state.
        QApplication::processEvents();
        // Painted whole, from an earlier painting where there is one, and from the scene.
        const QImage again = shown(true);
        const QImage drawn = shown(false);
        if (again != drawn)
            qWarning("after %s: the picture shown again is not what the scene draws", after);
        // Two null images compare equal, so a failed grab has to be ruled out separately.
        return !drawn.isNull() && again == drawn;
    };
    QVERIFY(asDrawn("the structure"));
    QAction *restore = child<QAction>(main(), "NewItem");
    QAction *undo = child<QAction>(main(), "UndoItem");
    QAction *redo = child<QAction>(main(), "RedoItem");
    const int before = shower->framesShownAgain();
    restore->trigger();
    QVERIFY(asDrawn("the tables restored"));
    undo->trigger();
    QVERIFY(asDrawn("the restore undone"));
    redo->trigger();
    QVERIFY(asDrawn("the restore redone"));
    undo->trigger();
    QVERIFY(asDrawn("undone again"));
    // The pictures came back from what was painted.
    QVERIFY(shower->framesShownAgain() > before);

    // A pick, a node dragged, a new ρ: each is a picture of its own.
    p->state.pictureStation = 4;
    scene()->pick(4);
    QVERIFY(asDrawn("a pick"));
    // Station 0 stands for no pick, in the scene as in the program's state.
    scene()->pick(0);
    p->state.pictureStation = 0;
    QVERIFY(asDrawn("the pick ended"));
    diagram::NodeItem *node = scene()->node(2);
    QVERIFY(node);
    const QPoint from = shower->mapFromScene(node->pos());
    QTest::mousePress(shower->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(shower->viewport(), from + QPoint(40, 30));
    QTest::mouseRelease(shower->viewport(), Qt::LeftButton, {}, from + QPoint(40, 30));
    QVERIFY(asDrawn("a node dragged"));
    undo->trigger();
    QVERIFY(asDrawn("the drag undone"));
    child<QDoubleSpinBox>(p->windows.ituCheckForm(), "Rho")->setValue(0.40);
    QVERIFY(asDrawn("a new ρ"));
    // Other figures in a picture of the same extent, and back.
    part<QCheckBox>("RezBox")->click();
    QVERIFY(asDrawn("without reservation"));
    part<QCheckBox>("RezBox")->click();
    QVERIFY(asDrawn("with reservation again"));
    // Leaves out relations by their load; a limit of 0 brings them back.
    part<QSpinBox>("MinLoadBox")->setValue(900);
    QVERIFY(asDrawn("light relations left out"));
    part<QSpinBox>("MinLoadBox")->setValue(0);
    QVERIFY(asDrawn("every relation again"));
    p->design().Emcost_tabl.setCell(2, 5, "260");
    p->state.history().record(QStringLiteral("Каналы"));
    QVERIFY(p->runStructure());
    // The picture follows the results when it is brought to the front.
    form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form()));
    QVERIFY(asDrawn("another structure"));
    // Zoomed by the wheel and fitted again.
    QWheelEvent wheel(QPointF(shower->viewport()->rect().center()),
                      shower->viewport()->mapToGlobal(QPointF(shower->viewport()->rect().center())),
                      QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(shower->viewport(), &wheel);
    QVERIFY(asDrawn("zoomed in"));
    QScrollBar *across = shower->horizontalScrollBar();
    // There must be room to the right, since a scroll bar stops at its maximum and the step below
    // would then move nothing.
    QVERIFY(across->maximum() > across->value());
    across->setValue(across->value() + 40);
    QVERIFY(asDrawn("scrolled"));
    part<QPushButton>("FitBtn")->click();
    QVERIFY(asDrawn("fitted again"));
    restore->trigger();
    QVERIFY(asDrawn("restored once more"));
}

void DiagramTest::aPictureThatGrowsPastTheWindowIsFittedAgain()
{
    // The moved relations of the optimised full mesh bow out past the structure's picture.
    QVERIFY(showFullMeshPicture());
    auto wholeInView = [&] {
        return view()
            ->mapToScene(view()->viewport()->rect())
            .boundingRect()
            .adjusted(-1, -1, 1, 1)
            .contains(scene()->sceneRect());
    };
    QVERIFY(wholeInView());
    const QRectF structure = scene()->sceneRect();
    const double scale = view()->transform().m11();
    optimise();
    QVERIFY(part<QRadioButton>("AfterRBtn")->isChecked());
    // The larger extent has to be shown in the same window, so the refitted scale further down
    // must be smaller than the one taken before.
    QVERIFY(scene()->sceneRect().height() > structure.height());
    QTRY_VERIFY(wholeInView());
    QVERIFY(view()->transform().m11() < scale);

    // Once the user has zoomed, the picture keeps the zoom and scrolls.
    clickRadio(part<QRadioButton>("BeforeRBtn"));
    QTRY_VERIFY(wholeInView());
    const QPoint middle = view()->viewport()->rect().center();
    QWheelEvent wheel(QPointF(middle), QPointF(view()->viewport()->mapToGlobal(middle)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view()->viewport(), &wheel);
    const double zoomed = view()->transform().m11();
    clickRadio(part<QRadioButton>("AfterRBtn"));
    // That nothing happens cannot be polled for, so a short wait gives a late refit the chance to
    // show itself before the scale is compared.
    QTest::qWait(20);
    QCOMPARE(view()->transform().m11(), zoomed);
    QVERIFY(!wholeInView());
    QVERIFY(view()->verticalScrollBar()->isVisible());
}

// Supplies `main()` with a `QApplication` and runs the private slots as tests. The moc output is
// included below because the `Q_OBJECT` class is defined in a source file and not in a header.
QTEST_MAIN(DiagramTest)
#include "forms_diagram_test.moc"
