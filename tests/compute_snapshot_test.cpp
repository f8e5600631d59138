#include "compute/design.h"
#include "compute/snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using compute::Design;

struct CountingObserver : grid::TextGrid::Observer
{
    void cellChanged(int, int) override { ++cells; }
    void sizeChanged() override { ++sizes; }
    int cells = 0;
    int sizes = 0;
};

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

    CountingObserver observer;
    design.Sviaznost_tabl.setObserver(&observer);
    compute::restoreSnapshot(snapshot, design);
    EXPECT_EQ(design.Sviaznost_tabl.cell(15, 17), "АМТС-3");
    EXPECT_EQ(design.Emcost_tabl.cell(2, 399), "0");
    EXPECT_EQ(design.Emcost_tabl.cell(2, 1000), "");
    EXPECT_EQ(design.TipeStation_tabl.rowCount(), 10);
    EXPECT_EQ(design.fields.Ntipestation, "9");
    EXPECT_TRUE(design.checkBoxes.CheckBox6);
    EXPECT_TRUE(design.enabled.GroupBox2);
    EXPECT_EQ(design.Km_tabl.cell(1, 2), "0");
    EXPECT_TRUE(compute::sameDesign(design, *snapshot));
    EXPECT_EQ(observer.sizes, 1); // the view of the matrix is told once, and stays attached
    design.Sviaznost_tabl.setCell(1, 2, "АМТС-3");
    EXPECT_EQ(observer.cells, 1);
    design.Sviaznost_tabl.setObserver(nullptr);
}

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
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Design before;
        Design after;
        c.change(after);
        EXPECT_EQ(compute::sameDesign(before, after), c.same);
        EXPECT_EQ(compute::sameDesign(after, before), c.same);
    }
}

} // namespace
