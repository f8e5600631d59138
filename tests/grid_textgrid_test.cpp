#include "grid/numtext.h"
#include "grid/textgrid.h"

#include <gtest/gtest.h>

#include <limits>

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

TEST(TextGrid, ObserverHearsChangedCellsAndSizes)
{
    struct Recorder : grid::TextGrid::Observer
    {
        void cellChanged(int col, int row) override { cells.push_back({col, row}); }
        void sizeChanged() override { ++sizes; }
        std::vector<std::pair<int, int>> cells;
        int sizes = 0;
    } recorder;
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
    struct Recorder : grid::TextGrid::Observer
    {
        void cellChanged(int, int) override { ++cells; }
        void sizeChanged() override { ++sizes; }
        int cells = 0;
        int sizes = 0;
    } recorder;
    grid::TextGrid shown(2, 2);
    shown.setObserver(&recorder);
    grid::TextGrid copy = shown;
    copy.setCell(0, 0, "not shown");
    EXPECT_EQ(recorder.cells, 0);

    grid::TextGrid other(4, 5, 0, 1);
    other.setCell(3, 300, "far");
    shown = other;
    EXPECT_EQ(recorder.sizes, 1);
    EXPECT_EQ(shown.colCount(), 4);
    EXPECT_EQ(shown.fixedCols(), 0);
    EXPECT_EQ(shown.cell(3, 300), "far");
    shown.setCell(1, 1, "x");
    EXPECT_EQ(recorder.cells, 1);
    EXPECT_EQ(other.cell(1, 1), "");
}

TEST(IntegerText, Conversion)
{
    struct Case
    {
        std::string text;
        bool ok;
        int32_t value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"00", true, 0},
        {"05", true, 5},
        {"-17", true, -17},
        {"+8", true, 8},
        {"2147483647", true, std::numeric_limits<int32_t>::max()},
        {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {" 5", false, 0},
        {"5 ", false, 0},
        {"1.5", false, 0},
        {"Отключено", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        if (c.ok) {
            EXPECT_EQ(grid::toInt(c.text), c.value);
        } else {
            try {
                grid::toInt(c.text);
                ADD_FAILURE() << "no error";
            } catch (const grid::Error &e) {
                EXPECT_EQ(std::string(e.what()), "'" + c.text + "' is not a valid integer value");
            }
        }
    }
}

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(grid::roundInt(0.5L), 0);
    EXPECT_EQ(grid::roundInt(1.5L), 2);
    EXPECT_EQ(grid::roundInt(2.5L), 2);
    EXPECT_EQ(grid::roundInt(3.5L), 4);
    EXPECT_EQ(grid::roundInt(18.5L), 18);
    EXPECT_EQ(grid::roundInt(19.5L), 20);
    EXPECT_EQ(grid::roundInt(-2.5L), -2);
    EXPECT_EQ(grid::roundInt(0.595L), 1);
    EXPECT_EQ(grid::roundInt(2.4999L), 2);
}

TEST(Rounding, FailuresCarryTheirMessages)
{
    auto message = [](auto f) {
        try {
            f();
        } catch (const grid::Error &e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { grid::roundInt(3e9L); }), "Integer overflow");
    EXPECT_EQ(message([] { grid::roundInt(std::numeric_limits<long double>::quiet_NaN()); }),
              "Invalid floating point operation");
    EXPECT_EQ(message([] { grid::divide(1.0L, 0.0L); }), "Floating point division by zero");
    EXPECT_EQ(message([] { grid::divide(0.0L, 0.0L); }), "Invalid floating point operation");
    EXPECT_EQ(message([] { grid::addInt(std::numeric_limits<int32_t>::max(), 1); }),
              "Integer overflow");
    EXPECT_EQ(message([] { grid::mulInt(65536, 65536); }), "Integer overflow");
    EXPECT_EQ(grid::addInt(std::numeric_limits<int32_t>::max() - 1, 1),
              std::numeric_limits<int32_t>::max());
}

TEST(Links, SmallestWholeNumberOfLinks)
{
    const std::pair<int32_t, int32_t> cases[] = {{0, 0},     {1, 1},      {200, 1},  {201, 2},
                                                 {400, 2},   {401, 3},    {1381, 7}, {600, 3},
                                                 {199999, 1000}, {200000, 1000}};
    for (auto [load, links] : cases) {
        SCOPED_TRACE(load);
        EXPECT_EQ(grid::linksForLoad(load), links);
    }
    for (int32_t y = 0; y <= 200000; ++y)
        ASSERT_EQ(grid::linksForLoad(y), (y + 199) / 200) << y;
}

TEST(Fraction, TruncAndFrac)
{
    EXPECT_EQ(grid::truncPart(-2.75L), -2.0L);
    EXPECT_EQ(grid::fracPart(-2.75L), -0.75L);
    EXPECT_EQ(grid::truncPart(2.75L), 2.0L);
    EXPECT_EQ(grid::fracPart(2.75L), 0.75L);
}

} // namespace
