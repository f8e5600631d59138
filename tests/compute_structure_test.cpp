/*
 * Checks the tables that computeStructure derives from a design and its coefficients. Channel
 * counts and coefficients give the load of each directly connected pair in Nagruz_tabl; reserve
 * routes add loads to the legs they use, giving Rezerv_tabl; Zveno_tabl holds link counts from one
 * of the two, and Marshrut_tabl lists the routes. The fixture keeps design, coefficients and
 * results across calls, so a test can edit the design, overwrite a coefficient or run twice over
 * the same results. Cells are addressed as [column, row], and in the matrices station i has column
 * i and row i.
 */
#include "compute/coefficients.h"
#include "compute/design.h"
#include "compute/structure.h"
#include "compute/warnings.h"
#include "tests/support/fullmesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using compute::LinkSource;
using Rows = std::vector<std::string>;

// A load is coefficient x channels / 1000, rounded: МнТС-1 - АМТС-2 has 959 channels, so 230 x 959
// = 220570 gives 221. "-" stands on the diagonal and for pairs without a direct connection.
const Rows kDefaultLoads = {
    "|МнТС-1|АМТС-2|Velcom|BelSEL|АМТС-3|АМТС-4|АМТС-5|АМТС-6|АМТС-7",
    "МнТС-1|-|221|121|24|93|56|28|41|70",
    "АМТС-2|221|-|206|60|114|107|92|41|107",
    "Velcom|121|206|-|-|-|-|-|-|-",
    "BelSEL|24|60|-|-|-|-|-|-|-",
    "АМТС-3|93|114|-|-|-|48|44|41|62",
    "АМТС-4|56|107|-|-|48|-|28|33|57",
    "АМТС-5|28|92|-|-|44|28|-|39|36",
    "АМТС-6|41|41|-|-|41|33|39|-|28",
    "АМТС-7|70|107|-|-|62|57|36|28|-",
};

// A pair's load is added to both legs of its reserve route. МнТС-1 - Velcom has 121 of its own and
// carries the 206 of АМТС-2 - Velcom, reserved through МнТС-1, so 327. МнТС-1 - АМТС-2 has its own
// 221, 433 from the other pairs of МнТС-1 and 727 from those of АМТС-2, so 1381.
const Rows kDefaultLoadsWithReservation = {
    "|МнТС-1|АМТС-2|Velcom|BelSEL|АМТС-3|АМТС-4|АМТС-5|АМТС-6|АМТС-7",
    "МнТС-1|-|1381|327|84|428|163|120|82|177",
    "АМТС-2|1381|-|327|84|623|329|267|223|360",
    "Velcom|327|327|-|-|-|-|-|-|-",
    "BelSEL|84|84|-|-|-|-|-|-|-",
    "АМТС-3|428|623|-|-|-|48|44|41|62",
    "АМТС-4|163|329|-|-|48|-|28|33|57",
    "АМТС-5|120|267|-|-|44|28|-|39|36",
    "АМТС-6|82|223|-|-|41|33|39|-|28",
    "АМТС-7|177|360|-|-|62|57|36|28|-",
};

// One link for each 200 of load with reservation, rounded up: 1381 gives 7, 428 gives 3 and 84
// gives 1.
const Rows kDefaultLinksWithReservation = {
    "|МнТС-1|АМТС-2|Velcom|BelSEL|АМТС-3|АМТС-4|АМТС-5|АМТС-6|АМТС-7",
    "МнТС-1|-|7|2|1|3|1|1|1|1",
    "АМТС-2|7|-|2|1|4|2|2|2|2",
    "Velcom|2|2|-|-|-|-|-|-|-",
    "BelSEL|1|1|-|-|-|-|-|-|-",
    "АМТС-3|3|4|-|-|-|1|1|1|1",
    "АМТС-4|1|2|-|-|1|-|1|1|1",
    "АМТС-5|1|2|-|-|1|1|-|1|1",
    "АМТС-6|1|2|-|-|1|1|1|-|1",
    "АМТС-7|1|2|-|-|1|1|1|1|-",
};

// The same count taken from the pair's own load: 221 and 206 need two links, the other loads, at
// most 121, need one.
const Rows kDefaultLinksWithoutReservation = {
    "|МнТС-1|АМТС-2|Velcom|BelSEL|АМТС-3|АМТС-4|АМТС-5|АМТС-6|АМТС-7",
    "МнТС-1|-|2|1|1|1|1|1|1|1",
    "АМТС-2|2|-|2|1|1|1|1|1|1",
    "Velcom|1|2|-|-|-|-|-|-|-",
    "BelSEL|1|1|-|-|-|-|-|-|-",
    "АМТС-3|1|1|-|-|-|1|1|1|1",
    "АМТС-4|1|1|-|-|1|-|1|1|1",
    "АМТС-5|1|1|-|-|1|1|-|1|1",
    "АМТС-6|1|1|-|-|1|1|1|-|1",
    "АМТС-7|1|1|-|-|1|1|1|1|-",
};

// Six cells of one space each. A cell never written reads as "", so the two differ in a
// comparison.
const char *const kBlankRow = " | | | | | ";

// The coefficients come from a default design of their own, so edits to the member design do not
// change them; a test that needs other values writes them into ResultKoef2_tabl.
class Structure : public ::testing::Test
{
protected:
    Structure() { compute::findCoefficients(compute::Design(), coefficients); }

    // Neither results nor warnings are reset, so a second call works over the tables of the first.
    // The call can also write to design: it fills in a reservation matrix that is not set.
    void run(LinkSource source = LinkSource::WithReservation)
    {
        compute::computeStructure(design, coefficients, source, results, warnings);
    }

    const std::string &load(int i, int j) const { return results.Nagruz_tabl.cell(i, j); }
    // Row 0 is the header. at() throws when the table is shorter than the test expects.
    std::string route(int row) const { return results.Marshrut_tabl.visibleRows().at(row); }

    // The cells [i, j] and [j, i] of a pair, as the optimisation and the check would write them.
    static void setPair(grid::TextGrid &matrix, int i, int j, const std::string &text)
    {
        matrix.setCell(i, j, text);
        matrix.setCell(j, i, text);
    }

    compute::Design design;
    compute::CoefficientResults coefficients;
    compute::StructureResults results;
    compute::RecordedWarnings warnings;
};

// The expected loads are worked out from these three values. When this test fails along with the
// others, look at the coefficients before the structure.
TEST_F(Structure, DefaultCoefficientsAreTheOnesTheLoadsAssume)
{
    EXPECT_EQ(coefficients.ResultKoef2_tabl.cell(1, 1), "230");
    EXPECT_EQ(coefficients.ResultKoef2_tabl.cell(1, 2), "393");
    EXPECT_EQ(coefficients.ResultKoef2_tabl.cell(1, 3), "401");
}

TEST_F(Structure, DefaultDataLoadsReservationAndLinks)
{
    run();
    EXPECT_TRUE(warnings.texts.empty());
    // АМТС-4 - АМТС-7: P = 230 x 250 = 57500 falls just below the half, so 57.
    EXPECT_EQ(results.Nagruz_tabl.visibleRows(), kDefaultLoads);
    EXPECT_EQ(results.Rezerv_tabl.visibleRows(), kDefaultLoadsWithReservation);
    EXPECT_EQ(results.Zveno_tabl.visibleRows(), kDefaultLinksWithReservation);
}

// The routing table goes on showing 2 links for МнТС-1 - АМТС-2, from its own load of 221, even
// when Zveno_tabl shows 7 from 1381.
TEST_F(Structure, LinkSourceDecidesWhatZvenoShowsButNotTheRoutingTable)
{
    for (LinkSource source : {LinkSource::WithReservation, LinkSource::WithoutReservation}) {
        const bool withReservation = source == LinkSource::WithReservation;
        SCOPED_TRACE(withReservation ? "with reservation" : "without reservation");
        run(source);
        EXPECT_EQ(results.Zveno_tabl.visibleRows(),
                  withReservation ? kDefaultLinksWithReservation : kDefaultLinksWithoutReservation);
        EXPECT_EQ(results.Rezerv_tabl.visibleRows(), kDefaultLoadsWithReservation);
        EXPECT_EQ(route(1), "МнТС-1|АМТС-2| |2|1|Основной");
        EXPECT_EQ(route(2), " |АМТС-2|АМТС-3|2|2|Резервный");
    }
}

// fillLinkCounts rewrites Zveno_tabl from the loads already in results. Switching to the other
// source and back must bring the first table again, which would fail if a recount altered the
// loads.
TEST_F(Structure, RadioButtonsRecountLinksFromEitherLoad)
{
    run();
    compute::fillLinkCounts(results, 9, LinkSource::WithoutReservation);
    EXPECT_EQ(results.Zveno_tabl.visibleRows(), kDefaultLinksWithoutReservation);
    compute::fillLinkCounts(results, 9, LinkSource::WithReservation);
    EXPECT_EQ(results.Zveno_tabl.visibleRows(), kDefaultLinksWithReservation);
}

TEST_F(Structure, ExactHalvesOfTheLoad)
{
    // Ko 500 for the fixed network: P = 500 x channels. The extended 0.001 lies below 1/1000, so
    // 1.5 and 3.5 come out just below the half; 2.5 and 9.5 stay exact and go to even.
    coefficients.ResultKoef2_tabl.setCell(1, 1, "500");
    struct Case
    {
        int row;     // Emcost_tabl row of the pair
        int station; // the pair is МнТС-1 with this station
        const char *channels;
        const char *load;
    };
    // At 2.5 the even neighbour is 2 and at 9.5 it is 10. Were 1.5 and 3.5 exact, they would give
    // 2 and 4.
    const Case cases[] = {
        {1, 2, "3", "1"},   // P = 1500
        {4, 5, "5", "2"},   // P = 2500
        {5, 6, "7", "3"},   // P = 3500
        {6, 7, "19", "10"}, // P = 9500
    };
    for (const Case &c : cases)
        design.Emcost_tabl.setCell(2, c.row, c.channels);
    run();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.channels);
        EXPECT_EQ(load(1, c.station), c.load);
        EXPECT_EQ(load(c.station, 1), c.load);
    }
}

TEST_F(Structure, LinksForLoadsAtTheLinkLimit)
{
    // Pairs among АМТС-4..АМТС-7 carry no second-choice route, so their load with reservation
    // is their own load.
    design.Emcost_tabl.setCell(2, 20, "0");   // АМТС-4 - АМТС-5: 0
    design.Emcost_tabl.setCell(2, 21, "870"); // АМТС-4 - АМТС-6: 230 x 870 = 200100 -> 200
    design.Emcost_tabl.setCell(2, 22, "874"); // АМТС-4 - АМТС-7: 230 x 874 = 201020 -> 201
    run();
    struct Case
    {
        int i, j;
        const char *load;
        const char *links;
    };
    // A direct pair with load 0 gets "0" links, not "-". A load of exactly 200 still fits one
    // link, and 201 needs a second.
    const Case cases[] = {
        {6, 7, "0", "0"}, {6, 8, "200", "1"}, {6, 9, "201", "2"}, {1, 2, "1381", "7"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.load);
        EXPECT_EQ(results.Rezerv_tabl.cell(c.i, c.j), c.load);
        EXPECT_EQ(results.Zveno_tabl.cell(c.i, c.j), c.links);
        EXPECT_EQ(results.Zveno_tabl.cell(c.j, c.i), c.links);
    }
}

TEST_F(Structure, CoefficientFollowsTheStationTypes)
{
    run();
    ASSERT_EQ(load(3, 4), "-");
    // Velcom (GSM) and BelSEL (NMT-450) become directly connected; the pair list is listed anew.
    setPair(design.Sviaznost_tabl, 3, 4, "прямой");
    // The list is rebuilt before the channels are entered, because the new pair takes row 16,
    // after the 8 pairs of МнТС-1 and the 7 of АМТС-2, and the pairs after it move down.
    compute::RebuildEmcostPairs(design);
    ASSERT_EQ(design.Emcost_tabl.cell(0, 16), "Velcom");
    ASSERT_EQ(design.Emcost_tabl.cell(1, 16), "BelSEL");
    design.Emcost_tabl.setCell(2, 16, "7");
    // With 1000, 2000 and 3000 a load is 1, 2 or 3 times the channel count, so it tells which
    // coefficient was taken.
    coefficients.ResultKoef2_tabl.setCell(1, 1, "1000");
    coefficients.ResultKoef2_tabl.setCell(1, 2, "2000");
    coefficients.ResultKoef2_tabl.setCell(1, 3, "3000");
    run();
    EXPECT_EQ(load(1, 2), "959");  // МнТС and АМТС: fixed network
    EXPECT_EQ(load(1, 3), "618");  // with GSM, 309 channels
    EXPECT_EQ(load(2, 3), "1048"); // with GSM, 524 channels
    EXPECT_EQ(load(1, 4), "180");  // with NMT-450, 60 channels
    EXPECT_EQ(load(3, 4), "21");   // GSM with NMT-450 takes the NMT-450 coefficient
    EXPECT_EQ(load(4, 3), "21");
    // The pair had "-" from the first computation and now gets its link count.
    EXPECT_EQ(results.Zveno_tabl.cell(3, 4), "1");
    EXPECT_EQ(results.Zveno_tabl.cell(4, 3), "1");
}

TEST_F(Structure, ChannelRowsBeyondTheVisibleRowsAndTheSmallestMatch)
{
    // Hiding rows does not take their channel counts out of the search.
    design.Emcost_tabl.setRowCount(5);
    // A second row for МнТС-1 - АМТС-2 below the first one is not taken.
    design.Emcost_tabl.setCell(0, 26, "МнТС-1");
    design.Emcost_tabl.setCell(1, 26, "АМТС-2");
    // Were this row taken, the load would be 230 x 1 / 1000, which rounds to 0.
    design.Emcost_tabl.setCell(2, 26, "1");
    // Velcom - BelSEL made direct without listing the pairs anew; only row 81 = 9 x 9 is searched.
    setPair(design.Sviaznost_tabl, 3, 4, "прямой");
    design.Emcost_tabl.setCell(0, 81, "Velcom");
    design.Emcost_tabl.setCell(1, 81, "BelSEL");
    design.Emcost_tabl.setCell(2, 81, "10");
    run();
    EXPECT_EQ(load(1, 2), "221");
    EXPECT_EQ(load(2, 9), "107"); // row 15, beyond the visible 5
    EXPECT_EQ(load(3, 4), "4");   // 401 x 10
}

TEST_F(Structure, ImpossibleReservationGivesNoLoadButTheRoutesAreListed)
{
    // Velcom keeps a direct route to МнТС-1 only, so no station reaches both of them.
    setPair(design.Sviaznost_tabl, 2, 3, "МнТС-1");
    compute::RebuildEmcostPairs(design);
    // Marks the matrix as not set, so that the run fills it in and finds no transit station for
    // МнТС-1 - Velcom.
    for (int i = 1; i <= 9; ++i)
        for (int j = 1; j <= 9; ++j)
            if (i != j)
                design.Rez_tabl.setCell(i, j, "Не задано");
    run();
    ASSERT_EQ(design.Rez_tabl.cell(1, 3), "невозможно");
    for (const grid::TextGrid *g :
         {&results.Nagruz_tabl, &results.Rezerv_tabl, &results.Zveno_tabl}) {
        EXPECT_EQ(g->cell(1, 3), "-");
        EXPECT_EQ(g->cell(3, 1), "-");
    }
    EXPECT_EQ(route(3), " |Velcom| |-|1|Основной");
    EXPECT_EQ(route(4), " |Velcom|невозможно|-|2|Резервный");
    // Velcom's own group: its one direct destination.
    const Rows rows = results.Marshrut_tabl.visibleRows();
    // The group is found by its first row, since its position depends on the size of the groups
    // before it.
    const auto group = std::find(rows.begin(), rows.end(), "Velcom|МнТС-1| |-|1|Основной");
    ASSERT_NE(group, rows.end());
    EXPECT_EQ(*(group + 1), " |МнТС-1|невозможно|-|2|Резервный");
    EXPECT_EQ(*(group + 2), kBlankRow);
}

TEST_F(Structure, NoReserveRouteKeepsTheOwnLoadAndAddsNothing)
{
    setPair(design.Rez_tabl, 1, 3, "нет");
    run();
    EXPECT_EQ(load(1, 3), "121");
    EXPECT_EQ(results.Rezerv_tabl.cell(1, 3), "327"); // own 121 and 206 of АМТС-2 - Velcom
    // This is 1381 less the 121 that no longer goes round through АМТС-2. The other leg, АМТС-2 -
    // Velcom, falls from 327 to 206 in the same way.
    EXPECT_EQ(results.Rezerv_tabl.cell(1, 2), "1260");
    EXPECT_EQ(results.Rezerv_tabl.cell(2, 3), "206");
    EXPECT_EQ(results.Zveno_tabl.cell(1, 3), "2");
    EXPECT_EQ(route(4), " |Velcom|нет|1|2|Резервный");
}

TEST_F(Structure, LoadFollowsTheCellBelowTheDiagonalRoutesTheOriginsCell)
{
    design.Rez_tabl.setCell(3, 1, "нет"); // above the diagonal; [1, 3] keeps "АМТС-2"
    // Cell [1, 3], below the diagonal, decides the load of the pair. The routing table reads
    // [origin, destination] instead, so only the route from Velcom to МнТС-1 shows "нет".
    run();
    EXPECT_EQ(results.Rezerv_tabl.visibleRows(), kDefaultLoadsWithReservation);
    EXPECT_EQ(route(4), " |Velcom|АМТС-2|1|2|Резервный");
    EXPECT_EQ(route(36), " |МнТС-1|нет|1|2|Резервный");
}

TEST_F(Structure, RepeatedIndexTakesTheLowestStationAsTransit)
{
    // Row 9 now repeats the index of station 2. The transit АМТС-2 must still mean station 2;
    // taking station 9 would put the added loads on other legs.
    design.TipeStation_tabl.setCell(0, 9, "АМТС-2");
    run();
    EXPECT_EQ(results.Rezerv_tabl.visibleRows(), kDefaultLoadsWithReservation);
}

TEST_F(Structure, DefaultRoutingTable)
{
    run();
    const Rows rows = results.Marshrut_tabl.visibleRows();
    // The 25 direct pairs give 50 routes of two rows each; with 8 blank rows between the 9 groups
    // and the header that is 100 + 8 + 1 = 109.
    ASSERT_EQ(rows.size(), 109u);
    EXPECT_EQ(results.Marshrut_tabl.rowCount(), 109);
    EXPECT_EQ(rows[0], "Исходящий пункт|Пункт назначения|Транзитный ПС|"
                       "Количество звеньев сигнализации|Приоритет маршрута|Вид маршрута");
    EXPECT_EQ(rows[1], "МнТС-1|АМТС-2| |2|1|Основной");
    EXPECT_EQ(rows[2], " |АМТС-2|АМТС-3|2|2|Резервный");
    EXPECT_EQ(rows[3], " |Velcom| |1|1|Основной");
    EXPECT_EQ(rows[4], " |Velcom|АМТС-2|1|2|Резервный");
    EXPECT_EQ(rows[17], kBlankRow);
    EXPECT_EQ(rows[18], "АМТС-2|МнТС-1| |2|1|Основной");
    EXPECT_EQ(rows[19], " |МнТС-1|АМТС-3|2|2|Резервный");
    // Two groups of 16 rows, each with its blank row, come before row 35. Velcom has two
    // destinations, so its group ends at row 38.
    EXPECT_EQ(rows[35], "Velcom|МнТС-1| |1|1|Основной");
    EXPECT_EQ(rows[38], " |АМТС-2|МнТС-1|2|2|Резервный");
    EXPECT_EQ(rows[39], kBlankRow);
    EXPECT_EQ(rows[97], "АМТС-7|МнТС-1| |1|1|Основной");
    EXPECT_EQ(rows[108], " |АМТС-6|АМТС-2|1|2|Резервный");
    // The blank row after the last group lies outside the table.
    EXPECT_EQ(results.Marshrut_tabl.cell(0, 109), " ");
}

TEST_F(Structure, StationWithoutDirectRoutesIsAGroupOfOneRow)
{
    setPair(design.Sviaznost_tabl, 1, 4, "АМТС-2");
    setPair(design.Sviaznost_tabl, 2, 4, "МнТС-1");
    setPair(design.Rez_tabl, 1, 4, "не требуется");
    setPair(design.Rez_tabl, 2, 4, "не требуется");
    compute::RebuildEmcostPairs(design);
    run();
    const Rows rows = results.Marshrut_tabl.visibleRows();
    // Two direct pairs fewer take 8 rows from the default 109. The single BelSEL row stands where
    // the blank row of its group would be, so АМТС-3 follows without a gap.
    ASSERT_EQ(rows.size(), 101u);
    EXPECT_EQ(rows[35], kBlankRow);
    EXPECT_EQ(rows[36], "BelSEL| | | | | ");
    EXPECT_EQ(rows[37], "АМТС-3|МнТС-1| |1|1|Основной");
}

TEST_F(Structure, ShorterTableAfterALongerOneKeepsNothingOfIt)
{
    compute::Design mesh;
    makeFullMesh(mesh);
    compute::computeStructure(mesh, coefficients, LinkSource::WithReservation, results, warnings);
    // 20 stations with 19 destinations each give 760 rows, to which come 19 blank ones and the
    // header. The last group starts at 19 x 39 + 1 = 742.
    ASSERT_EQ(results.Marshrut_tabl.rowCount(), 780);
    EXPECT_EQ(results.Marshrut_tabl.cell(0, 742), "АМТС20");
    EXPECT_EQ(results.Marshrut_tabl.cell(2, 779), "АМТС18");

    run();
    // A run into empty results serves as the reference; text left over from the mesh would differ
    // from it.
    compute::StructureResults fresh;
    compute::computeStructure(design, coefficients, LinkSource::WithReservation, fresh, warnings);
    EXPECT_EQ(results.Marshrut_tabl.visibleRows(), fresh.Marshrut_tabl.visibleRows());
    EXPECT_EQ(results.Marshrut_tabl.visibleRows()[18], "АМТС-2|МнТС-1| |2|1|Основной");
    // The rows past the new end hold spaces down to row 780, the blank row after the last group of
    // the longer table.
    for (int r = 109; r <= 780; ++r)
        for (int c = 0; c < 6; ++c)
            ASSERT_EQ(results.Marshrut_tabl.cell(c, r), " ") << "[" << c << ", " << r << "]";
    // The matrices shrink back to nine stations and show nothing of the twentieth.
    EXPECT_EQ(results.Zveno_tabl.visibleRows(), kDefaultLinksWithReservation);
}

TEST_F(Structure, SecondComputationWithoutChangeGivesTheSameTables)
{
    run();
    // A copy, because the second run overwrites results.
    const compute::StructureResults first = results;
    run();
    EXPECT_TRUE(warnings.texts.empty());
    EXPECT_EQ(results.Nagruz_tabl.visibleRows(), first.Nagruz_tabl.visibleRows());
    EXPECT_EQ(results.Rezerv_tabl.visibleRows(), first.Rezerv_tabl.visibleRows());
    EXPECT_EQ(results.Zveno_tabl.visibleRows(), first.Zveno_tabl.visibleRows());
    EXPECT_EQ(results.Marshrut_tabl.visibleRows(), first.Marshrut_tabl.visibleRows());
    // The sums start again from each pair's own load; added onto the earlier table, 1381 would
    // have grown.
    EXPECT_EQ(results.Rezerv_tabl.visibleRows(), kDefaultLoadsWithReservation);
}

} // namespace
