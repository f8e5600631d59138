/*
 * Runs the optimisation on the built-in nine-station design and checks the resulting tables, once
 * for loads with reservation and once without. One shared network is built on first use from the
 * coefficient and structure computations, and each run then fills its own result tables. The order
 * of moves comes from the shared test helper, the final cells from the optimisation itself. The
 * last two tests cover a repeated press into used tables and a press that fails part-way.
 */
#include "compute/coefficients.h"
#include "compute/optimisation.h"
#include "compute/structure.h"
#include "compute/warnings.h"
#include "grid/numtext.h"
#include "tests/support/optimisationmoves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using compute::Criterion;
using compute::LinkSource;
using Rows = std::vector<std::string>;

// The built-in nine-station design after the coefficient and structure computations.
struct DefaultNetwork
{
    DefaultNetwork()
    {
        compute::CoefficientResults coefficients;
        compute::findCoefficients(design, coefficients);
        compute::RecordedWarnings warnings;
        compute::computeStructure(design, coefficients, LinkSource::WithReservation, structure,
                                  warnings);
    }

    compute::OptimisationResults run(LinkSource source) const
    {
        compute::OptimisationResults results;
        compute::optimise(design, structure, source, Criterion::Load, results);
        return results;
    }

    compute::Design design;
    compute::StructureResults structure;
};

// The relations the load criterion moves, in order, as "p-q>transit index".
Rows movesInOrder(const DefaultNetwork &net, LinkSource source)
{
    // The leading :: is needed: the function's own name hides the global helper, which takes four
    // arguments.
    return ::movesInOrder(net.design, net.structure, source, Criterion::Load);
}

// Built on the first call and shared by the tests as const, so a test that changes the design has
// to work on a copy.
const DefaultNetwork &defaultNetwork()
{
    static const DefaultNetwork net;
    return net;
}

TEST(OptimiseDefault, WithReservationSixRelationsMoveAndTwoFourStops)
{
    const DefaultNetwork &net = defaultNetwork();
    EXPECT_EQ(
        movesInOrder(net, LinkSource::WithReservation),
        (Rows{"8-9>АМТС-4", "6-7>АМТС-7", "7-8>АМТС-3", "5-6>АМТС-6", "5-9>АМТС-5", "1-8>АМТС-4"}));

    const auto r = net.run(LinkSource::WithReservation);
    EXPECT_EQ(r.OpNagruz_tabl.cell(1, 6), "245");
    EXPECT_EQ(r.OpNagruz_tabl.cell(6, 1), "245");
    // One link is counted per 200 of load, rounded up: 245 needs 2, and 1381 below needs 7.
    EXPECT_EQ(r.OpZveno_tabl.cell(1, 6), "2");
    EXPECT_EQ(r.OpSviaz_tabl.cell(1, 6), "прямой(изм.)");
    EXPECT_EQ(r.OpSviaz_tabl.cell(1, 8), "АМТС-4");
    EXPECT_EQ(r.OpSviaz_tabl.cell(8, 1), "АМТС-4");
    EXPECT_EQ(r.OpRez_tabl.cell(1, 8), "не требуется");
    EXPECT_EQ(r.OpNagruz_tabl.cell(1, 8), "-");
    // A moved relation has no load of its own left, so it gets no link count either.
    EXPECT_EQ(r.OpZveno_tabl.cell(1, 8), "-");
    // The relation 2-4 (84) stays: its leg 1-4 equals it and 2-1 (1381) is far above 600.
    EXPECT_EQ(r.OpSviaz_tabl.cell(2, 4), "прямой");
    EXPECT_EQ(r.OpNagruz_tabl.cell(2, 4), "84");
    EXPECT_EQ(r.OpNagruz_tabl.cell(1, 4), "84");
    EXPECT_EQ(r.OpNagruz_tabl.cell(1, 2), "1381");
    EXPECT_EQ(r.OpZveno_tabl.cell(1, 2), "7");
    // Nine stations plus the header column.
    EXPECT_EQ(r.OpNagruz_tabl.colCount(), 10);
    EXPECT_EQ(r.OpZveno_tabl.rowCount(), 10);
}

TEST(OptimiseDefault, WithoutReservationTenRelationsMoveAndTwoFiveStops)
{
    const DefaultNetwork &net = defaultNetwork();
    const Rows moves = movesInOrder(net, LinkSource::WithoutReservation);
    // A fatal assertion, because front() on an empty list is undefined.
    ASSERT_EQ(moves.size(), 10u);
    EXPECT_EQ(moves.front(), "1-4>АМТС-2");

    const auto r = net.run(LinkSource::WithoutReservation);
    EXPECT_EQ(r.OpSviaz_tabl.cell(2, 5), "прямой");
    EXPECT_EQ(r.OpNagruz_tabl.cell(2, 5), "114");
    EXPECT_EQ(r.OpNagruz_tabl.cell(1, 4), "-");
    EXPECT_EQ(r.OpSviaz_tabl.cell(1, 4), "АМТС-2");
    // 2-5 is the lightest relation that could still be removed.
    for (int i = 1; i <= 9; ++i)
        for (int j = i + 1; j <= 9; ++j) {
            const std::string &load = r.OpNagruz_tabl.cell(i, j);
            // A moved relation holds "-", which std::stoi would throw on. A marked relation
            // carries a removed one and has to stay, so it may be lighter than 114.
            if (load != "-" && r.OpSviaz_tabl.cell(i, j) != "прямой(изм.)") {
                EXPECT_GE(std::stoi(load), 114) << i << "-" << j;
            }
        }
}

TEST(OptimiseDefault, PressingAgainGivesTheSameResults)
{
    const DefaultNetwork &net = defaultNetwork();
    const auto first = net.run(LinkSource::WithReservation);
    // Filled from the other source first, whose ten moves leave different cells, so anything not
    // overwritten by the second run would show.
    compute::OptimisationResults again = net.run(LinkSource::WithoutReservation);
    compute::optimise(net.design, net.structure, LinkSource::WithReservation, Criterion::Load,
                      again);
    EXPECT_EQ(again.OpSviaz_tabl.visibleRows(), first.OpSviaz_tabl.visibleRows());
    EXPECT_EQ(again.OpRez_tabl.visibleRows(), first.OpRez_tabl.visibleRows());
    EXPECT_EQ(again.OpNagruz_tabl.visibleRows(), first.OpNagruz_tabl.visibleRows());
    EXPECT_EQ(again.OpZveno_tabl.visibleRows(), first.OpZveno_tabl.visibleRows());
}

// The load tables belong to nine stations; with ten the first empty load cell, [1, 10], stops
// the press after the copies were written.
TEST(OptimiseDefault, AGrownStationCountStopsAtTheFirstEmptyLoadCell)
{
    DefaultNetwork net = defaultNetwork();
    net.design.fields.Ntipestation = "10";
    compute::OptimisationResults r;
    try {
        compute::optimise(net.design, net.structure, LinkSource::WithReservation, Criterion::Load,
                          r);
        // Records the failure without leaving the test, so the cell checks below still run.
        ADD_FAILURE() << "no failure";
    } catch (const grid::Error &e) {
        EXPECT_STREQ(e.what(), "'' is not a valid integer value");
    }
    EXPECT_EQ(r.OpNagruz_tabl.colCount(), 11);
    EXPECT_EQ(r.OpNagruz_tabl.cell(1, 2), "1381");
    // With nine stations 8-9 is the first relation to move; still direct here, it shows the press
    // stopped before any move.
    EXPECT_EQ(r.OpSviaz_tabl.cell(8, 9), "прямой");
    // Link counts are written after the moves, so this cell was not reached.
    EXPECT_EQ(r.OpZveno_tabl.cell(1, 2), "");
}

} // namespace
