/*
 * Tests the two checks that mend a Design in place and record warnings: checkConnectivity, which
 * also rebuilds the pair list from the station matrix, and checkReservation, which judges the
 * reserve transits against the direct links. The two Cases tests edit a default Design, run one
 * check and compare the visible rows with a second default Design carrying just the expected
 * edits, so a stray change elsewhere in that table fails too. Stations are numbered by row, which
 * differs from the digit in the index: station 5 is АМТС-3 and station 9 is АМТС-7.
 */
#include "compute/design.h"
#include "compute/network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;
using Texts = std::vector<std::string>;

// Column comes before row, so {2, 5} lies below the diagonal and {5, 2} is its mirror above it.
// This decides which text wins when a matrix is made symmetric.
struct Cell
{
    int col;
    int row;
    std::string text;
};

void write(grid::TextGrid &g, const std::vector<Cell> &cells)
{
    for (const Cell &c : cells)
        g.setCell(c.col, c.row, c.text);
}

// These texts are compared character for character with the recorded warnings, so the spelling
// must follow the messages exactly.
const std::string kTransitIndex = "Необходимо ввести существующий индекс транзитного узла";
const std::string kConnectivitySymmetry =
    "Матрица связности будет приведена к симметричной автоматичесски";
const std::string kSelfLink = "Не допускается связь узла с самим собой";
const std::string kWrongTransit = "Неверно указан транзитный узел";
const std::string kReservationSymmetry =
    "Матрица резервирования будет приведена к симметричной автоматичесски";

TEST(ConnectivityCheck, DefaultDataPassesUnchanged)
{
    compute::Design d;
    const compute::Design before;
    compute::RecordedWarnings warnings;
    compute::checkConnectivity(d, warnings);
    EXPECT_TRUE(warnings.texts.empty());
    EXPECT_EQ(d.Sviaznost_tabl.visibleRows(), before.Sviaznost_tabl.visibleRows());
    EXPECT_EQ(d.Emcost_tabl.visibleRows(), before.Emcost_tabl.visibleRows());
}

// Each case edits the default connectivity matrix; every cell not named in `after` keeps its
// default text.
TEST(ConnectivityCheck, Cases)
{
    struct Case
    {
        const char *name;
        std::vector<Cell> typed;
        std::vector<Cell> after;
        Texts warnings;
        // 26 is the 25 direct pairs of the default matrix plus the header; 25 means that one pair
        // has left the list.
        int pairRows; // row count of the pair list, header included
    };
    // An unacceptable text off the diagonal becomes ?прямой?, which still counts as direct, so the
    // pair stays listed and a plain прямой opposite it does not start the symmetry. A plain direct
    // cell facing a transit does start it, and then the whole matrix is copied from below the
    // diagonal upwards. A ?прямой? facing a transit does not start that pass, but is copied along
    // when another pair does, as the two marked cases show.
    const Case cases[] = {
        {"capital first letter", {{2, 5, "Прямой"}}, {{2, 5, "?прямой?"}}, {kTransitIndex}, 26},
        {"trailing blank", {{5, 2, "прямой "}}, {{5, 2, "?прямой?"}}, {kTransitIndex}, 26},
        {"нет", {{3, 1, "нет"}}, {{3, 1, "?прямой?"}}, {kTransitIndex}, 26},
        {"index of a station above the count",
         {{2, 5, "АМТС10"}, {5, 2, "АМТС10"}},
         {{2, 5, "?прямой?"}, {5, 2, "?прямой?"}},
         {kTransitIndex},
         26},
        {"unacceptable below, direct above",
         {{2, 5, "xx"}},
         {{2, 5, "?прямой?"}},
         {kTransitIndex},
         26},
        {"symmetric transit",
         {{2, 5, "АМТС-3"}, {5, 2, "АМТС-3"}},
         {{2, 5, "АМТС-3"}, {5, 2, "АМТС-3"}},
         {},
         25},
        {"direct on the diagonal", {{4, 4, "прямой"}}, {}, {kSelfLink}, 26},
        {"station index on the diagonal", {{3, 3, "АМТС-2"}}, {}, {kSelfLink}, 26},
        {"unacceptable text on the diagonal", {{3, 3, "нет"}}, {}, {kTransitIndex, kSelfLink}, 26},
        {"direct below, transit above", {{5, 2, "АМТС-3"}}, {}, {kConnectivitySymmetry}, 26},
        {"transit below, direct above",
         {{2, 5, "АМТС-3"}},
         {{2, 5, "АМТС-3"}, {5, 2, "АМТС-3"}},
         {kConnectivitySymmetry},
         25},
        {"marked against a transit",
         {{2, 5, "?прямой?"}, {5, 2, "АМТС-3"}},
         {{2, 5, "?прямой?"}, {5, 2, "АМТС-3"}},
         {},
         25},
        {"marked pair mended when another pair starts the symmetry",
         {{2, 5, "?прямой?"}, {5, 2, "АМТС-3"}, {8, 7, "АМТС-2"}},
         {{2, 5, "?прямой?"}, {5, 2, "?прямой?"}},
         {kConnectivitySymmetry},
         26},
        {"all three warnings",
         {{2, 5, "нет"}, {8, 7, "АМТС-2"}, {1, 1, "прямой"}},
         {{2, 5, "?прямой?"}, {5, 2, "?прямой?"}},
         {kTransitIndex, kConnectivitySymmetry, kSelfLink},
         26},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        compute::Design d;
        write(d.Sviaznost_tabl, c.typed);
        compute::RecordedWarnings warnings;
        compute::checkConnectivity(d, warnings);

        compute::Design expected;
        // Typed cells that must survive are repeated in after, because expected starts from the
        // defaults. An empty after means that the check brings the matrix back to its defaults.
        write(expected.Sviaznost_tabl, c.after);
        EXPECT_EQ(d.Sviaznost_tabl.visibleRows(), expected.Sviaznost_tabl.visibleRows());
        // Comparing the lists also fixes the order: bad index text first, then symmetry, then the
        // diagonal.
        EXPECT_EQ(warnings.texts, c.warnings);
        EXPECT_EQ(d.Emcost_tabl.rowCount(), c.pairRows);
    }
}

TEST(ConnectivityCheck, TransitPairLeavesThePairListAndCountsStayInTheirRows)
{
    // Turning pair 2-5 into a transit takes its row 11 out of the list and moves later pairs up,
    // while the counts stay. So 495, which stood beside АМТС-2 and АМТС-3, now stands beside
    // АМТС-2 and АМТС-4, and the last pair shows 155 instead of 120.
    compute::Design d;
    write(d.Sviaznost_tabl, {{2, 5, "АМТС-3"}, {5, 2, "АМТС-3"}});
    compute::RecordedWarnings warnings;
    compute::checkConnectivity(d, warnings);
    const Rows e = d.Emcost_tabl.visibleRows();
    ASSERT_EQ(e.size(), 25u);
    EXPECT_EQ(e[10], "АМТС-2|BelSEL|150");
    EXPECT_EQ(e[11], "АМТС-2|АМТС-4|495");
    EXPECT_EQ(e[24], "АМТС-6|АМТС-7|155");
    // Row 25 keeps the pair of the earlier listing, hidden below the visible rows.
    EXPECT_EQ(d.Emcost_tabl.cell(0, 25), "АМТС-6");
    EXPECT_EQ(d.Emcost_tabl.cell(2, 25), "120");
}

// With the direct cell below the diagonal and a transit above it, the matrix holds 49 direct
// cells before the symmetry and 50 after; the pair list must show all 25 pairs.
TEST(ConnectivityCheck, PairListFollowsTheMendedMatrix)
{
    struct Case
    {
        const char *name;
        std::vector<Cell> typed;
    };
    // Neither case may change the list: the first pair is direct again once the lower cell is
    // copied up, and direct texts on the diagonal join no two stations, so they add no row.
    const Case cases[] = {
        {"asymmetric pair", {{5, 2, "АМТС-3"}}},
        {"two direct diagonal cells", {{4, 4, "прямой"}, {6, 6, "?прямой?"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        compute::Design d;
        write(d.Sviaznost_tabl, c.typed);
        compute::RecordedWarnings warnings;
        compute::checkConnectivity(d, warnings);
        EXPECT_EQ(d.Emcost_tabl.visibleRows(), compute::Design().Emcost_tabl.visibleRows());
    }
}

TEST(Symmetry, CellsBelowTheDiagonalWin)
{
    grid::TextGrid g(4, 4);
    write(g, {{1, 2, "a"},
              {2, 1, "b"},
              {1, 3, "c"},
              {3, 1, "d"},
              {2, 3, "e"},
              {3, 2, "f"},
              {2, 2, "x"},
              {3, 4, "below"},
              {4, 3, "above"}});
    // The count of 3 bounds the pass. The cells with index 4 are stored outside the visible 4 by 4
    // size, and "above" must not be overwritten by "below".
    compute::symmetrizeByLowerTriangle(g, 3);
    EXPECT_EQ(g.visibleRows(), (Rows{"|||", "||a|c", "|a|x|e", "|c|e|"}));
    EXPECT_EQ(g.cell(4, 3), "above");
}

TEST(ReservationCheck, DefaultDataPassesUnchanged)
{
    compute::Design d;
    const compute::Design before;
    compute::RecordedWarnings warnings;
    // Valid entries are kept, not searched again: pair 1-2 has АМТС-3 by default, though a fresh
    // fill would choose АМТС-7.
    compute::checkReservation(d, warnings);
    EXPECT_TRUE(warnings.texts.empty());
    EXPECT_EQ(d.Rez_tabl.visibleRows(), before.Rez_tabl.visibleRows());
}

// The reservation matrix filled from scratch over the default connectivity matrix.
const Rows kFilledDefault = {
    "|МнТС-1|АМТС-2|Velcom|BelSEL|АМТС-3|АМТС-4|АМТС-5|АМТС-6|АМТС-7",
    "МнТС-1|-|АМТС-7|АМТС-2|АМТС-2|АМТС-7|АМТС-7|АМТС-7|АМТС-7|АМТС-6",
    "АМТС-2|АМТС-7|-|МнТС-1|МнТС-1|АМТС-7|АМТС-7|АМТС-7|АМТС-7|АМТС-6",
    "Velcom|АМТС-2|МнТС-1|-|не требуется|не требуется|не требуется|не требуется|не требуется|"
    "не требуется",
    "BelSEL|АМТС-2|МнТС-1|не требуется|-|не требуется|не требуется|не требуется|не требуется|"
    "не требуется",
    "АМТС-3|АМТС-7|АМТС-7|не требуется|не требуется|-|АМТС-7|АМТС-7|АМТС-7|АМТС-6",
    "АМТС-4|АМТС-7|АМТС-7|не требуется|не требуется|АМТС-7|-|АМТС-7|АМТС-7|АМТС-6",
    "АМТС-5|АМТС-7|АМТС-7|не требуется|не требуется|АМТС-7|АМТС-7|-|АМТС-7|АМТС-6",
    "АМТС-6|АМТС-7|АМТС-7|не требуется|не требуется|АМТС-7|АМТС-7|АМТС-7|-|АМТС-5",
    "АМТС-7|АМТС-6|АМТС-6|не требуется|не требуется|АМТС-6|АМТС-6|АМТС-6|АМТС-5|-",
};

// The fill gives a direct pair the highest-numbered other station that is direct to both ends:
// pair 1-5 gets station 9, pair 1-9 gets station 8 and pair 8-9 gets station 7. Pair 1-3 gets
// station 2, as no later station is direct to station 3. Pairs that are not direct get не
// требуется.
TEST(ReservationCheck, NotSetStateIsFilledSilently)
{
    struct Case
    {
        const char *name;
        std::vector<Cell> connectivity;
        std::vector<Cell> reservation; // typed after the whole matrix became "Не задано"
        Texts warnings;
    };
    const Case cases[] = {
        {"whole matrix", {}, {}, {}},
        {"wrong diagonal", {}, {{4, 4, "АМТС-2"}}, {}},
        {"wrong transit left over", {}, {{5, 1, "Velcom"}}, {}},
        // [5, 2] is not direct, so its cell gets "не требуется" until the symmetry copies
        // [2, 5] over it.
        {"asymmetric connectivity", {{5, 2, "АМТС-3"}}, {}, {kReservationSymmetry}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        compute::Design d;
        write(d.Sviaznost_tabl, c.connectivity);
        compute::markReservationNotSet(d);
        // Written after the marking, which would overwrite an off-diagonal entry. The cells that
        // still read Не задано are enough to have wrong entries replaced without a warning.
        write(d.Rez_tabl, c.reservation);
        compute::RecordedWarnings warnings;
        compute::checkReservation(d, warnings);
        EXPECT_EQ(d.Rez_tabl.visibleRows(), kFilledDefault);
        EXPECT_EQ(warnings.texts, c.warnings);
        EXPECT_FALSE(compute::reservationNotSet(d));
    }
}

// Each case edits the default data; every reservation cell not named in `after` keeps its
// default text.
TEST(ReservationCheck, Cases)
{
    struct Case
    {
        const char *name;
        std::vector<Cell> stations; // TipeStation_tabl
        std::vector<Cell> connectivity;
        std::vector<Cell> reservation;
        std::vector<Cell> after;
        Texts warnings;
    };
    // An entry on a direct pair is kept when it is нет or names a station, other than the two
    // ends, that is direct to both. Pair 5-6 rejects Velcom, station 3, because 3 and 5 are joined
    // through АМТС-2. The text невозможно is a result of the search and is not accepted as input,
    // so the search runs again with a warning. A dash off the connectivity diagonal still counts
    // as direct here.
    const Case cases[] = {
        {"one of the pair's own stations",
         {},
         {},
         {{1, 5, "АМТС-3"}, {5, 1, "АМТС-3"}},
         {{1, 5, "АМТС-7"}, {5, 1, "АМТС-7"}},
         {kWrongTransit}},
        {"a transit without a direct route to one end",
         {},
         {},
         {{5, 6, "Velcom"}, {6, 5, "Velcom"}},
         {{5, 6, "АМТС-7"}, {6, 5, "АМТС-7"}},
         {kWrongTransit}},
        {"невозможно is searched again",
         {},
         {},
         {{7, 8, "невозможно"}, {8, 7, "невозможно"}},
         {{7, 8, "АМТС-7"}, {8, 7, "АМТС-7"}},
         {kWrongTransit}},
        {"нет kept on a direct pair",
         {},
         {},
         {{1, 5, "нет"}, {5, 1, "нет"}},
         {{1, 5, "нет"}, {5, 1, "нет"}},
         {}},
        {"нет on a transit pair", {}, {}, {{3, 5, "нет"}, {5, 3, "нет"}}, {}, {}},
        {"transit typed on the diagonal", {}, {}, {{4, 4, "АМТС-2"}}, {}, {kSelfLink}},
        {"connectivity diagonal not accepted", {}, {{4, 4, "АМТС-2"}}, {}, {}, {kSelfLink}},
        {"pair 5-6 with two valid transits",
         {},
         {},
         {{6, 5, "МнТС-1"}},
         {},
         {kReservationSymmetry}},
        {"off-diagonal - in the connectivity matrix",
         {},
         {{5, 6, "-"}, {6, 5, "-"}},
         {{5, 6, "не требуется"}, {6, 5, "не требуется"}},
         {{5, 6, "АМТС-7"}, {6, 5, "АМТС-7"}},
         {kWrongTransit}},
        // Station 3 then reaches only station 1 directly.
        {"no station qualifies",
         {},
         {{2, 3, "МнТС-1"}, {3, 2, "МнТС-1"}},
         {},
         {{1, 3, "невозможно"},
          {3, 1, "невозможно"},
          {2, 3, "не требуется"},
          {3, 2, "не требуется"}},
         {}},
        // Station 4 shares station 9's index; station 9 is the one that counts.
        {"repeated index, the highest station is judged",
         {{0, 4, "АМТС-7"}},
         {},
         {{5, 6, "АМТС-7"}, {6, 5, "АМТС-7"}},
         {{5, 6, "АМТС-7"}, {6, 5, "АМТС-7"}},
         {}},
        {"all three warnings",
         {},
         {},
         {{4, 4, "x"}, {1, 5, "АМТС-3"}, {5, 1, "АМТС-3"}, {6, 5, "МнТС-1"}},
         {{1, 5, "АМТС-7"}, {5, 1, "АМТС-7"}},
         {kSelfLink, kWrongTransit, kReservationSymmetry}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        compute::Design d;
        write(d.TipeStation_tabl, c.stations);
        write(d.Sviaznost_tabl, c.connectivity);
        write(d.Rez_tabl, c.reservation);
        compute::RecordedWarnings warnings;
        compute::checkReservation(d, warnings);

        compute::Design expected;
        // Only the reservation matrix is compared, so the edits to stations and connectivity are
        // not repeated in expected.
        write(expected.Rez_tabl, c.after);
        EXPECT_EQ(d.Rez_tabl.visibleRows(), expected.Rez_tabl.visibleRows());
        // The order differs from the connectivity check: the self-link warning comes first, then
        // the wrong transit, then the symmetry.
        EXPECT_EQ(warnings.texts, c.warnings);
    }
}

} // namespace
