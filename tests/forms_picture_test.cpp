/*
 * Drives the picture window through real mouse, key and wheel events and checks three things
 * against each other: the scene on show, the design with its undo history, and the exported file.
 * Each test opens the window with openDiagram() before it uses the scene or view helpers, since
 * these reach through the form. Tests of relations call runStructure() first, so that the scene
 * has lines to pick or filter. Layout and node positions are expected to be undoable steps of the
 * design, while pick and filter live in the state outside it. Where the window may follow a change
 * with a delay, the checks wait for it.
 */
#include "tests/support/windowtest.h"

#include "compute/coordinates.h"
#include "diagram/scene.h"
#include "forms/Diagram.h"
#include "forms/history.h"
#include "tests/support/fullmesh.h"

#include <QCheckBox>
#include <QGraphicsView>
#include <QLabel>
#include <QSpinBox>
#include <QUndoStack>
#include <QWheelEvent>

using diagram::LineItem;
using diagram::NetworkScene;
using diagram::Role;

// The picture window's layout by coordinates, its pick and filter, its undo keys and its fit.
class PictureTest : public WindowTest
{
    Q_OBJECT

private slots:
    void layoutByCoordinatesIsAStepOfTheDesign();
    void clickOnANodePicksItsRelations();
    void filterHidesLighterRelations();
    void ctrlZUndoesADragInThePictureWindow();
    void resizeRefitsUntilTheUserZooms();
    void exportFollowsPickAndFilter();

private:
    TDiagramForm *openDiagram();
    TDiagramForm *form() const { return p->windows.diagramForm(); }
    // Finds the widget by its object name on each call, so the names in these tests must match
    // those in the form.
    template <typename T> T *part(const char *name) { return child<T>(form(), name); }
    NetworkScene *scene() { return form()->scene(); }
    QGraphicsView *view() { return part<QGraphicsView>("DiagramView1"); }
    // Drags station's node by the offset in view pixels; false when nothing moved.
    bool drag(int station, QPoint by);
    // A point of the view with no item under it.
    QPoint background();
    QString undoText() const { return p->state.history().stack()->undoText(); }
    bool fitted();
};

// Opens the window and waits until it is active, because the tests send Ctrl+Z and Ctrl+Y to the
// form, and Qt shortcuts need an active window. Returns null on failure, so callers wrap it in
// QVERIFY and stop before touching the scene.
TDiagramForm *PictureTest::openDiagram()
{
    if (!p->openDiagram())
        return nullptr;
    form()->activateWindow();
    if (!QTest::qWaitForWindowActive(form()))
        return nullptr;
    return form();
}

// Takes the move as done when the design gains a position for the station. Use it on a station
// with no stored position, as an entry already there would end the wait at once.
bool PictureTest::drag(int station, QPoint by)
{
    const QPoint press = view()->mapFromScene(scene()->nodeCentre(station));
    const QPoint release = press + by;
    dragIn(view(), press, release);
    return QTest::qWaitFor([&] { return p->design().nodePositions.count(station) == 1; });
}

// Scans from the bottom right corner in steps of 7 pixels. Both loops stop short of the top and
// left edges, so a point found is never (0, 0), and the null point is free to mean that none was
// found.
QPoint PictureTest::background()
{
    const QRect area = view()->viewport()->rect();
    for (int y = area.bottom() - 2; y > area.top(); y -= 7)
        for (int x = area.right() - 2; x > area.left(); x -= 7)
            if (view()->items(QPoint(x, y)).isEmpty())
                return {x, y};
    return {};
}

// True when the whole scene rectangle is visible. The visible area is widened by one scene unit on
// each side, since mapping whole pixels to the scene rounds. It does not tell how tightly the
// scene fills the view.
bool PictureTest::fitted()
{
    return view()
        ->mapToScene(view()->viewport()->rect())
        .boundingRect()
        .adjusted(-1, -1, 1, 1)
        .contains(scene()->sceneRect());
}

void PictureTest::layoutByCoordinatesIsAStepOfTheDesign()
{
    placeTwentyTowns(p->design()); // the nine stations at their cities
    // The towns are written straight into the design, so they are recorded as a step of their own;
    // the radio click below must then put its own text on top of the stack.
    p->state.history().record(QStringLiteral("Координаты"));
    QVERIFY(openDiagram());
    QVERIFY(part<QRadioButton>("CircleRBtn")->isChecked());
    // Kept to show later that the circle layout returns this node to exactly the same place.
    const QPointF brestOnTheCircle = scene()->nodeCentre(9);

    clickRadio(part<QRadioButton>("CoordRBtn"));
    QCOMPARE(p->design().pictureLayout, compute::PictureLayout::Coordinates);
    QCOMPARE(undoText(), QStringLiteral("Расположение станций на схеме"));
    QVERIFY(p->state.history().isModified());
    // Brest in the west, Gomel in the south-east, Vitebsk in the north.
    QVERIFY(scene()->nodeCentre(9).x() < scene()->nodeCentre(1).x());
    // Scene y grows downwards, so north means a smaller y.
    QVERIFY(scene()->nodeCentre(8).x() > scene()->nodeCentre(1).x());
    QVERIFY(scene()->nodeCentre(6).y() < scene()->nodeCentre(8).y());
    const QPointF brest = scene()->nodeCentre(9);
    QVERIFY(brest != brestOnTheCircle);

    // A node moved by hand keeps its place in either layout.
    QVERIFY(drag(5, QPoint(30, -40)));
    const compute::NodePosition grodno = p->design().nodePositions.at(5);
    clickRadio(part<QRadioButton>("CircleRBtn"));
    QCOMPARE(scene()->nodeCentre(5), QPointF(grodno.x, grodno.y));
    QCOMPARE(scene()->nodeCentre(9), brestOnTheCircle);

    // Undo and redo in the picture window itself.
    QTest::keyClick(form(), Qt::Key_Z, Qt::ControlModifier);
    // The last step was the switch to the circle, made after the drag, so one undo brings back the
    // coordinates and leaves the drag in place. The design is checked at once, the window with a
    // wait.
    QCOMPARE(p->design().pictureLayout, compute::PictureLayout::Coordinates);
    QTRY_VERIFY(part<QRadioButton>("CoordRBtn")->isChecked());
    QTRY_COMPARE(scene()->nodeCentre(9), brest);
    QTest::keyClick(form(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(p->design().pictureLayout, compute::PictureLayout::Circle);
    QTRY_VERIFY(part<QRadioButton>("CircleRBtn")->isChecked());
}

void PictureTest::clickOnANodePicksItsRelations()
{
    QVERIFY(p->runStructure());
    QVERIFY(openDiagram());
    part<QCheckBox>("TransitBox")->click(); // the direct relations alone
    QCOMPARE(scene()->picked(), 0);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {},
                      view()->mapFromScene(scene()->nodeCentre(3)));
    QCOMPARE(scene()->picked(), 3);
    QTRY_COMPARE(p->state.pictureStation, 3);
    // A click is no move.
    QVERIFY(p->design().nodePositions.empty());
    QVERIFY(!p->state.history().isModified());
    // With station 3 picked, a relation 3–1 stays at full opacity and a relation 1–2 fades, its
    // label with it. Nodes stay bright if they are the pick or its partner, which here gives 1, 2
    // and 3.
    for (const LineItem *line : scene()->lines()) {
        const compute::DiagramRelation &r = line->relation();
        const bool own = r.a == 3 || r.b == 3;
        QCOMPARE(line->opacity(), own ? 1.0 : diagram::kFadedOpacity);
        if (line->label())
            QCOMPARE(line->label()->opacity(), line->opacity());
    }
    // Velcom's direct relations go to stations 1 and 2.
    for (int k = 1; k <= 9; ++k)
        QCOMPARE(scene()->node(k)->opacity(), k <= 3 ? 1.0 : 2 * diagram::kFadedOpacity);

    // The pick outlives a redraw, and a click on the background ends it.
    part<QCheckBox>("TransitBox")->click();
    QCOMPARE(scene()->picked(), 3);
    const QPoint empty = background();
    QVERIFY(!empty.isNull());
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, empty);
    QCOMPARE(scene()->picked(), 0);
    QCOMPARE(p->state.pictureStation, 0);
    for (const LineItem *line : scene()->lines())
        QCOMPARE(line->opacity(), 1.0);
}

void PictureTest::filterHidesLighterRelations()
{
    QVERIFY(p->runStructure());
    QVERIFY(openDiagram());
    // Label texts of the unfiltered picture by station pair, to compare with after filtering.
    std::map<std::pair<int, int>, QString> labels;
    int transit = 0;
    int heavier = 0;
    for (const LineItem *line : scene()->lines()) {
        const compute::DiagramRelation &r = line->relation();
        // A relation without a load counts as transit and must pass the filter whatever the limit.
        if (!r.load)
            ++transit;
        else if (*r.load >= 300)
            ++heavier;
        if (line->label())
            labels[{r.a, r.b}] = line->label()->text();
    }
    QVERIFY(heavier > 0);
    // At least one relation must be lighter than 300, or the filter would have nothing to hide and
    // the test would prove nothing.
    QVERIFY(heavier + transit < static_cast<int>(scene()->lines().size()));

    auto *box = part<QSpinBox>("MinLoadBox");
    QCOMPARE(part<QLabel>("MinLoadLabel")->text(),
             QStringLiteral("Скрыть связи с нагрузкой менее"));
    box->setFocus(Qt::TabFocusReason);
    // Selecting the old value makes the typed digits replace it; Tab then leaves the field and
    // ends the edit.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("300"));
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(p->state.pictureMinLoad, 300);
    QCOMPARE(static_cast<int>(scene()->lines().size()), heavier + transit);
    for (const LineItem *line : scene()->lines()) {
        const compute::DiagramRelation &r = line->relation();
        // The limit itself stays visible: 300 is kept, 299 is hidden.
        QVERIFY(!r.load || *r.load >= 300);
        // The figures are those of the unfiltered picture.
        if (line->label())
            QCOMPARE(line->label()->text(), (labels[{r.a, r.b}]));
    }
    // The filter is a view of the design, not a change of it.
    QVERIFY(!p->state.history().isModified());

    // Zero hides nothing, so the full count returns: the labelled relations plus the transit ones.
    box->setValue(0);
    QCOMPARE(static_cast<int>(scene()->lines().size()), static_cast<int>(labels.size()) + transit);
}

void PictureTest::ctrlZUndoesADragInThePictureWindow()
{
    QVERIFY(openDiagram());
    const QPointF from = scene()->nodeCentre(4);
    QVERIFY(drag(4, QPoint(50, 30)));
    // A copy, because the undo below empties nodePositions.
    const compute::NodePosition kept = p->design().nodePositions.at(4);
    QCOMPARE(undoText(), QStringLiteral("Перемещение станции"));
    QVERIFY(form()->isActiveWindow());
    QTest::keyClick(form(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(p->design().nodePositions.empty());
    QTRY_COMPARE(scene()->nodeCentre(4), from);
    QTest::keyClick(form(), Qt::Key_Y, Qt::ControlModifier);
    QTRY_COMPARE(scene()->nodeCentre(4), QPointF(kept.x, kept.y));
    // Ctrl+Shift+Z is a second redo key. Ctrl+Y has already redone the drag, so here it must
    // change nothing; after the next undo it must bring the same position back.
    QTest::keyClick(form(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(p->design().nodePositions.size(), size_t(1)); // nothing left to redo
    QTest::keyClick(form(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(form(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(p->design().nodePositions.at(4), kept);
}

void PictureTest::resizeRefitsUntilTheUserZooms()
{
    QVERIFY(openDiagram());
    QVERIFY(fitted());
    // m11 is the horizontal scale of the view, so a smaller value means a picture drawn smaller.
    const double first = view()->transform().m11();
    form()->resize(form()->width() / 2 + 100, form()->height() / 2 + 100);
    QTRY_VERIFY(view()->transform().m11() < first);
    QVERIFY(fitted());

    // Once the user has zoomed, a resize keeps the zoom.
    const QPoint middle = view()->viewport()->rect().center();
    // An angle delta of 120 is one notch of a common wheel.
    QWheelEvent wheel(QPointF(middle), QPointF(view()->viewport()->mapToGlobal(middle)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view()->viewport(), &wheel);
    const double zoomed = view()->transform().m11();
    form()->resize(form()->width() + 200, form()->height() + 150);
    // A fixed wait, since the scale is expected to stay: a retrying check would pass at once,
    // before a late refit could show.
    QTest::qWait(50);
    QCOMPARE(view()->transform().m11(), zoomed);

    // "Вписать в окно" fits again, and so do the resizes after it.
    QTest::mouseClick(part<QPushButton>("FitBtn"), Qt::LeftButton);
    QVERIFY(fitted());
    const double refitted = view()->transform().m11();
    form()->resize(form()->width() - 300, form()->height() - 200);
    QTRY_VERIFY(view()->transform().m11() < refitted);
    QVERIFY(fitted());
}

void PictureTest::exportFollowsPickAndFilter()
{
    QVERIFY(p->runStructure());
    QVERIFY(openDiagram());
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.svg"));
    // Set before the click, as the export takes its file path from this answer.
    p->prompts.exportAnswer = plain;
    QTest::mouseClick(part<QPushButton>("ExportBtn"), Qt::LeftButton);

    part<QSpinBox>("MinLoadBox")->setValue(300);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {},
                      view()->mapFromScene(scene()->nodeCentre(1)));
    QCOMPARE(scene()->picked(), 1);
    const QString picked = dir.filePath(QStringLiteral("picked.svg"));
    p->prompts.exportAnswer = picked;
    QTest::mouseClick(part<QPushButton>("ExportBtn"), Qt::LeftButton);
    QVERIFY(p->prompts.errors.isEmpty());

    // Gives an empty string when the file can't be opened, so one isEmpty() check covers both a
    // missing and an empty export.
    auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QString before = read(plain);
    const QString after = read(picked);
    QVERIFY(!before.isEmpty() && !after.isEmpty());
    // The plain picture must lack this opacity, or finding it in the second file would not prove
    // that the pick faded anything. The closing quote is left out so that further digits may
    // follow.
    QVERIFY(!before.contains(QStringLiteral("opacity=\"0.15")));
    QVERIFY(after.contains(QStringLiteral("opacity=\"0.15")));
    // The hidden relations' labels are not in the file.
    QVERIFY(after.count(QStringLiteral(" / ")) < before.count(QStringLiteral(" / ")));
}

// Supplies main() with the application object and runs the private slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PictureTest)
#include "forms_picture_test.moc"
