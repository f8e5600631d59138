#include "compute/optimisation.h"

#include "grid/numtext.h"
#include "tests/support/optimisationmoves.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using compute::Criterion;
using compute::LinkSource;
using Rows = std::vector<std::string>;

const char *const kNames[] = {"", "A", "B", "C", "D", "E", "F"};

// A hand-built network of up to six stations named A, B, ...: no relation between two stations
// until direct() or via() makes one; thresholds 10 and 60 and an untouched distance matrix.
struct Net
{
    explicit Net(int n)
    {
        design.fields.Ntipestation = std::to_string(n);
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j) {
                const bool header = i == 0 || j == 0;
                const std::string name = kNames[i == 0 ? j : i];
                design.Sviaznost_tabl.setCell(i, j, header ? name : "-");
                design.Rez_tabl.setCell(i, j, header ? name : i == j ? "-" : "не требуется");
                for (grid::TextGrid *g :
                     {&structure.Nagruz_tabl, &structure.Rezerv_tabl, &structure.Zveno_tabl})
                    g->setCell(i, j, header ? name : "-");
            }
    }

    // A direct relation with the same load in both load tables.
    void direct(int i, int j, const std::string &load) { direct(i, j, load, load); }

    void direct(int i, int j, const std::string &load, const std::string &withReservation)
    {
        both(design.Sviaznost_tabl, i, j, "прямой");
        both(design.Rez_tabl, i, j, "нет");
        both(structure.Nagruz_tabl, i, j, load);
        both(structure.Rezerv_tabl, i, j, withReservation);
        both(structure.Zveno_tabl, i, j, "1");
    }

    // A relation through transit station t, without a load of its own.
    void via(int i, int j, int t) { both(design.Sviaznost_tabl, i, j, kNames[t]); }

    static void both(grid::TextGrid &g, int i, int j, const std::string &text)
    {
        g.setCell(i, j, text);
        g.setCell(j, i, text);
    }

    compute::OptimisationResults run(Criterion criterion = Criterion::Load,
                                     LinkSource source = LinkSource::WithReservation) const
    {
        compute::OptimisationResults results;
        compute::optimise(design, structure, source, criterion, results);
        return results;
    }

    compute::Design design;
    compute::StructureResults structure;
};

std::vector<std::string> movesInOrder(const Net &net, Criterion criterion = Criterion::Load)
{
    return ::movesInOrder(net.design, net.structure, LinkSource::WithReservation, criterion);
}

TEST(ThresholdLinks, SmallestWholeNumberOfLinksOfTwentyHundredths)
{
    const struct
    {
        int32_t hundredths;
        int32_t links;
    } cases[] = {{1, 1},  {10, 1},  {20, 1},   {21, 2},   {40, 2},   {41, 3},   {60, 3},
                 {61, 4}, {100, 5}, {199, 10}, {200, 10}, {300, 15}, {301, 16}, {320, 16}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hundredths);
        EXPECT_EQ(compute::thresholdLinks(c.hundredths), c.links);
    }
    // Every value the up-down controls allow, against the integer ceiling.
    for (int32_t v = 1; v <= 320; ++v)
        ASSERT_EQ(compute::thresholdLinks(v), (v + 19) / 20) << v;
}

// One move shows its five steps with their mirror cells: the relation A-B (50) goes through C,
// whose leg C-B (250) is the lightest; the second pass finds A-D (400) not below 100 and ends.
TEST(Optimise, OneMoveRewritesTheRelationItsLegsAndTheLinkCounts)
{
    Net net(4);
    net.direct(1, 2, "50");
    net.direct(1, 3, "300");
    net.direct(1, 4, "400");
    net.direct(2, 3, "250");
    net.direct(2, 4, "500");
    net.direct(3, 4, "700");
    net.design.Sviaznost_tabl.setCell(4, 3, "?прямой?");

    const auto r = net.run();
    EXPECT_EQ(r.OpSviaz_tabl.visibleRows(), (Rows{
                                                "|A|B|C|D",
                                                "A|-|C|прямой(изм.)|прямой",
                                                "B|C|-|прямой(изм.)|прямой",
                                                "C|прямой(изм.)|прямой(изм.)|-|прямой",
                                                "D|прямой|прямой|прямой|-",
                                            }));
    EXPECT_EQ(r.OpRez_tabl.visibleRows(), (Rows{
                                              "|A|B|C|D",
                                              "A|-|не требуется|нет|нет",
                                              "B|не требуется|-|нет|нет",
                                              "C|нет|нет|-|нет",
                                              "D|нет|нет|нет|-",
                                          }));
    EXPECT_EQ(r.OpNagruz_tabl.visibleRows(), (Rows{
                                                 "|A|B|C|D",
                                                 "A|-|-|350|400",
                                                 "B|-|-|300|500",
                                                 "C|350|300|-|700",
                                                 "D|400|500|700|-",
                                             }));
    EXPECT_EQ(r.OpZveno_tabl.visibleRows(), (Rows{
                                                "|A|B|C|D",
                                                "A|-|-|2|2",
                                                "B|-|-|2|3",
                                                "C|2|2|-|4",
                                                "D|2|3|4|-",
                                            }));
}

// With nothing below the lower threshold the results are the copies with fresh link counts,
// from the load table of the selected source and the link table's headers.
TEST(Optimise, NothingBelowTheLowerThresholdCopiesTheSelectedLoads)
{
    Net net(3);
    net.direct(1, 2, "120", "1381");
    net.direct(1, 3, "200", "201");
    net.direct(2, 3, "100", "400");
    for (int k = 1; k <= 3; ++k) {
        net.structure.Zveno_tabl.setCell(0, k, std::string("z") + kNames[k]);
        net.structure.Zveno_tabl.setCell(k, 0, std::string("y") + kNames[k]);
    }

    const auto without = net.run(Criterion::Load, LinkSource::WithoutReservation);
    EXPECT_EQ(without.OpNagruz_tabl.visibleRows(),
              (Rows{"|A|B|C", "A|-|120|200", "B|120|-|100", "C|200|100|-"}));
    EXPECT_EQ(without.OpZveno_tabl.visibleRows(),
              (Rows{"|yA|yB|yC", "zA|-|1|1", "zB|1|-|1", "zC|1|1|-"}));
    EXPECT_EQ(without.OpSviaz_tabl.visibleRows(),
              (Rows{"|A|B|C", "A|-|прямой|прямой", "B|прямой|-|прямой", "C|прямой|прямой|-"}));

    const auto with = net.run(Criterion::Load, LinkSource::WithReservation);
    EXPECT_EQ(with.OpNagruz_tabl.visibleRows(),
              (Rows{"|A|B|C", "A|-|1381|201", "B|1381|-|400", "C|201|400|-"}));
    EXPECT_EQ(with.OpZveno_tabl.visibleRows(),
              (Rows{"|yA|yB|yC", "zA|-|7|2", "zB|7|-|2", "zC|2|2|-"}));
}

// Three stations: the relation A-B with the legs C-B and A-C through C.
TEST(Optimise, BothThresholdsAreStrict)
{
    const struct
    {
        const char *name;
        const char *relation;
        const char *legToB;
        const char *legFromA;
        const char *expectedAB;
    } cases[] = {
        {"relation just below L", "99", "300", "300", "C"},
        {"relation exactly L", "100", "300", "300", "прямой"},
        {"best leg just below U", "50", "599", "650", "C"},
        {"best leg exactly U", "50", "600", "600", "прямой"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Net net(3);
        net.direct(1, 2, c.relation);
        net.direct(2, 3, c.legToB);
        net.direct(1, 3, c.legFromA);
        const auto r = net.run();
        EXPECT_EQ(r.OpSviaz_tabl.cell(1, 2), c.expectedAB);
        EXPECT_EQ(r.OpSviaz_tabl.cell(2, 1), c.expectedAB);
    }
}

// A-B (80) goes through C; its other leg A-C then carries 550 + 80 = 630 or 520 + 80 = 600.
// Only above 600 does the optimisation end; otherwise B-D (90) follows through C, over the leg
// B-C that the first move marked.
TEST(Optimise, TheOtherLegsNewLoadEndsTheOptimisationOnlyAboveU)
{
    for (const char *legAC : {"550", "520"}) {
        SCOPED_TRACE(legAC);
        Net net(4);
        net.direct(1, 2, "80");
        net.direct(1, 3, legAC);
        net.direct(2, 3, "100");
        net.direct(2, 4, "90");
        net.direct(3, 4, "200");
        net.via(1, 4, 3);
        const auto r = net.run();
        if (std::string(legAC) == "550") {
            EXPECT_EQ(r.OpSviaz_tabl.visibleRows(),
                      (Rows{"|A|B|C|D", "A|-|C|прямой(изм.)|C", "B|C|-|прямой(изм.)|прямой",
                            "C|прямой(изм.)|прямой(изм.)|-|прямой", "D|C|прямой|прямой|-"}));
            EXPECT_EQ(r.OpNagruz_tabl.visibleRows(),
                      (Rows{"|A|B|C|D", "A|-|-|630|-", "B|-|-|180|90", "C|630|180|-|200",
                            "D|-|90|200|-"}));
        } else {
            EXPECT_EQ(r.OpSviaz_tabl.visibleRows(),
                      (Rows{"|A|B|C|D", "A|-|C|прямой(изм.)|C", "B|C|-|прямой(изм.)|C",
                            "C|прямой(изм.)|прямой(изм.)|-|прямой(изм.)", "D|C|C|прямой(изм.)|-"}));
            EXPECT_EQ(r.OpNagruz_tabl.visibleRows(), (Rows{"|A|B|C|D", "A|-|-|600|-", "B|-|-|270|-",
                                                           "C|600|270|-|290", "D|-|-|290|-"}));
            EXPECT_EQ(r.OpRez_tabl.visibleRows(),
                      (Rows{"|A|B|C|D", "A|-|не требуется|нет|не требуется",
                            "B|не требуется|-|нет|не требуется", "C|нет|нет|-|нет",
                            "D|не требуется|не требуется|нет|-"}));
            EXPECT_EQ(r.OpZveno_tabl.visibleRows(),
                      (Rows{"|A|B|C|D", "A|-|-|3|-", "B|-|-|2|-", "C|3|2|-|2", "D|-|-|2|-"}));
        }
    }
}

// A-D and B-C are equally light; B-C, met later in the scan, goes first (through A), then A-D
// through B. The other order would move the same relations, so the order itself is checked.
TEST(Optimise, OfEqualLightestLoadsThePairMetLastGoesFirst)
{
    Net net(4);
    net.direct(1, 4, "50");
    net.direct(2, 3, "50");
    net.direct(1, 2, "300");
    net.direct(1, 3, "300");
    net.direct(2, 4, "300");
    net.direct(3, 4, "300");
    EXPECT_EQ(movesInOrder(net), (Rows{"2-3>A", "1-4>B"}));
}

// A-B (20) goes through C and leaves the leg B-C at 50, lighter than C-D (70); B-C carries
// a removed relation and stays, C-D goes next.
TEST(Optimise, ARelationCarryingARemovedOneIsNeverRemoved)
{
    Net net(4);
    net.direct(1, 2, "20");
    net.direct(2, 3, "30");
    net.direct(1, 3, "500");
    net.direct(1, 4, "400");
    net.direct(2, 4, "400");
    net.direct(3, 4, "70");
    EXPECT_EQ(movesInOrder(net), (Rows{"1-2>C", "3-4>B"}));
}

// B-C (50) has the leg A-C of the same load through A; that leg is skipped and C-D (300)
// through D taken. A-C then goes through D as well.
TEST(Optimise, ALegAsLightAsTheRelationIsSkipped)
{
    Net net(4);
    net.direct(1, 3, "50");
    net.direct(2, 3, "50");
    net.direct(1, 2, "400");
    net.direct(3, 4, "300");
    net.direct(2, 4, "350");
    net.direct(1, 4, "700");
    EXPECT_EQ(movesInOrder(net), (Rows{"2-3>D", "1-3>D"}));
}

// After A-B went through C, the legs A-C and C-B of C-D (60) through A and B are marked: the
// load criterion still carries it (through A, over the marked leg A-C), the delay criterion
// finds no leg.
TEST(Optimise, AMarkedLegCarriesMoreOnlyUnderTheLoadCriterion)
{
    Net net(4);
    net.direct(1, 2, "50");
    net.direct(1, 3, "300");
    net.direct(1, 4, "400");
    net.direct(2, 3, "300");
    net.direct(2, 4, "400");
    net.direct(3, 4, "60");
    EXPECT_EQ(movesInOrder(net, Criterion::Load), (Rows{"1-2>C", "3-4>A"}));
    EXPECT_EQ(movesInOrder(net, Criterion::Delay), (Rows{"1-2>C"}));

    const auto r = net.run(Criterion::Load);
    EXPECT_EQ(r.OpNagruz_tabl.visibleRows(), (Rows{"|A|B|C|D", "A|-|-|410|460", "B|-|-|350|400",
                                                   "C|410|350|-|-", "D|460|400|-|-"}));
}

// The same with A-B through D: now the marked legs A-D and B-D are the ones towards D.
TEST(Optimise, AMarkedLegTowardsTheFarStationDoesNotQualifyUnderTheDelayCriterion)
{
    Net net(4);
    net.direct(1, 2, "50");
    net.direct(1, 3, "400");
    net.direct(2, 3, "400");
    net.direct(1, 4, "300");
    net.direct(2, 4, "300");
    net.direct(3, 4, "60");
    net.design.Km_tabl.setCell(3, 2, "9");
    net.design.Km_tabl.setCell(1, 3, "9");
    EXPECT_EQ(movesInOrder(net, Criterion::Load), (Rows{"1-2>D", "3-4>A"}));
    EXPECT_EQ(movesInOrder(net, Criterion::Delay), (Rows{"1-2>D"}));
}

// Every distance "0": the first qualifying transit, A, is taken for B-C although D's legs are
// as short; loads play no part.
TEST(Optimise, DelayCriterionOnAnUntouchedDistanceMatrixTakesTheFirstTransit)
{
    Net net(4);
    net.direct(2, 3, "50");
    net.direct(1, 2, "580");
    net.direct(1, 3, "590");
    net.direct(1, 4, "300");
    net.direct(2, 4, "60");
    net.direct(3, 4, "60");
    EXPECT_EQ(movesInOrder(net, Criterion::Delay), (Rows{"2-3>A"}));
    EXPECT_EQ(movesInOrder(net, Criterion::Load), (Rows{"2-3>D"}));
}

// A-B (50) through C, whose legs are C-B and A-C, distances in [3, 2] and [1, 3].
TEST(Optimise, DelayCriterionComparesTheSingleShortestLeg)
{
    const struct
    {
        const char *name;
        const char *kmCB;
        const char *kmAC;
        const char *expectedAB;
    } cases[] = {
        {"distance equal to the relation's load", "50", "50", "C"},
        {"shortest leg exactly U kilometres", "600", "600", "прямой"},
        {"shortest leg just below U", "700", "599", "C"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Net net(3);
        net.direct(1, 2, "50");
        net.direct(2, 3, "300");
        net.direct(1, 3, "300");
        net.design.Km_tabl.setCell(3, 2, c.kmCB);
        net.design.Km_tabl.setCell(1, 3, c.kmAC);
        EXPECT_EQ(net.run(Criterion::Delay).OpSviaz_tabl.cell(1, 2), c.expectedAB);
    }
}

// A-B (80) can only go through C. Which leg is selected decides the other leg's new load: the
// leg A-C (550) ends the optimisation with 630, the leg C-B (100) with 180 lets D-E (90) follow
// through B. The distances are read from [3, 2] for C-B and [1, 3] for A-C only; their mirror
// cells say the opposite.
TEST(Optimise, DelayCriterionReadsTheEnteredDistancesWithoutSymmetry)
{
    const struct
    {
        const char *kmCB;
        const char *kmAC;
        Rows moves;
    } cases[] = {
        {"5", "5", {"1-2>C"}},
        {"5", "6", {"1-2>C"}},
        {"6", "5", {"1-2>C", "4-5>B"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.kmCB) + " " + c.kmAC);
        Net net(5);
        net.direct(1, 2, "80");
        net.direct(1, 3, "550");
        net.direct(2, 3, "100");
        net.direct(2, 4, "300");
        net.direct(2, 5, "300");
        net.direct(4, 5, "90");
        net.via(1, 4, 2);
        net.via(1, 5, 2);
        net.via(3, 4, 2);
        net.via(3, 5, 2);
        net.design.Km_tabl.setCell(3, 2, c.kmCB);
        net.design.Km_tabl.setCell(1, 3, c.kmAC);
        net.design.Km_tabl.setCell(2, 3, "1");
        net.design.Km_tabl.setCell(3, 1, "9");
        EXPECT_EQ(movesInOrder(net, Criterion::Delay), c.moves);
    }
}

TEST(Optimise, PressingAgainGivesTheSameResultsInEveryCell)
{
    Net net(4);
    net.direct(1, 2, "80");
    net.direct(1, 3, "520");
    net.direct(2, 3, "100");
    net.direct(2, 4, "90");
    net.direct(3, 4, "200");
    net.via(1, 4, 3);
    const auto fresh = net.run();

    compute::OptimisationResults again;
    for (grid::TextGrid *g :
         {&again.OpSviaz_tabl, &again.OpRez_tabl, &again.OpNagruz_tabl, &again.OpZveno_tabl})
        for (int i = 0; i <= 6; ++i)
            for (int j = 0; j <= 6; ++j)
                g->setCell(i, j, "x");
    compute::optimise(net.design, net.structure, LinkSource::WithReservation, Criterion::Load,
                      again);
    compute::optimise(net.design, net.structure, LinkSource::WithReservation, Criterion::Load,
                      again);
    EXPECT_EQ(again.OpSviaz_tabl.visibleRows(), fresh.OpSviaz_tabl.visibleRows());
    EXPECT_EQ(again.OpRez_tabl.visibleRows(), fresh.OpRez_tabl.visibleRows());
    EXPECT_EQ(again.OpNagruz_tabl.visibleRows(), fresh.OpNagruz_tabl.visibleRows());
    EXPECT_EQ(again.OpZveno_tabl.visibleRows(), fresh.OpZveno_tabl.visibleRows());
    EXPECT_EQ(again.OpZveno_tabl.visibleRows()[4], "D|-|-|2|-");
}

// Each failure ends the press with the conversion message; the cells written before it stay
// and the link counts are never reached. Base: A-B (50) with the legs C-B and A-C (300).
TEST(Optimise, FailuresKeepTheCellsWrittenBeforeThem)
{
    const struct
    {
        const char *name;
        std::function<void(Net &)> change;
        Criterion criterion;
        const char *message;
        const char *sviazAB;
        const char *rezAB;
        const char *nagruzAB;
        const char *nagruzCB;
    } cases[] = {
        {"station count grown past the load table",
         [](Net &net) { net.design.fields.Ntipestation = "4"; }, Criterion::Load,
         "'' is not a valid integer value", "прямой", "нет", "50", "300"},
        {"emptied distance", [](Net &net) { net.design.Km_tabl.setCell(1, 3, ""); },
         Criterion::Delay, "'' is not a valid integer value", "прямой", "нет", "50", "300"},
        {"distance beyond 32 bits",
         [](Net &net) { net.design.Km_tabl.setCell(3, 2, "2147483648"); }, Criterion::Delay,
         "'2147483648' is not a valid integer value", "прямой", "нет", "50", "300"},
        {"selected leg without a load under the delay criterion",
         [](Net &net) {
             Net::both(net.structure.Rezerv_tabl, 2, 3, "-");
             Net::both(net.design.Rez_tabl, 2, 3, "невозможно");
         },
         Criterion::Delay, "'-' is not a valid integer value", "C", "не требуется", "50", "-"},
        {"other leg without a load under the delay criterion",
         [](Net &net) { Net::both(net.structure.Rezerv_tabl, 1, 3, "-"); }, Criterion::Delay,
         "'-' is not a valid integer value", "C", "не требуется", "50", "350"},
        {"other leg's sum beyond 32 bits",
         [](Net &net) { Net::both(net.structure.Rezerv_tabl, 1, 3, "2147483600"); },
         Criterion::Load, "Integer overflow", "C", "не требуется", "50", "350"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Net net(3);
        net.direct(1, 2, "50");
        net.direct(2, 3, "300");
        net.direct(1, 3, "300");
        c.change(net);
        compute::OptimisationResults r;
        try {
            compute::optimise(net.design, net.structure, LinkSource::WithReservation, c.criterion,
                              r);
            ADD_FAILURE() << "no failure";
        } catch (const grid::Error &e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(r.OpSviaz_tabl.cell(1, 2), c.sviazAB);
        EXPECT_EQ(r.OpSviaz_tabl.cell(2, 1), c.sviazAB);
        EXPECT_EQ(r.OpRez_tabl.cell(1, 2), c.rezAB);
        EXPECT_EQ(r.OpNagruz_tabl.cell(1, 2), c.nagruzAB);
        EXPECT_EQ(r.OpNagruz_tabl.cell(3, 2), c.nagruzCB);
        EXPECT_EQ(r.OpNagruz_tabl.cell(2, 3), c.nagruzCB);
        EXPECT_EQ(r.OpZveno_tabl.cell(1, 2), "");
    }
}

} // namespace
