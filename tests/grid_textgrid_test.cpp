#include "grid/textgrid.h"

#include <gtest/gtest.h>

namespace {

TEST(TextGrid, StoreIsIndependentOfVisibleSize)
{
    grid::TextGrid g(3, 2);
    EXPECT_EQ(g.cell(0, 0), "");
    EXPECT_EQ(g.cell(-1, 5), "");
    g.setCell(2, 400, "far");
    g.setCell(0, 0, "corner");
    EXPECT_EQ(g.rowCount(), 2);
    g.setRowCount(1);
    g.setColCount(1);
    EXPECT_EQ(g.cell(2, 400), "far");
    g.setRowCount(401);
    g.setColCount(3);
    EXPECT_EQ(g.cell(2, 400), "far");
    EXPECT_EQ(g.cell(0, 0), "corner");
    EXPECT_EQ(g.cell(1, 399), "");
}

TEST(TextGrid, GrowingKeepsEveryCell)
{
    grid::TextGrid g(2, 2);
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 30; ++r)
            g.setCell(c, r, std::to_string(c) + ":" + std::to_string(r));
    g.setCell(25, 2, "wide");
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 30; ++r)
            ASSERT_EQ(g.cell(c, r), std::to_string(c) + ":" + std::to_string(r));
    EXPECT_EQ(g.cell(25, 2), "wide");
}

TEST(TextGrid, VisibleRowsShowOnlyTheVisibleCells)
{
    grid::TextGrid g(2, 2);
    g.setCell(0, 0, "a");
    g.setCell(1, 1, "d");
    g.setCell(2, 0, "hidden");
    EXPECT_EQ(g.visibleRows(), (std::vector<std::string>{"a|", "|d"}));
}

// Hears every change a grid tells its observer of.
struct Recorder : grid::TextGrid::Observer
{
    void cellChanged(int col, int row) override { cells.push_back({col, row}); }
    void sizeChanged() override { ++sizes; }
    std::vector<std::pair<int, int>> cells;
    int sizes = 0;
};

TEST(TextGrid, ObserverHearsChangedCellsAndSizes)
{
    Recorder recorder;
    grid::TextGrid g(2, 2);
    g.setObserver(&recorder);
    g.setCell(1, 0, "x");
    g.setCell(1, 0, "x"); // unchanged text
    g.setRowCount(5);
    g.setRowCount(5);
    EXPECT_EQ(recorder.cells, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(recorder.sizes, 1);
}

TEST(TextGrid, CopiesLeaveTheObserverWithItsGrid)
{
    Recorder recorder;
    grid::TextGrid shown(2, 2);
    shown.setObserver(&recorder);
    grid::TextGrid copy = shown;
    copy.setCell(0, 0, "not shown");
    EXPECT_TRUE(recorder.cells.empty());

    grid::TextGrid other(4, 5, 0, 1);
    other.setCell(3, 300, "far");
    shown = other;
    EXPECT_EQ(recorder.sizes, 1);
    EXPECT_EQ(shown.colCount(), 4);
    EXPECT_EQ(shown.fixedCols(), 0);
    EXPECT_EQ(shown.cell(3, 300), "far");
    shown.setCell(1, 1, "x");
    EXPECT_EQ(recorder.cells.size(), 1U);
    EXPECT_EQ(other.cell(1, 1), "");
}

// A moved grid arrives as a copied one would: its observer stays and hears of it once.
TEST(TextGrid, MovingKeepsTheObserverAndEmptiesTheSource)
{
    Recorder recorder;
    grid::TextGrid shown(2, 2);
    shown.setObserver(&recorder);
    grid::TextGrid other(4, 5, 0, 1);
    other.setCell(3, 300, "far");
    shown = std::move(other);
    EXPECT_EQ(recorder.sizes, 1);
    EXPECT_EQ(shown.colCount(), 4);
    EXPECT_EQ(shown.rowCount(), 5);
    EXPECT_EQ(shown.fixedCols(), 0);
    EXPECT_EQ(shown.cell(3, 300), "far");
    EXPECT_EQ(shown.storedRows(), 301);
    EXPECT_EQ(other.storedRows(), 0);
    EXPECT_EQ(other.cell(3, 300), "");
    grid::TextGrid taken(std::move(shown));
    EXPECT_EQ(taken.cell(3, 300), "far");
    taken.setCell(0, 0, "x");
    EXPECT_TRUE(recorder.cells.empty());
}

// Writing the empty text beyond the store stores nothing; the store is as large as the cells
// written, however far apart they are.
TEST(TextGrid, StoreHoldsOnlyWhatWasWritten)
{
    grid::TextGrid g(2, 2);
    g.setCell(900, 900, "");
    EXPECT_EQ(g.storedRows(), 0);
    EXPECT_EQ(g.storedCols(), 0);
    g.setCell(999, 999, "x");
    g.setCell(0, 3, "y");
    EXPECT_EQ(g.storedRows(), 1000);
    EXPECT_EQ(g.storedCols(), 1000);
    EXPECT_EQ(g.cell(999, 999), "x");
    EXPECT_EQ(g.cell(0, 3), "y");
    EXPECT_EQ(g.cell(1, 3), "");
    EXPECT_EQ(g.cell(999, 998), "");
    g.clearCells();
    EXPECT_EQ(g.storedRows(), 0);
    EXPECT_EQ(g.cell(999, 999), "");
}

// Replacing the store leaves it as writing each cell into a cleared grid would: the empty cells
// at the ends of rows and the empty rows at the end are not stored.
TEST(TextGrid, ReplacedCellsAreStoredAsWritten)
{
    grid::TextGrid g(3, 3);
    g.setCell(7, 7, "old");
    g.replaceCells({{"a", "", "b", "", ""}, {}, {"", ""}, {"", "c"}, {"", ""}, {}});
    EXPECT_EQ(g.storedRows(), 4);
    EXPECT_EQ(g.storedCols(), 3);
    EXPECT_EQ(g.cell(0, 0), "a");
    EXPECT_EQ(g.cell(1, 0), "");
    EXPECT_EQ(g.cell(2, 0), "b");
    EXPECT_EQ(g.cell(1, 3), "c");
    EXPECT_EQ(g.cell(7, 7), "");
    EXPECT_EQ(g.colCount(), 3);
    g.replaceCells({{"", ""}, {}});
    EXPECT_EQ(g.storedRows(), 0);
    EXPECT_EQ(g.storedCols(), 0);
}

} // namespace
