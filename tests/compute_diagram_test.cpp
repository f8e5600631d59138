/*
 * Tests the pictures of the network that compute builds as plain data: stations plus one relation
 * per connected pair, which is direct, through a transit station, or moved by the optimiser. The
 * figures come in stages: the design alone gives routes without loads, the structure adds loads
 * and links, and the optimisation results turn some direct relations into moved ones. Each later
 * stage needs the earlier results, and the BuiltIn fixture prepares them up to the structure. Load
 * bands and the comparison of two designs are tested at the end.
 */
#include "compute/coefficients.h"
#include "compute/diagram.h"
#include "compute/optimisation.h"
#include "compute/snapshot.h"
#include "compute/structure.h"
#include "compute/warnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using compute::Diagram;
using compute::DiagramRelation;
using compute::LinkSource;
using compute::RelationKind;

// The built-in nine-station design after the coefficients and the structure.
struct BuiltIn
{
    // The coefficients must be found first, since the structure is computed from them. The
    // structure is computed with reservation, yet tests also draw pictures without it from the
    // same results, so it holds the loads of both kinds.
    BuiltIn()
    {
        compute::findCoefficients(design, coefficients);
        compute::RecordedWarnings warnings;
        compute::computeStructure(design, coefficients, LinkSource::WithReservation, structure,
                                  warnings);
    }

    compute::Design design;
    compute::CoefficientResults coefficients;
    compute::StructureResults structure;
};

// Matches a and b in the given order, so callers pass the smaller station number first. Returns
// null when the pair has no relation; otherwise the pointer leads into the diagram's own list and
// must not outlive that diagram.
const DiagramRelation *find(const Diagram &d, int a, int b)
{
    for (const DiagramRelation &r : d.relations)
        if (r.a == a && r.b == b)
            return &r;
    return nullptr;
}

// "a-b" of every relation of a kind, with ">via" for transits and moves.
std::vector<std::string> relationsOf(const Diagram &d, RelationKind kind)
{
    std::vector<std::string> list;
    for (const DiagramRelation &r : d.relations)
        if (r.kind == kind)
            list.push_back(std::to_string(r.a) + "-" + std::to_string(r.b) +
                           (kind == RelationKind::Direct ? "" : ">" + std::to_string(r.via)));
    return list;
}

TEST(DiagramTest, DesignPictureHasTheDirectRoutesAndTheTransitRelations)
{
    const compute::Design design;
    const Diagram d = compute::designDiagram(design);
    ASSERT_EQ(d.stations.size(), 9u);
    EXPECT_EQ(d.stations[0].index, "МнТС-1");
    EXPECT_EQ(d.stations[0].name, "МЦК-1 Минск");
    EXPECT_EQ(d.stations[3].kind, compute::StationKind::Nmt);
    EXPECT_EQ(d.stations[2].kind, compute::StationKind::Gsm);
    EXPECT_EQ(d.stations[1].kind, compute::StationKind::Trunk);
    EXPECT_EQ(d.stations[0].kind, compute::StationKind::Local);
    // Together 25 direct and 11 transit relations cover the 36 pairs of nine stations. Relations
    // number stations from 1 while the stations vector starts at 0, so end 3 is stations[2].
    EXPECT_EQ(relationsOf(d, RelationKind::Direct).size(), 25u);
    EXPECT_EQ(relationsOf(d, RelationKind::Transit),
              (std::vector<std::string>{"3-4>2", "3-5>2", "3-6>2", "3-7>2", "3-8>2", "3-9>2",
                                        "4-5>2", "4-6>2", "4-7>2", "4-8>2", "4-9>2"}));
    for (const DiagramRelation &r : d.relations)
        EXPECT_FALSE(r.load.has_value());
}

TEST(DiagramTest, DesignPictureReadsTheCellBelowTheDiagonalAndSkipsDashes)
{
    compute::Design design;
    design.Sviaznost_tabl.setCell(1, 2, "-");      // below the diagonal: no relation
    design.Sviaznost_tabl.setCell(2, 1, "прямой"); // its mirror does not count
    design.Sviaznost_tabl.setCell(1, 3, "нигде");  // names no station
    design.Sviaznost_tabl.setCell(5, 6, "?прямой?");
    const Diagram d = compute::designDiagram(design);
    EXPECT_EQ(find(d, 1, 2), nullptr);
    ASSERT_NE(find(d, 1, 3), nullptr);
    EXPECT_EQ(find(d, 1, 3)->kind, RelationKind::Transit);
    // A text that is neither a dash nor a direct mark is taken as the index of a transit station.
    // If no station has it, via is 0, which no station uses, and viaIndex keeps the text.
    EXPECT_EQ(find(d, 1, 3)->via, 0);
    EXPECT_EQ(find(d, 1, 3)->viaIndex, "нигде");
    ASSERT_NE(find(d, 5, 6), nullptr);
    EXPECT_EQ(find(d, 5, 6)->kind, RelationKind::Direct);
}

TEST(DiagramTest, StructurePictureFollowsTheLinkSource)
{
    const BuiltIn net;
    struct Case
    {
        LinkSource source;
        int a, b;
        int32_t load, links;
    };
    const Case cases[] = {
        {LinkSource::WithReservation, 1, 2, 1381, 7},
        {LinkSource::WithoutReservation, 1, 2, 221, 2},
        {LinkSource::WithoutReservation, 1, 3, 121, 1},
        {LinkSource::WithoutReservation, 1, 4, 24, 1},
        {LinkSource::WithReservation, 1, 4, 84, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "-" + std::to_string(c.b));
        const Diagram d = compute::structureDiagram(net.design, net.structure, c.source);
        EXPECT_EQ(d.stage, compute::DiagramStage::Structure);
        EXPECT_EQ(d.relations.size(), 36u);
        const DiagramRelation *r = find(d, c.a, c.b);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->kind, RelationKind::Direct);
        EXPECT_EQ(r->load, c.load);
        EXPECT_EQ(r->links, c.links);
    }
    const Diagram d =
        compute::structureDiagram(net.design, net.structure, LinkSource::WithReservation);
    EXPECT_EQ(find(d, 1, 2)->ownLoad, 221);
    EXPECT_EQ(relationsOf(d, RelationKind::Transit).size(), 11u);
}

TEST(DiagramTest, CheckByE733GoesToTheDirectRelations)
{
    const BuiltIn net;
    Diagram d = compute::structureDiagram(net.design, net.structure, LinkSource::WithReservation);
    compute::addItuCheck(d, compute::checkByItuMethod(net.structure, 25));
    EXPECT_EQ(d.ituRho, 25);
    const DiagramRelation *r = find(d, 1, 2);
    ASSERT_TRUE(r->itu.has_value());
    EXPECT_EQ(r->itu->a, 1);
    EXPECT_EQ(r->itu->b, 2);
    // The check carries the pair's own load of 221, not the 1381 that the picture shows with
    // reservation.
    EXPECT_EQ(r->itu->load, 221);
    EXPECT_EQ(r->itu->reserveLinks, 7);
    EXPECT_FALSE(find(d, 3, 4)->itu.has_value()); // through a transit station
    int checked = 0;
    for (const DiagramRelation &rel : d.relations)
        checked += rel.itu.has_value();
    EXPECT_EQ(checked, 25);
}

TEST(DiagramTest, DirectPairWithoutLoadStaysADirectLineWithoutFigures)
{
    BuiltIn net;
    // Column 5, row 7 is the cell of pair 5-7. The relation stays direct because only result
    // tables are changed, not the design; a dash or a text that is no number leaves the figures
    // empty instead of 0.
    net.structure.Rezerv_tabl.setCell(5, 7, "-");
    net.structure.Nagruz_tabl.setCell(5, 7, "-");
    net.structure.Rezerv_tabl.setCell(6, 7, "нечисло");
    const Diagram d =
        compute::structureDiagram(net.design, net.structure, LinkSource::WithReservation);
    const DiagramRelation *r = find(d, 5, 7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind, RelationKind::Direct);
    EXPECT_FALSE(r->load.has_value());
    EXPECT_FALSE(r->links.has_value());
    ASSERT_NE(find(d, 6, 7), nullptr);
    EXPECT_FALSE(find(d, 6, 7)->load.has_value());
}

TEST(DiagramTest, OptimisedPictureShowsTheMovedRelationsThroughTheirTransitPoints)
{
    const BuiltIn net;
    compute::OptimisationResults op;
    compute::optimise(net.design, net.structure, LinkSource::WithReservation,
                      compute::Criterion::Load, op);
    const Diagram d =
        compute::optimisedDiagram(net.design, net.structure, op, LinkSource::WithReservation);
    EXPECT_EQ(d.stage, compute::DiagramStage::Optimised);
    // The numbers are places in the station list, not the digits of an index: station 6 is АМТС-4,
    // so "1-8>6" and the name checked below describe the same transit point.
    EXPECT_EQ(relationsOf(d, RelationKind::Moved),
              (std::vector<std::string>{"1-8>6", "5-6>8", "5-9>7", "6-7>9", "7-8>5", "8-9>6"}));
    EXPECT_EQ(relationsOf(d, RelationKind::Transit).size(), 11u);
    struct Moved
    {
        int a, b;
        int32_t load;
        const char *via;
    };
    for (const Moved &m : {Moved{1, 8, 82, "АМТС-4"}, Moved{8, 9, 28, "АМТС-4"},
                           Moved{6, 7, 28, "АМТС-7"}, Moved{5, 6, 48, "АМТС-6"}}) {
        SCOPED_TRACE(std::to_string(m.a) + "-" + std::to_string(m.b));
        const DiagramRelation *r = find(d, m.a, m.b);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->load, m.load);
        EXPECT_EQ(r->viaIndex, m.via);
        EXPECT_FALSE(r->links.has_value());
    }
    // Moving 1-8 through 6 puts it on the legs 1-6 and 6-8. A leg stays direct and is flagged
    // carriesMoved. Pair 1-2 is no leg of any move, so its load is still the 1381 of the structure
    // picture.
    const DiagramRelation *leg = find(d, 1, 6);
    ASSERT_NE(leg, nullptr);
    EXPECT_EQ(leg->kind, RelationKind::Direct);
    EXPECT_TRUE(leg->carriesMoved);
    EXPECT_EQ(leg->load, 245);
    EXPECT_EQ(leg->links, 2);
    EXPECT_FALSE(find(d, 1, 2)->carriesMoved);
    EXPECT_EQ(find(d, 1, 2)->load, 1381);
}

TEST(DiagramTest, OptimisedPictureWithoutReservationMovesTenRelations)
{
    const BuiltIn net;
    compute::OptimisationResults op;
    // The optimiser and the picture get the same link source, so that moves and loads belong
    // together. Pair 1-4, direct with a load of 24 before, now goes through station 2.
    compute::optimise(net.design, net.structure, LinkSource::WithoutReservation,
                      compute::Criterion::Load, op);
    const Diagram d =
        compute::optimisedDiagram(net.design, net.structure, op, LinkSource::WithoutReservation);
    const std::vector<std::string> moved = relationsOf(d, RelationKind::Moved);
    EXPECT_EQ(moved.size(), 10u);
    const DiagramRelation *first = find(d, 1, 4);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->kind, RelationKind::Moved);
    EXPECT_EQ(first->via, 2);
    EXPECT_EQ(first->load, 24);
}

// The percentages fit a capacity of 200 for each link, rounded up: 221 on 2 links is 55.25%, shown
// as 56. Low reaches to 50%, Middle to 90% and High lies above, so 180 on one link is Middle and
// 181 is High. No load on no links gives 0, so that case must not end in a division by zero.
TEST(DiagramTest, LoadBandsAndLinkUseAtTheirLimits)
{
    struct Case
    {
        int32_t load, links;
        compute::LoadBand band;
        int percent;
    };
    const Case cases[] = {
        {0, 0, compute::LoadBand::Low, 0},       {100, 1, compute::LoadBand::Low, 50},
        {101, 1, compute::LoadBand::Middle, 51}, {180, 1, compute::LoadBand::Middle, 90},
        {181, 1, compute::LoadBand::High, 91},   {200, 1, compute::LoadBand::High, 100},
        {360, 2, compute::LoadBand::Middle, 90}, {361, 2, compute::LoadBand::High, 91},
        {1381, 7, compute::LoadBand::High, 99},  {221, 2, compute::LoadBand::Middle, 56},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.load) + "/" + std::to_string(c.links));
        EXPECT_EQ(compute::loadBand(c.load, c.links), c.band);
        EXPECT_EQ(compute::linkUsePercent(c.load, c.links), c.percent);
    }
}

TEST(DiagramTest, SameInputsIgnoresPositionsAndSeesHiddenCells)
{
    const compute::Design a;
    compute::Design b;
    b.nodePositions[3] = {10, -20};
    EXPECT_TRUE(compute::sameInputs(a, b));
    EXPECT_FALSE(compute::sameDesign(a, b)); // a moved node is a change of the design
    // The moved node of b was ignored above, so this cell alone makes the inputs differ. It held
    // "0" before.
    b.Emcost_tabl.setCell(2, 300, "7");      // beyond the visible rows
    EXPECT_FALSE(compute::sameInputs(a, b));
    compute::Design c;
    c.fields.Kisp = "87";
    EXPECT_FALSE(compute::sameInputs(a, c));
    compute::Design e;
    e.checkBoxes.CheckBox9 = false;
    EXPECT_FALSE(compute::sameInputs(a, e));
    compute::Design f;
    f.Km_tabl.setColCount(5);
    EXPECT_FALSE(compute::sameInputs(a, f));
}

} // namespace
