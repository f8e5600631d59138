/*
 * Checks where a NetworkScene puts stations and labels, on the circle or by coordinates, and how
 * the load filter and the picked station change the picture. The scene tests turn a design into a
 * diagram, pass it to setDiagram with hand-placed positions and options, and read the result back
 * from the scene's items. The dense cases come from fullMesh and twentyTowns, where 20 stations
 * make 20 * 19 / 2 = 190 relations, and crowdedLabels lists the collisions. The last test draws
 * through cli::runBatch and compares the SVG texts.
 */
#include "cli/batch.h"
#include "compute/coordinates.h"
#include "diagram/export.h"
#include "diagram/scene.h"
#include "tests/diagram_fixture.h"
#include "tests/support/fullmesh.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

#include <cmath>
#include <string>
#include <vector>

namespace {

using diagram::LabelItem;
using diagram::LineItem;
using diagram::NetworkScene;
using diagram::NodeItem;
using diagram::Role;

// Builds a name from the keys stored on the item, such as "caption of 7" or "label 1-3". Whatever
// is not a caption is read as a line label, so pass only items of these two roles.
std::string nameOf(const QGraphicsItem *item)
{
    if (item->data(diagram::kRoleKey).toInt() == static_cast<int>(Role::NodeLabel))
        return "caption of " + std::to_string(item->data(diagram::kStationKey).toInt());
    return "label " + std::to_string(item->data(diagram::kPairAKey).toInt()) + "-" +
           std::to_string(item->data(diagram::kPairBKey).toInt());
}

// Every label (of a line or a station) that covers a node, and every two labels that overlap by
// more than half the height of the lower one.
std::vector<std::string> crowdedLabels(const NetworkScene &scene)
{
    // Holds one line per collision. Callers compare the list with an empty one, so a failure
    // prints which labels collide.
    std::vector<std::string> faults;
    std::vector<QGraphicsItem *> labels = itemsOf(scene, Role::LineLabel);
    const std::vector<QGraphicsItem *> captions = itemsOf(scene, Role::NodeLabel);
    const std::vector<QGraphicsItem *> nodes = itemsOf(scene, Role::Node);
    for (QGraphicsItem *label : labels)
        for (QGraphicsItem *node : nodes)
            if (label->sceneBoundingRect().intersects(node->sceneBoundingRect()))
                faults.push_back(nameOf(label) + " over station " +
                                 std::to_string(node->data(diagram::kStationKey).toInt()));
    // A caption may touch the node that is its parent item, so only the other stations count. Line
    // labels get no such exception.
    for (QGraphicsItem *caption : captions)
        for (QGraphicsItem *node : nodes)
            if (node != caption->parentItem() &&
                caption->sceneBoundingRect().intersects(node->sceneBoundingRect()))
                faults.push_back(nameOf(caption) + " over station " +
                                 std::to_string(node->data(diagram::kStationKey).toInt()));
    // From here the list holds line labels and captions together, so the pairs below also compare
    // one kind with the other. In the full mesh that is 190 + 20 = 210 labels.
    labels.insert(labels.end(), captions.begin(), captions.end());
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const QRectF a = labels[i]->sceneBoundingRect();
            const QRectF b = labels[j]->sceneBoundingRect();
            // The common rectangle is empty for labels that stand apart. Labels 12 and 20 high may
            // share up to 6 units of height, and a strip no wider than 1 unit does not count.
            const QRectF common = a.intersected(b);
            if (common.width() > 1 && common.height() > 0.5 * std::min(a.height(), b.height()))
                faults.push_back(nameOf(labels[i]) + " and " + nameOf(labels[j]));
        }
    return faults;
}

// The full mesh with coordinates added to its stations. The layout has to be switched as well,
// since under the circle layout the coordinates do not decide the places.
compute::Design twentyTowns()
{
    compute::Design d = fullMesh();
    placeTwentyTowns(d);
    d.pictureLayout = compute::PictureLayout::Coordinates;
    return d;
}

TEST(PictureLayoutTest, StationsStandAtTheirCoordinates)
{
    compute::Design d;
    placeTwentyTowns(d); // the nine stations at their cities
    d.pictureLayout = compute::PictureLayout::Coordinates;
    NetworkScene scene;
    scene.setDiagram(compute::designDiagram(d), {}, {});
    // Scene y grows downwards, so a station further north has the smaller y.
    const auto at = [&](int k) { return scene.nodeCentre(k); };
    // Brest (9) and Grodno (5) in the west, Vitebsk (6) in the north, Gomel (8) in the south-east.
    EXPECT_LT(at(9).x(), at(1).x());
    EXPECT_LT(at(5).x(), at(1).x());
    EXPECT_LT(at(6).y(), at(1).y());
    EXPECT_GT(at(8).x(), at(1).x());
    EXPECT_GT(at(8).y(), at(1).y());
    EXPECT_LT(at(5).y(), at(9).y()); // Grodno north of Brest
    // The extent east to west (Brest 23.6667 to Gomel 30.9833, times cos 53.67 = 0.5925: 4.335)
    // is the larger one (north to south: Vitebsk 55.1833 to Brest 52.1333, 3.05), so it spans
    // twice the circle's radius of 9 stations, 405.
    EXPECT_NEAR(at(8).x() - at(9).x(), 810, 1);
    // The four stations of Minsk on a ring of their own, the city's gap apart.
    for (int k = 1; k <= 4; ++k)
        for (int j = k + 1; j <= 4; ++j) {
            SCOPED_TRACE(std::to_string(k) + "-" + std::to_string(j));
            const QPointF d2 = at(k) - at(j);
            // Four stations spread evenly on a ring with neighbours one gap apart have diagonals
            // of about 1.41 gaps. The upper limit of 1.5 admits those and still keeps the group
            // together; the 1 taken off below allows for rounding.
            EXPECT_GE(std::hypot(d2.x(), d2.y()), diagram::kCityGap - 1);
            EXPECT_LE(std::hypot(d2.x(), d2.y()), 1.5 * diagram::kCityGap);
        }
}

TEST(PictureLayoutTest, HandPlacedNodesAndStationsWithoutCoordinates)
{
    compute::Design d;
    placeTwentyTowns(d);
    d.Koord_tabl.setCell(compute::kLatitudeColumn, 7, ""); // Mogilev without its place
    d.pictureLayout = compute::PictureLayout::Coordinates;
    compute::NodePositions hand;
    // Positions are keyed by station number and given in scene units, not in degrees.
    hand[9] = {1000, 1000};
    NetworkScene scene;
    scene.setDiagram(compute::designDiagram(d), hand, {});
    // A place given by hand wins over the station's coordinates.
    EXPECT_EQ(scene.nodeCentre(9), QPointF(1000, 1000));
    // Alone on the circle of 405 + 100 around the others, at the top.
    EXPECT_EQ(scene.nodeCentre(7), QPointF(0, -505));

    // The same scene is filled again with the other layout. The hand-placed station must keep its
    // place, while station 1 goes to the top of the circle of radius 405.
    d.pictureLayout = compute::PictureLayout::Circle;
    scene.setDiagram(compute::designDiagram(d), hand, {});
    EXPECT_EQ(scene.nodeCentre(9), QPointF(1000, 1000));
    EXPECT_EQ(scene.nodeCentre(1), QPointF(0, -405));
}

TEST(PictureLayoutTest, LabelsStayReadableAtTwentyStations)
{
    struct Case
    {
        const char *name;
        compute::Design design;
    } cases[] = {{"on the circle", fullMesh()}, {"by coordinates", twentyTowns()}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ComputedNetwork net(c.design);
        NetworkScene scene;
        scene.setDiagram(net.structureDiagram(), {}, {});
        // The count comes first because dropped labels would also leave nothing to collide, and
        // the next check would then pass for the wrong reason.
        EXPECT_EQ(itemsOf(scene, Role::LineLabel).size(), 190u);
        EXPECT_EQ(crowdedLabels(scene), std::vector<std::string>());
    }
}

TEST(PictureLayoutTest, TheFilterHidesLighterRelationsWithTheirLabels)
{
    const ComputedNetwork net(twentyTowns());
    const compute::Diagram diagram = net.structureDiagram();
    int32_t threshold = 0;
    // Adds up the loads to get a mean. Each relation must carry a load here, since the value is
    // read without a test.
    for (const compute::DiagramRelation &r : diagram.relations)
        threshold += *r.load;
    threshold /= static_cast<int32_t>(diagram.relations.size()); // the mean load
    size_t heavier = 0;
    // The comparison adds 0 or 1. A load equal to the threshold counts as kept, which is the rule
    // the filter is held to below.
    for (const compute::DiagramRelation &r : diagram.relations)
        heavier += *r.load >= threshold;
    // The filter must have something to keep and something to hide, or the counts below would
    // prove nothing.
    ASSERT_GT(heavier, 0u);
    ASSERT_LT(heavier, 190u);

    NetworkScene scene;
    diagram::SceneOptions options;
    options.minLoad = threshold;
    scene.setDiagram(diagram, {}, options);
    EXPECT_EQ(scene.lines().size(), heavier);
    EXPECT_EQ(itemsOf(scene, Role::LineLabel).size(), heavier);
    for (const LineItem *line : scene.lines()) {
        const compute::DiagramRelation &r = line->relation();
        EXPECT_GE(*r.load, threshold);
        // The figures stay as they were.
        EXPECT_EQ(line->label()->text(), QStringLiteral("%1 / %2").arg(*r.links).arg(*r.load));
    }
    // The labels that remain are held to the same spacing rule as the full set.
    EXPECT_EQ(crowdedLabels(scene), std::vector<std::string>());
}

TEST(PictureLayoutTest, APickedStationStandsOutAndTheRestFades)
{
    const ComputedNetwork net(twentyTowns());
    NetworkScene scene;
    diagram::SceneOptions options;
    // Here the pick arrives with the options; further down pick() changes it on a scene that is
    // already built.
    options.picked = 7;
    scene.setDiagram(net.structureDiagram(), {}, options);
    EXPECT_EQ(scene.picked(), 7);
    for (const LineItem *line : scene.lines()) {
        const compute::DiagramRelation &r = line->relation();
        SCOPED_TRACE(std::to_string(r.a) + "-" + std::to_string(r.b));
        const bool own = r.a == 7 || r.b == 7;
        EXPECT_EQ(line->opacity(), own ? 1.0 : diagram::kFadedOpacity);
        EXPECT_EQ(line->label()->opacity(), line->opacity());
        // Relations of the picked station lie in the band from 1.8 to 2.0 and the others between 0
        // and 1.8, so a faded line can never be drawn over one that stands out.
        EXPECT_GT(line->zValue(), own ? 1.8 : 0.0);
        EXPECT_LT(line->zValue(), own ? 2.0 : 1.8);
    }
    // In a full mesh every station is a neighbour of the picked one.
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(scene.node(k)->opacity(), 1.0);

    // The built-in design without its transit lines: station 3 (Velcom) has direct relations
    // to 1 and 2 only.
    const ComputedNetwork builtIn;
    options.showTransit = false;
    scene.setDiagram(builtIn.structureDiagram(), {}, options);
    // The options still carry station 7, so filling the scene again has to apply that pick before
    // pick(3) replaces it.
    EXPECT_EQ(scene.picked(), 7);
    scene.pick(3);
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        // Up to 3 means the picked station and its neighbours 1 and 2. The other nodes fade to
        // twice the opacity of a faded line, so they stay easier to see than the lines.
        EXPECT_EQ(scene.node(k)->opacity(), k <= 3 ? 1.0 : 2 * diagram::kFadedOpacity);
    }
    // Taken while station 3 is picked, when its line is drawn wider. pick(0) clears the pick,
    // after which the line must be thinner and everything back at full opacity.
    const double widthBefore = scene.line(1, 3)->pen().widthF();
    scene.pick(0);
    EXPECT_LT(scene.line(1, 3)->pen().widthF(), widthBefore);
    for (const LineItem *line : scene.lines())
        EXPECT_EQ(line->opacity(), 1.0);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(scene.node(k)->opacity(), 1.0);
}

TEST(PictureLayoutTest, TheSvgKeepsTheFadedRelationsFaded)
{
    const ComputedNetwork net;
    NetworkScene scene;
    diagram::SceneOptions options;
    options.picked = 3;
    scene.setDiagram(net.structureDiagram(), {}, options);
    const QString svg = QString::fromUtf8(diagram::toSvg(scene));
    // The closing quote is left out of the pattern, so further digits after 0.15 still match.
    EXPECT_TRUE(svg.contains(QStringLiteral("opacity=\"0.15")));
}

TEST(PictureLayoutTest, TheBatchRunnersPictureFollowsFilterAndPick)
{
    QTemporaryDir dir;
    // Runs the batch runner with one picture name and extra arguments, and returns the text of the
    // file, or an empty string if it cannot be opened. It uses EXPECT because the ASSERT macros do
    // not work in a function that returns a value; the callers check for empty text.
    auto draw = [&](const char *name, std::vector<std::string> more) {
        const std::string path = dir.filePath(QString::fromLatin1(name)).toStdString();
        std::vector<std::string> args = {"--diagram", path};
        args.insert(args.end(), more.begin(), more.end());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(cli::runBatch(args, out, err), 0) << err.str();
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QString plain = draw("plain.svg", {});
    const QString picked = draw("picked.svg", {"--hide-below", "300", "--pick", "1"});
    ASSERT_FALSE(plain.isEmpty());
    ASSERT_FALSE(picked.isEmpty());
    // The plain picture has no faded item, so the opacity found in the other one comes from the
    // pick.
    EXPECT_FALSE(plain.contains(QStringLiteral("opacity=\"0.15")));
    EXPECT_TRUE(picked.contains(QStringLiteral("opacity=\"0.15")));
    // Line labels have the form "links / load", so counting the separator compares how many labels
    // each picture shows. svgLines first joins the runs that Qt writes separately.
    EXPECT_LT(svgLines(picked.toUtf8()).count(QStringLiteral(" / ")),
              svgLines(plain.toUtf8()).count(QStringLiteral(" / ")));

    std::ostringstream out;
    std::ostringstream err;
    // 21 is the first number above the permitted range of 1 to 20.
    EXPECT_EQ(cli::runBatch({"--pick", "21"}, out, err), 2);
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')),
              "ss7plan-cli: «--pick»: «21» не является целым числом от 1 до 20");
}

} // namespace
