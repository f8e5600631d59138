/*
 * Checks the network picture by filling a NetworkScene through setDiagram and reading it back:
 * items by role, label texts, pens, curve points, tool tips, and the SVG, PNG and image output.
 * The diagrams come from a bare design or from a ComputedNetwork in its structure or optimised
 * form. Filling one scene a second time takes another path, where the items are either kept with
 * new figures or replaced. Stations are numbered from 1, and the tests ask for a pair with the
 * smaller number first.
 */
#include "diagram/export.h"
#include "diagram/scene.h"
#include "tests/diagram_fixture.h"
#include "tests/support/fullmesh.h"
#include "tests/support/scenedump.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using diagram::LabelItem;
using diagram::LineItem;
using diagram::NetworkScene;
using diagram::NodeItem;
using diagram::Role;

// The label of the line between stations a and b, "" when it has none.
std::string labelOf(const NetworkScene &scene, int a, int b)
{
    // The pair is compared as it is stored, a with a and b with b, so the order of the arguments
    // counts: labelOf(scene, 2, 1) would not find a label stored for 1 and 2. The cast relies on
    // the role alone, since items with Role::LineLabel are taken to be LabelItem objects.
    for (QGraphicsItem *item : itemsOf(scene, Role::LineLabel))
        if (item->data(diagram::kPairAKey).toInt() == a &&
            item->data(diagram::kPairBKey).toInt() == b)
            return static_cast<LabelItem *>(item)->text().toStdString();
    return {};
}

// Every line label that covers a node, as "label over station k".
std::vector<std::string> labelsOverNodes(const NetworkScene &scene)
{
    // Each label is held against each node by its bounding rectangle in scene coordinates.
    // Rectangles that only share an edge do not intersect for QRectF, so a label may touch a node.
    // A label over two nodes gives two entries.
    std::vector<std::string> faults;
    for (QGraphicsItem *label : itemsOf(scene, Role::LineLabel))
        for (QGraphicsItem *node : itemsOf(scene, Role::Node))
            if (label->sceneBoundingRect().intersects(node->sceneBoundingRect()))
                faults.push_back(static_cast<LabelItem *>(label)->text().toStdString() +
                                 " over station " +
                                 std::to_string(node->data(diagram::kStationKey).toInt()));
    return faults;
}

TEST(NetworkSceneTest, BuiltInStructureHasANodePerStationAndALinePerRelation)
{
    const ComputedNetwork net;
    NetworkScene scene;
    scene.setDiagram(net.structureDiagram(), {}, {});
    // Nine stations make 9 * 8 / 2 = 36 pairs, each with its line. Only 25 lines carry a label, as
    // many as remain when the transit lines are hidden in a test further down.
    EXPECT_EQ(itemsOf(scene, Role::Node).size(), 9u);
    EXPECT_EQ(itemsOf(scene, Role::Line).size(), 36u);
    EXPECT_EQ(itemsOf(scene, Role::LineLabel).size(), 25u);
    // A label reads links / load, so 1-2 carries 1381 on 7 links. The tool tip is checked below
    // for the same two figures.
    EXPECT_EQ(labelOf(scene, 1, 2), "7 / 1381");
    EXPECT_EQ(labelOf(scene, 1, 4), "1 / 84");
    EXPECT_EQ(itemsOf(scene, Role::Legend).size(), 1u);
    EXPECT_TRUE(labelsOverNodes(scene).empty());
    EXPECT_TRUE(scene.line(1, 2)->toolTip().contains(QStringLiteral("1381")));
    EXPECT_TRUE(scene.line(1, 2)->toolTip().contains(QStringLiteral("Звеньев сигнализации: 7")));
}

// A station's index and name of a thousand characters are cut beside the node, so that the
// picture keeps its size; the tool tip holds them whole.
TEST(NetworkSceneTest, LongIndexAndNameAreCutBesideTheNode)
{
    // setCell takes the column first, then the row: column 0 holds the index, column 1 the name,
    // and row 3 is station 3.
    compute::Design d;
    d.TipeStation_tabl.setCell(0, 3, std::string(1000, 'I'));
    d.TipeStation_tabl.setCell(1, 3, std::string(1000, 'N'));
    NetworkScene scene;
    scene.setDiagram(compute::designDiagram(d), {}, {});
    // The captions are gathered in a list, so that the comparison also fails when station 3 has no
    // caption or more than one.
    QStringList captions;
    for (QGraphicsItem *item : itemsOf(scene, Role::NodeLabel))
        if (item->data(diagram::kStationKey).toInt() == 3) {
            captions << static_cast<QGraphicsSimpleTextItem *>(item)->text();
            EXPECT_TRUE(item->toolTip().contains(QString(1000, u'N')));
        }
    // Each of the two lines keeps 39 letters and ends in the ellipsis U+2026, which makes 40
    // characters of the 1000.
    EXPECT_EQ(captions, QStringList{QString(39, u'I') + QChar(0x2026) + u'\n' + QString(39, u'N') +
                                    QChar(0x2026)});
    EXPECT_LT(scene.pictureRect().width(), 2000);
}

TEST(NetworkSceneTest, WithoutReservationTheLabelsFollowTheOwnLoads)
{
    // The design is the same as in the first test and only the source of the links differs, yet
    // 1-2 falls from 7 / 1381 to 2 / 221.
    const ComputedNetwork net(compute::Design(), compute::LinkSource::WithoutReservation);
    NetworkScene scene;
    scene.setDiagram(net.structureDiagram(), {}, {});
    EXPECT_EQ(labelOf(scene, 1, 2), "2 / 221");
    EXPECT_EQ(labelOf(scene, 1, 3), "1 / 121");
}

TEST(NetworkSceneTest, LineWidthGrowsWithLinksAndColourFollowsTheLoadBand)
{
    const ComputedNetwork net;
    NetworkScene scene;
    scene.setDiagram(net.structureDiagram(), {}, {});
    // The widths are checked only for their order, which follows the link counts 7, 4 and 1; the
    // colours are checked exactly. The band depends on the load per link: 1381 / 7 is about 197,
    // 623 / 4 about 156 and 84 / 1 is 84, which fall in three different bands.
    const QPen heavy = scene.line(1, 2)->pen();  // 1381 on 7 links: above 90 %
    const QPen light = scene.line(1, 4)->pen();  // 84 on 1 link: up to 50 %
    const QPen middle = scene.line(2, 5)->pen(); // 623 on 4 links: up to 90 %
    EXPECT_GT(heavy.widthF(), middle.widthF());
    EXPECT_GT(middle.widthF(), light.widthF());
    EXPECT_EQ(heavy.color(), QColor(0xD5, 0x5E, 0x00));
    EXPECT_EQ(middle.color(), QColor(0xE6, 0x9F, 0x00));
    EXPECT_EQ(light.color(), QColor(0x00, 0x72, 0xB2));
}

TEST(NetworkSceneTest, TransitLinesAreDottedThroughTheTransitStationAndCanBeHidden)
{
    const compute::Design design;
    NetworkScene scene;
    scene.setDiagram(compute::designDiagram(design), {}, {});
    EXPECT_EQ(itemsOf(scene, Role::Line).size(), 36u);
    // The pair 3-5 has no direct link in the built-in design and goes through station 2. The null
    // check must stop the test, because the pointer is used right after it.
    const LineItem *transit = scene.line(3, 5);
    ASSERT_NE(transit, nullptr);
    EXPECT_EQ(transit->pen().style(), Qt::DotLine);
    // Halfway the curve runs through station 2.
    EXPECT_LT(QLineF(transit->pointAt(0.5), scene.nodeCentre(2)).length(), 0.01);
    EXPECT_EQ(scene.line(1, 2)->pen().style(), Qt::SolidLine);
    EXPECT_TRUE(itemsOf(scene, Role::LineLabel).empty());

    diagram::SceneOptions hidden;
    hidden.showTransit = false;
    // The same scene is filled again, so the 11 transit lines of the first picture have to go: 36
    // - 11 = 25. The lookup of a pair whose line is not drawn gives null.
    scene.setDiagram(compute::designDiagram(design), {}, hidden);
    EXPECT_EQ(itemsOf(scene, Role::Line).size(), 25u);
    EXPECT_EQ(scene.line(3, 5), nullptr);
}

TEST(NetworkSceneTest, OptimisedPictureMatchesTheOptimisationTables)
{
    const ComputedNetwork net;
    NetworkScene scene;
    scene.setDiagram(net.optimisedDiagram(), {}, {});
    // Column 0 of this table names the station of each row, and cell (a, b) names the transit
    // station of the pair. Equal texts in the two cells therefore tie the relation's via to the
    // table.
    const grid::TextGrid &opSviaz = net.optimisation.OpSviaz_tabl;
    std::map<std::string, std::string> moved;
    for (const LineItem *line : scene.lines()) {
        const compute::DiagramRelation &r = line->relation();
        if (r.kind != compute::RelationKind::Moved)
            continue;
        EXPECT_EQ(line->pen().style(), Qt::DashLine);
        // The transit point is the one the optimised connectivity names for the pair.
        EXPECT_EQ(opSviaz.cell(r.a, r.b), opSviaz.cell(0, r.via));
        EXPECT_LT(QLineF(line->pointAt(0.5), scene.nodeCentre(r.via)).length(), 0.01);
        moved[std::to_string(r.a) + "-" + std::to_string(r.b)] = opSviaz.cell(0, r.via);
    }
    const std::map<std::string, std::string> expected = {{"1-8", "АМТС-4"}, {"5-6", "АМТС-6"},
                                                         {"5-9", "АМТС-5"}, {"6-7", "АМТС-7"},
                                                         {"7-8", "АМТС-3"}, {"8-9", "АМТС-4"}};
    // Comparing the whole map also finds a moved pair that is missing or one too many, which the
    // checks inside the loop cannot notice.
    EXPECT_EQ(moved, expected);
    // The legs carry the new loads.
    EXPECT_EQ(labelOf(scene, 1, 6), "2 / 245");
    // The pair 8-9 is one of the moved ones, now through АМТС-4, and its label is a single figure
    // in brackets instead of links / load.
    EXPECT_EQ(labelOf(scene, 8, 9), "(28)");
    EXPECT_TRUE(labelsOverNodes(scene).empty());
}

TEST(NetworkSceneTest, StoredPositionsPlaceTheirNodesAndTheOthersStayOnTheCircle)
{
    const compute::Design design;
    compute::NodePositions positions;
    // Only station 4 gets an entry; a station without one falls back to its place on the circle.
    positions[4] = {15, -30};
    NetworkScene scene;
    scene.setDiagram(compute::designDiagram(design), positions, {});
    EXPECT_EQ(scene.nodeCentre(4), QPointF(15, -30));
    // The circle is still divided among all nine stations although station 4 has left it, so
    // placing one node does not shift the others.
    EXPECT_EQ(scene.nodeCentre(1), diagram::circlePosition(1, 9));
    // Station 1 is at the top, the others follow clockwise.
    EXPECT_LT(scene.nodeCentre(1).y(), scene.nodeCentre(5).y());
    // Scene y grows downwards, so the smaller y of station 1 means that it is higher. Its x is the
    // centre line of the circle, and station 2 lies to the right of it.
    EXPECT_EQ(scene.nodeCentre(1).x(), 0);
    EXPECT_GT(scene.nodeCentre(2).x(), 0);
}

TEST(NetworkSceneTest, FullMeshOfTwentyStationsHasNoLabelOverANode)
{
    const ComputedNetwork net(fullMesh());
    NetworkScene scene;
    scene.setDiagram(net.structureDiagram(), {}, {});
    EXPECT_EQ(itemsOf(scene, Role::Node).size(), 20u);
    // Twenty stations make 20 * 19 / 2 = 190 pairs, and here every line has a label, so there are
    // no transit lines to thin the picture out.
    EXPECT_EQ(itemsOf(scene, Role::Line).size(), 190u);
    EXPECT_EQ(itemsOf(scene, Role::LineLabel).size(), 190u);
    // Compared with an empty vector, a failure prints the labels and the stations they cover.
    EXPECT_EQ(labelsOverNodes(scene), std::vector<std::string>());
}

TEST(NetworkSceneTest, CrowdedNodesStillLeaveEveryLabelClearOfThem)
{
    const ComputedNetwork net(fullMesh());
    compute::NodePositions crowded;
    // The remainder gives the column and the quotient the row, so no two stations share a place: 1
    // goes to (40, 0), 5 to (0, 40) and 20 to (0, 160).
    for (int k = 1; k <= 20; ++k)
        crowded[k] = {(k % 5) * 40, (k / 5) * 40}; // nodes almost touching in a small block
    NetworkScene scene;
    scene.setDiagram(net.structureDiagram(), crowded, {});
    EXPECT_EQ(itemsOf(scene, Role::LineLabel).size(), 190u);
    EXPECT_EQ(labelsOverNodes(scene), std::vector<std::string>());
}

TEST(NetworkSceneTest, DraggingANodeMovesItsLines)
{
    const compute::Design design;
    NetworkScene scene;
    diagram::SceneOptions options;
    options.movableNodes = true;
    scene.setDiagram(compute::designDiagram(design), {}, options);
    NodeItem *node = scene.node(5);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->flags() & QGraphicsItem::ItemIsMovable);
    // Setting the position moves the node as a drag would, without mouse events. The lines have to
    // follow by themselves, as setDiagram is not called again.
    node->setPos(300, 280);
    // A path runs from station a to station b. Node 5 is the end of 1-5, hence element 1, and the
    // start of 5-6, hence element 0.
    EXPECT_EQ(scene.line(1, 5)->path().elementAt(1), QPointF(300, 280));
    EXPECT_EQ(scene.line(5, 6)->path().elementAt(0), QPointF(300, 280));
}

TEST(NetworkSceneTest, SvgParsesBackAndHoldsEveryStation)
{
    const ComputedNetwork net;
    NetworkScene scene;
    scene.setDiagram(net.optimisedDiagram(), {}, {});
    const QByteArray svg = diagram::toSvg(scene);
    QXmlStreamReader xml(svg);
    int elements = 0;
    // atEnd() also turns true after a parse error, so the loop ends on malformed output too; that
    // is why the error is asked for only after it.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            ++elements;
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(elements, 100);
    const QString texts = svgLines(svg);
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        // Column 1 is the station's name and column 0 its index; both must appear in the text of
        // the SVG.
        EXPECT_TRUE(texts.contains(QString::fromStdString(net.design.TipeStation_tabl.cell(1, k))));
        EXPECT_TRUE(texts.contains(QString::fromStdString(net.design.TipeStation_tabl.cell(0, k))));
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("7 / 1381")));
}

TEST(NetworkSceneTest, PngIsAPictureOnWhite)
{
    const ComputedNetwork net;
    NetworkScene scene;
    scene.setDiagram(net.structureDiagram(), {}, {});
    QTemporaryDir dir;
    // The extension is in capitals on purpose: the choice of the format must not depend on its
    // case.
    const QString path = dir.filePath(QStringLiteral("net.PNG"));
    // savePicture returns an error text, and an empty one means that the file was written.
    ASSERT_EQ(diagram::savePicture(scene, path), QString());
    QImage image;
    ASSERT_TRUE(image.load(path, "PNG"));
    EXPECT_GT(image.width(), 800);
    EXPECT_GT(image.height(), 600);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    // The 1-2 line is drawn in the colour of its band.
    bool vermillion = false;
    // Every second pixel of every second row is enough to hit a thick line, and the scan stops at
    // the first match. The match is exact, so a blended edge pixel does not count.
    for (int y = 0; y < image.height() && !vermillion; y += 2)
        for (int x = 0; x < image.width() && !vermillion; x += 2)
            vermillion = image.pixelColor(x, y) == QColor(0xD5, 0x5E, 0x00);
    EXPECT_TRUE(vermillion);
}

// One step of the test below: what to draw, with which options, and whether the lines of the step
// before are expected to survive. The name appears in the trace of a failure.
struct Drawn
{
    const char *name;
    compute::Diagram diagram;
    diagram::SceneOptions options;
    bool sameShape; // as the row before: the items stay and take the new figures
};

// Draws a series of diagrams into one scene and compares it after each step with a scene filled
// once. Anything left over from an earlier step, such as a notice, a pick or an old colour, makes
// the two differ.
TEST(NetworkSceneTest, FiguresTakenInPlaceDrawWhatANewSceneDraws)
{
    const ComputedNetwork withReservation;
    const ComputedNetwork withoutReservation(compute::Design(),
                                             compute::LinkSource::WithoutReservation);
    compute::Design otherChannels = compute::Design();
    // Row 0 is the heading. The channel counts in column 2 become 137, 234, 331 and so on, so the
    // figures change while the stations and pairs stay.
    for (int r = 1; r < otherChannels.Emcost_tabl.rowCount(); ++r)
        otherChannels.Emcost_tabl.setCell(2, r, std::to_string(40 + 97 * r));
    const ComputedNetwork wider(otherChannels);
    const ComputedNetwork mesh(fullMesh());
    compute::Design otherMesh = fullMesh();
    // The product is taken before the remainder, so the counts stay between 900 and 1599: row 1
    // gives 913, and row 54 gives 900 + 702 % 700 = 902.
    for (int r = 1; r <= 190; ++r)
        otherMesh.Emcost_tabl.setCell(2, r, std::to_string(900 + 13 * r % 700));
    const ComputedNetwork heavierMesh(otherMesh);

    diagram::SceneOptions plain;
    plain.movableNodes = true;
    diagram::SceneOptions notice = plain;
    notice.notice = QStringLiteral("Схема не соответствует текущим данным");
    diagram::SceneOptions picked = plain;
    picked.picked = 3;
    diagram::SceneOptions byChange = plain;
    byChange.byLinkChange = true;
    diagram::SceneOptions filtered = plain;
    filtered.minLoad = 300;
    compute::Diagram changes = withReservation.structureDiagram();
    // Spreads the values -1, 0 and 1 over the relations: 1-2 gets -1, 1-3 gets 0 and 1-4 gets 1.
    for (compute::DiagramRelation &r : changes.relations)
        r.linkChange = (r.a + r.b) % 3 - 1;
    compute::Diagram checked = withReservation.structureDiagram();
    compute::addItuCheck(checked, compute::checkByItuMethod(withReservation.structure, 40));

    // Each row draws over the picture of the row before it.
    const std::vector<Drawn> steps{
        {"structure", withReservation.structureDiagram(), plain, false},
        {"without reservation", withoutReservation.structureDiagram(), plain, true},
        {"with reservation, notice", withReservation.structureDiagram(), notice, true},
        {"without reservation, notice", withoutReservation.structureDiagram(), notice, true},
        {"other channel counts, notice", wider.structureDiagram(), notice, true},
        {"notice gone", wider.structureDiagram(), plain, true},
        {"picked", withReservation.structureDiagram(), picked, true},
        {"checked by E.733, picked", checked, picked, true},
        {"by change of links", changes, byChange, true},
        {"by load again", changes, plain, true},
        {"optimised", withReservation.optimisedDiagram(), plain, false},
        {"optimised, notice", withReservation.optimisedDiagram(), notice, true},
        {"filtered", withReservation.structureDiagram(), filtered, false},
        {"design", compute::designDiagram(compute::Design()), plain, false},
        {"full mesh", mesh.structureDiagram(), plain, false},
        {"heavier full mesh, notice", heavierMesh.structureDiagram(), notice, true},
        {"full mesh again", mesh.structureDiagram(), picked, true},
    };
    NetworkScene drawn;
    for (const Drawn &step : steps) {
        SCOPED_TRACE(step.name);
        // The address of the first line tells whether the items were kept. It is only compared
        // afterwards and never followed, because setDiagram may have deleted the item. Before the
        // first step there is no line, so null stands against a new one.
        const LineItem *before = drawn.lines().empty() ? nullptr : drawn.lines().front();
        drawn.setDiagram(step.diagram, {}, step.options);
        EXPECT_EQ(drawn.lines().front() == before, step.sameShape);
        NetworkScene fresh;
        fresh.setDiagram(step.diagram, {}, step.options);
        // The two scenes are compared three ways: by the description of their items, by the pixels
        // and by the SVG text.
        EXPECT_EQ(describeScene(drawn), describeScene(fresh));
        EXPECT_TRUE(diagram::toImage(drawn) == diagram::toImage(fresh));
        EXPECT_EQ(diagram::toSvg(drawn), diagram::toSvg(fresh));
    }
}

TEST(NetworkSceneTest, PictureFilesNeedTheirExtensionAndAWritablePlace)
{
    NetworkScene scene;
    scene.setDiagram(compute::designDiagram(compute::Design()), {}, {});
    QTemporaryDir dir;
    EXPECT_EQ(diagram::savePicture(scene, dir.filePath(QStringLiteral("net.jpg"))),
              QStringLiteral("«%1»: ожидается файл .svg или .png")
                  .arg(dir.filePath(QStringLiteral("net.jpg"))));
    const QString missing = dir.filePath(QStringLiteral("no/such/dir/net.svg"));
    // Only the start of the message is fixed, as the reason after the colon comes from the system.
    EXPECT_TRUE(diagram::savePicture(scene, missing)
                    .startsWith(QStringLiteral("Не удалось записать «%1»: ").arg(missing)));
    // Neither failed attempt may leave anything behind; hidden files are listed as well, so that a
    // leftover temporary file would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
