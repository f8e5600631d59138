/*
 * Checks how a whole Design is copied, restored and compared. takeSnapshot copies a design,
 * restoreSnapshot writes the copy back into a living one, and sameDesign compares two designs in
 * full. sameInputs compares less: what a given computation depends on, including the inputs of the
 * computations before it. The comparison tests are tables of single edits, each applied to a
 * default design and compared with an untouched one.
 */
#include "compute/design.h"
#include "compute/snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using compute::Design;

// Counts the calls a grid makes to its observer, so that a test can tell one notice about the size
// from a notice for each cell.
struct CountingObserver : grid::TextGrid::Observer
{
    void cellChanged(int, int) override { ++cells; }
    void sizeChanged() override { ++sizes; }
    int cells = 0;
    int sizes = 0;
};

// The edits reach visible and hidden cells, cells past the store, sizes, fields, check boxes and
// enabled states, so a part left out of the restore fails on a line of its own.
TEST(SnapshotTest, RestoringPutsBackEveryPartOfTheDesignAsItWasTaken)
{
    Design design;
    design.Sviaznost_tabl.setCell(15, 17, "АМТС-3"); // beyond the visible size
    const compute::DesignSnapshot snapshot = compute::takeSnapshot(design);

    design.Sviaznost_tabl.setCell(15, 17, "прямой");
    design.Emcost_tabl.setCell(2, 399, "7");
    design.Emcost_tabl.setCell(2, 1000, "far beyond the store");
    design.TipeStation_tabl.setRowCount(13);
    design.fields.Ntipestation = "12";
    design.checkBoxes.CheckBox6 = false;
    design.enabled.GroupBox2 = false;
    design.Km_tabl.clearCells();
    EXPECT_EQ(snapshot->Sviaznost_tabl.cell(15, 17), "АМТС-3"); // the snapshot does not follow

    // Attached after the edits above, so the counts start with the restore.
    CountingObserver observer;
    design.Sviaznost_tabl.setObserver(&observer);
    compute::restoreSnapshot(snapshot, design);
    EXPECT_EQ(design.Sviaznost_tabl.cell(15, 17), "АМТС-3");
    EXPECT_EQ(design.Emcost_tabl.cell(2, 399), "0");
    // The cell written far out reads as empty again, as one never written does.
    EXPECT_EQ(design.Emcost_tabl.cell(2, 1000), "");
    // 10 rows here and 9 stations below are the defaults that the edits to 13 and 12 replaced.
    EXPECT_EQ(design.TipeStation_tabl.rowCount(), 10);
    EXPECT_EQ(design.fields.Ntipestation, "9");
    EXPECT_TRUE(design.checkBoxes.CheckBox6);
    EXPECT_TRUE(design.enabled.GroupBox2);
    EXPECT_EQ(design.Km_tabl.cell(1, 2), "0");
    EXPECT_TRUE(compute::sameDesign(design, *snapshot));
    EXPECT_EQ(observer.sizes, 1); // the view of the matrix is told once, and stays attached
    design.Sviaznost_tabl.setCell(1, 2, "АМТС-3");
    // The one call comes from the edit just above, so the restore itself made no cellChanged
    // calls.
    EXPECT_EQ(observer.cells, 1);
    // The observer is declared after the design and so is destroyed first; without this the grid
    // would be left holding a dangling pointer.
    design.Sviaznost_tabl.setObserver(nullptr);
}

// Equality goes by what can be read from a design, not by how much is stored: an empty text
// written at [30, 40] leaves the designs equal, while "-" at the same place makes them differ.
// Cells outside the visible size count too, and so do the forecast's inputs.
TEST(SnapshotTest, SameDesignSeesEveryKindOfChangeAndOnlyThose)
{
    const struct
    {
        const char *what;
        std::function<void(Design &)> change;
        bool same;
    } cases[] = {
        {"nothing", [](Design &) {}, true},
        {"a cell rewritten with its own text", [](Design &d) { d.ISHOD_tabl.setCell(1, 1, "51"); },
         true},
        {"an empty cell written far beyond the store",
         [](Design &d) { d.Rez_tabl.setCell(30, 40, ""); }, true},
        {"a cell", [](Design &d) { d.ISHOD_tabl.setCell(1, 1, "52"); }, false},
        {"a header cell", [](Design &d) { d.Sviaznost_tabl.setCell(0, 0, "x"); }, false},
        {"a hidden cell", [](Design &d) { d.TipeStation_tabl.setCell(1, 20, "Гомель-2"); }, false},
        {"a cell written beyond the store", [](Design &d) { d.Rez_tabl.setCell(30, 40, "-"); },
         false},
        {"a distance", [](Design &d) { d.Km_tabl.setCell(2, 1, "5"); }, false},
        {"the column count", [](Design &d) { d.Rez_tabl.setColCount(11); }, false},
        {"the row count", [](Design &d) { d.Emcost_tabl.setRowCount(25); }, false},
        {"a field", [](Design &d) { d.fields.Max = "61"; }, false},
        {"the first field", [](Design &d) { d.fields.Lenght_MTP = "11"; }, false},
        {"a check box", [](Design &d) { d.checkBoxes.CheckBox9 = false; }, false},
        {"an enabled state", [](Design &d) { d.enabled.Wuser = true; }, false},
        {"the cells cleared", [](Design &d) { d.Lenght_ISUP.clearCells(); }, false},
        {"a growth rate", [](Design &d) { d.forecast.growthNmt = -1; }, false},
        {"the planning period", [](Design &d) { d.forecast.years = 6; }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // New designs for each case keep one edit from leaking into the next.
        const Design before;
        Design after;
        c.change(after);
        EXPECT_EQ(compute::sameDesign(before, after), c.same);
        // Both orders are tried, because a cell beyond the store may exist in one design only, and
        // a comparison led by the other could miss it.
        EXPECT_EQ(compute::sameDesign(after, before), c.same);
    }
}

// The computations form a chain, so once a flag is false the later ones are false too. A new
// duration changes all three; a channel count leaves the coefficients valid but not the structure
// or the optimisation; Min changes the optimisation alone. A field that none of them reads leaves
// all three flags true.
TEST(SnapshotTest, EachComputationSeesTheChangesOfItsOwnInputsAndOfThoseBeforeIt)
{
    using compute::Computation;
    const struct
    {
        const char *what;
        // An edit must differ from the default data wherever a false flag is expected, or the
        // inputs stay the same and the case fails.
        std::function<void(Design &)> change;
        bool coefficients, structure, optimisation; // still the same inputs
    } cases[] = {
        {"an ISUP length", [](Design &d) { d.Lenght_ISUP.setCell(1, 1, "25"); }, false, false,
         false},
        {"an outcome share", [](Design &d) { d.ISHOD_tabl.setCell(3, 3, "8"); }, false, false,
         false},
        {"a duration", [](Design &d) { d.DLIT_tabl.setCell(1, 2, "45"); }, false, false, false},
        {"Kisp", [](Design &d) { d.fields.Kisp = "87"; }, false, false, false},
        {"Wisdn", [](Design &d) { d.fields.Wisdn = "7"; }, false, false, false},
        {"Wuser", [](Design &d) { d.fields.Wuser = "1"; }, false, false, false},
        {"Wrouming", [](Design &d) { d.fields.Wrouming = "1"; }, false, false, false},
        {"Wccl", [](Design &d) { d.fields.Wccl = "2"; }, false, false, false},
        {"bit stuffing", [](Design &d) { d.checkBoxes.CheckBox1 = false; }, false, false, false},
        {"the reserve factor", [](Design &d) { d.checkBoxes.CheckBox4 = false; }, false, false,
         false},
        {"the station count", [](Design &d) { d.fields.Ntipestation = "8"; }, true, false, false},
        {"a station type", [](Design &d) { d.TipeStation_tabl.setCell(2, 3, "АМТС"); }, true, false,
         false},
        {"a connectivity cell", [](Design &d) { d.Sviaznost_tabl.setCell(1, 2, "АМТС-3"); }, true,
         false, false},
        {"a channel count", [](Design &d) { d.Emcost_tabl.setCell(2, 1, "960"); }, true, false,
         false},
        {"a reservation cell", [](Design &d) { d.Rez_tabl.setCell(2, 1, "нет"); }, true, false,
         false},
        {"Min", [](Design &d) { d.fields.Min = "11"; }, true, true, false},
        {"Max", [](Design &d) { d.fields.Max = "59"; }, true, true, false},
        {"a distance", [](Design &d) { d.Km_tabl.setCell(1, 2, "300"); }, true, true, false},
        {"a field nothing reads", [](Design &d) { d.fields.Lenght_MTP = "11"; }, true, true, true},
        {"a check box the coefficients do not read",
         [](Design &d) { d.checkBoxes.CheckBox2 = true; }, true, true, true},
        {"a station name", [](Design &d) { d.TipeStation_tabl.setCell(1, 1, "Минск"); }, true,
         false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Design before;
        Design after;
        c.change(after);
        EXPECT_EQ(compute::sameInputs(Computation::Coefficients, before, after), c.coefficients);
        EXPECT_EQ(compute::sameInputs(Computation::Structure, before, after), c.structure);
        EXPECT_EQ(compute::sameInputs(Computation::Optimisation, before, after), c.optimisation);
    }
}

// The forecast branches off after the structure and does not depend on the optimisation. Min and
// the distances therefore leave it current while the optimisation goes stale, and the growth rates
// and the planning period do the reverse. A channel count is an input of the structure and changes
// both.
TEST(SnapshotTest, TheForecastSeesTheStructuresInputsAndItsOwn)
{
    using compute::Computation;
    const struct
    {
        const char *what;
        std::function<void(Design &)> change;
        bool structure, optimisation, forecast; // still the same inputs
    } cases[] = {
        {"a duration", [](Design &d) { d.DLIT_tabl.setCell(1, 2, "45"); }, false, false, false},
        {"a channel count", [](Design &d) { d.Emcost_tabl.setCell(2, 1, "960"); }, false, false,
         false},
        {"Min", [](Design &d) { d.fields.Min = "11"; }, true, false, true},
        {"a distance", [](Design &d) { d.Km_tabl.setCell(1, 2, "300"); }, true, false, true},
        {"the fixed network's growth", [](Design &d) { d.forecast.growthFixed = 50; }, true, true,
         false},
        {"the growth of GSM", [](Design &d) { d.forecast.growthGsm = -500; }, true, true, false},
        {"the growth of NMT-450", [](Design &d) { d.forecast.growthNmt = 1; }, true, true, false},
        {"the planning period", [](Design &d) { d.forecast.years = 1; }, true, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Design before;
        Design after;
        c.change(after);
        EXPECT_EQ(compute::sameInputs(Computation::Structure, before, after), c.structure);
        EXPECT_EQ(compute::sameInputs(Computation::Optimisation, before, after), c.optimisation);
        EXPECT_EQ(compute::sameInputs(Computation::Forecast, before, after), c.forecast);
        // The three computations and the picture read none of the forecast's inputs.
        EXPECT_EQ(compute::sameInputs(before, after), c.optimisation);
    }
}

} // namespace
