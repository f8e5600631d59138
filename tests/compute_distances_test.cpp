/*
 * Checks how prepareDistanceMatrix fits the distance table to the station count in Ntipestation:
 * it sizes the visible part, writes headings from the station list and puts dashes in the corner
 * and on the diagonal. It has to be called again after the count or an index changes, and
 * distances already entered outlive both growing and shrinking.
 */
#include "compute/distances.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::string>;

TEST(DistanceMatrix, FirstPreparationWithNineStations)
{
    compute::Design d;
    compute::prepareDistanceMatrix(d);
    EXPECT_EQ(d.Km_tabl.colCount(), 10);
    EXPECT_EQ(d.Km_tabl.rowCount(), 10);
    EXPECT_EQ(
        d.Km_tabl.visibleRows(),
        (Rows{"-|МнТС-1|АМТС-2|Velcom|BelSEL|АМТС-3|АМТС-4|АМТС-5|АМТС-6|АМТС-7",
              "МнТС-1|-|0|0|0|0|0|0|0|0", "АМТС-2|0|-|0|0|0|0|0|0|0", "Velcom|0|0|-|0|0|0|0|0|0",
              "BelSEL|0|0|0|-|0|0|0|0|0", "АМТС-3|0|0|0|0|-|0|0|0|0", "АМТС-4|0|0|0|0|0|-|0|0|0",
              "АМТС-5|0|0|0|0|0|0|-|0|0", "АМТС-6|0|0|0|0|0|0|0|-|0", "АМТС-7|0|0|0|0|0|0|0|0|-"}));
}

// Distances belong to station positions: headers follow the station list, entries stay.
TEST(DistanceMatrix, GrowingAndShrinkingKeepsTheDistances)
{
    compute::Design d;
    compute::prepareDistanceMatrix(d);
    d.Km_tabl.setCell(2, 5, "120");
    d.Km_tabl.setCell(9, 1, "35");
    d.TipeStation_tabl.setCell(0, 2, "АМТС-2а");

    d.fields.Ntipestation = "12";
    compute::prepareDistanceMatrix(d);
    EXPECT_EQ(d.Km_tabl.colCount(), 13);
    EXPECT_EQ(d.Km_tabl.rowCount(), 13);
    const Rows rows = d.Km_tabl.visibleRows();
    EXPECT_EQ(rows[0], "-|МнТС-1|АМТС-2а|Velcom|BelSEL|АМТС-3|АМТС-4|АМТС-5|АМТС-6|АМТС-7|"
                       "АМТС10|АМТС11|АМТС12");
    EXPECT_EQ(rows[1], "МнТС-1|-|0|0|0|0|0|0|0|35|0|0|0");
    EXPECT_EQ(rows[5], "АМТС-3|0|120|0|0|-|0|0|0|0|0|0|0");
    EXPECT_EQ(rows[2], "АМТС-2а|0|-|0|0|0|0|0|0|0|0|0|0");
    EXPECT_EQ(rows[12], "АМТС12|0|0|0|0|0|0|0|0|0|0|0|-");
    // Distances are entered per direction: the 120 at column 2, row 5 is not mirrored to column 5,
    // row 2.
    EXPECT_EQ(d.Km_tabl.cell(5, 2), "0");

    d.fields.Ntipestation = "3";
    compute::prepareDistanceMatrix(d);
    EXPECT_EQ(d.Km_tabl.visibleRows(),
              (Rows{"-|МнТС-1|АМТС-2а|Velcom", "МнТС-1|-|0|0", "АМТС-2а|0|-|0", "Velcom|0|0|-"}));
    // Shrinking only hides cells. The 120 and the heading of station 10 stay stored, so a larger
    // count can show the distance again.
    EXPECT_EQ(d.Km_tabl.cell(2, 5), "120");
    EXPECT_EQ(d.Km_tabl.cell(10, 0), "АМТС10");
}

} // namespace
