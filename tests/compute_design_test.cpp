/*
 * Checks the tables a fresh compute::Design holds, then the two functions that rewrite them:
 * writeDefaultTables restores defaults for the station count in Ntipestation, and
 * RebuildEmcostPairs lists the directly connected pairs. Cells are addressed as (column, row), and
 * row 0 holds headings, so station n sits at row n of the station list and at row and column n of
 * the matrices. visibleRows() joins the cells of each shown row with "|", while cell() also
 * reaches stored cells outside the shown size.
 */
#include "compute/design.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::string>;

TEST(DefaultDesign, StationListAndHiddenStations)
{
    const compute::Design d;
    EXPECT_EQ(
        d.TipeStation_tabl.visibleRows(),
        (Rows{"Индекс станции|Наименование|Тип станции", "МнТС-1|МЦК-1 Минск|МнТС",
              "АМТС-2|МЦК-2 Минск|АМТС", "Velcom|ЦКПС Velcom|GSM", "BelSEL|ЦКПС BelSEL|NMT-450",
              "АМТС-3|АМТС Гродно|АМТС", "АМТС-4|АМТС Витебск|АМТС", "АМТС-5|АМТС Могилев|АМТС",
              "АМТС-6|АМТС Гомель|АМТС", "АМТС-7|АМТС Брест|АМТС"}));
    // Stations 10 to 20 are stored ahead of use with an index and a type but no name. Their index
    // has no hyphen, "АМТС10" against "АМТС-3".
    for (int r = 10; r <= 20; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(d.TipeStation_tabl.cell(0, r), "АМТС" + std::to_string(r));
        EXPECT_EQ(d.TipeStation_tabl.cell(1, r), "");
        EXPECT_EQ(d.TipeStation_tabl.cell(2, r), "АМТС");
    }
    EXPECT_EQ(d.TipeStation_tabl.cell(0, 21), "");
}

TEST(DefaultDesign, PairListHas25PairsWithTheirChannels)
{
    const compute::Design d;
    // Nine stations form 36 pairs, of which 25 are direct: 21 among the seven stations other than
    // Velcom and BelSEL, and 4 that join these two to МнТС-1 and АМТС-2. The heading makes it 26
    // rows.
    EXPECT_EQ(d.Emcost_tabl.rowCount(), 26);
    EXPECT_EQ(d.Emcost_tabl.visibleRows(), (Rows{"Исходящий узел|Входящий узел|Количество каналов",
                                                 "МнТС-1|АМТС-2|959",
                                                 "МнТС-1|Velcom|309",
                                                 "МнТС-1|BelSEL|60",
                                                 "МнТС-1|АМТС-3|405",
                                                 "МнТС-1|АМТС-4|243",
                                                 "МнТС-1|АМТС-5|123",
                                                 "МнТС-1|АМТС-6|180",
                                                 "МнТС-1|АМТС-7|305",
                                                 "АМТС-2|Velcom|524",
                                                 "АМТС-2|BelSEL|150",
                                                 "АМТС-2|АМТС-3|495",
                                                 "АМТС-2|АМТС-4|464",
                                                 "АМТС-2|АМТС-5|402",
                                                 "АМТС-2|АМТС-6|180",
                                                 "АМТС-2|АМТС-7|464",
                                                 "АМТС-3|АМТС-4|210",
                                                 "АМТС-3|АМТС-5|190",
                                                 "АМТС-3|АМТС-6|180",
                                                 "АМТС-3|АМТС-7|270",
                                                 "АМТС-4|АМТС-5|120",
                                                 "АМТС-4|АМТС-6|145",
                                                 "АМТС-4|АМТС-7|250",
                                                 "АМТС-5|АМТС-6|170",
                                                 "АМТС-5|АМТС-7|155",
                                                 "АМТС-6|АМТС-7|120"}));
    // The channel column is filled with "0" down to row 400 although the list ends at row 25, so a
    // pair added later finds a number there. The name columns have no such filler.
    EXPECT_EQ(d.Emcost_tabl.cell(2, 26), "0");
    EXPECT_EQ(d.Emcost_tabl.cell(2, 400), "0");
    EXPECT_EQ(d.Emcost_tabl.cell(2, 401), "");
    EXPECT_EQ(d.Emcost_tabl.cell(0, 26), "");
}

TEST(DefaultDesign, Matrices)
{
    const compute::Design d;
    const std::string p = "прямой", n = "не требуется";
    EXPECT_EQ(d.Sviaznost_tabl.colCount(), 10);
    EXPECT_EQ(d.Sviaznost_tabl.rowCount(), 10);
    EXPECT_EQ(d.Sviaznost_tabl.cell(0, 0), "");
    // Velcom reaches МнТС-1 and АМТС-2 directly and the other visible stations by way of АМТС-2;
    // such a cell holds the index of the transit station.
    EXPECT_EQ(d.Sviaznost_tabl.visibleRows()[3],
              "Velcom|прямой|прямой|-|АМТС-2|АМТС-2|АМТС-2|АМТС-2|АМТС-2|АМТС-2");
    EXPECT_EQ(d.Sviaznost_tabl.visibleRows()[5],
              "АМТС-3|прямой|прямой|АМТС-2|АМТС-2|-|прямой|прямой|прямой|прямой");
    EXPECT_EQ(d.Rez_tabl.visibleRows()[0],
              "|МнТС-1|АМТС-2|Velcom|BelSEL|АМТС-3|АМТС-4|АМТС-5|АМТС-6|АМТС-7");
    // A direct pair is backed up through АМТС-2, or through МнТС-1 when АМТС-2 is one of its ends;
    // the pair of those two falls back on АМТС-3. Pairs that already go through a transit station
    // need no reserve, as the BelSEL row below shows.
    EXPECT_EQ(d.Rez_tabl.visibleRows()[1],
              "МнТС-1|-|АМТС-3|АМТС-2|АМТС-2|АМТС-2|АМТС-2|АМТС-2|АМТС-2|АМТС-2");
    EXPECT_EQ(d.Rez_tabl.visibleRows()[2],
              "АМТС-2|АМТС-3|-|МнТС-1|МнТС-1|МнТС-1|МнТС-1|МнТС-1|МнТС-1|МнТС-1");
    EXPECT_EQ(d.Rez_tabl.visibleRows()[4], "BelSEL|АМТС-2|МнТС-1|не требуется|-|не требуется|"
                                           "не требуется|не требуется|не требуется|не требуется");
    EXPECT_EQ(d.Rez_tabl.visibleRows()[7],
              "АМТС-5|АМТС-2|МнТС-1|не требуется|не требуется|АМТС-2|АМТС-2|-|АМТС-2|АМТС-2");
    // Hidden stations: a full mesh with no reservation needed, the diagonal included.
    EXPECT_EQ(d.Sviaznost_tabl.cell(12, 12), p);
    EXPECT_EQ(d.Sviaznost_tabl.cell(3, 15), p);
    EXPECT_EQ(d.Rez_tabl.cell(20, 1), n);
    EXPECT_EQ(d.Rez_tabl.cell(10, 10), n);
    // A hidden station has its matrix cells filled but its heading empty until a restore with a
    // larger station count writes it.
    EXPECT_EQ(d.Sviaznost_tabl.cell(10, 0), "");
    EXPECT_EQ(d.Km_tabl.cell(20, 19), "0");
    EXPECT_EQ(d.Km_tabl.cell(5, 5), "");
    EXPECT_EQ(d.Km_tabl.cell(0, 5), "");
    // The first and the last cell of every row of the 20-station matrices.
    for (int r = 1; r <= 20; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(d.Km_tabl.cell(1, r), r == 1 ? "" : "0");
        EXPECT_EQ(d.Km_tabl.cell(20, r), r == 20 ? "" : "0");
        EXPECT_EQ(d.Km_tabl.cell(21, r), "");
        EXPECT_EQ(d.Sviaznost_tabl.cell(20, r), p);
        EXPECT_EQ(d.Rez_tabl.cell(20, r), n);
        EXPECT_EQ(d.Sviaznost_tabl.cell(1, r), r == 1 ? "-" : p);
    }
    EXPECT_EQ(d.Rez_tabl.cell(1, 20), n);
    EXPECT_EQ(d.Km_tabl.storedCols(), 21);
    EXPECT_EQ(d.Km_tabl.storedRows(), 21);
}

TEST(DefaultDesign, InputTables)
{
    const compute::Design d;
    EXPECT_EQ(d.Lenght_ISUP.visibleRows()[6], "SUS|Не поддерживается|3");
    EXPECT_EQ(d.Lenght_ISUP.visibleRows()[12], "CPG|8|8");
    EXPECT_EQ(d.ISHOD_tabl.visibleRows(), (Rows{"|ТфОП, %|GSM, %|NMT-450, %", "Норма|51|75|87",
                                                "Занят|34|6|4", "Неответ|15|19|9"}));
    EXPECT_EQ(d.DLIT_tabl.visibleRows(),
              (Rows{"|Длительность, сек", "ТфОП|69", "GSM|44", "NMT-450|44"}));
}

TEST(RestoreTables, KeepsFieldsSizesAndUnwrittenCells)
{
    struct Case
    {
        const char *count;
        int pairs;
        Rows firstRows;
    };
    const Case cases[] = {
        {"5",
         7,
         {"МнТС-1|АМТС-2|959", "МнТС-1|Velcom|309", "МнТС-1|BelSEL|60", "МнТС-1|АМТС-3|405",
          "АМТС-2|Velcom|243", "АМТС-2|BelSEL|123", "АМТС-2|АМТС-3|180"}},
        {"12", 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.count);
        compute::Design d;
        d.fields.Ntipestation = c.count;
        d.TipeStation_tabl.setCell(1, 11, "name kept");
        d.TipeStation_tabl.setCell(0, 2, "edited");
        d.Emcost_tabl.setCell(0, 100, "left over");
        // This size matches neither case, 7 pairs or 55. The restore writes the pairs but leaves
        // the row count alone, so with 12 stations much of the list lies below the shown part.
        d.Emcost_tabl.setRowCount(17);
        d.Lenght_ISUP.setCell(2, 6, "Отключено");
        // Only tables are restored. The length cell goes back to "3" while this field keeps "0",
        // so a caller that wants default fields has to set them itself.
        d.fields.Wsus = "0";
        compute::writeDefaultTables(d);
        EXPECT_EQ(d.Emcost_tabl.rowCount(), 17);
        EXPECT_EQ(d.Emcost_tabl.cell(0, 100), "left over");
        EXPECT_EQ(d.TipeStation_tabl.cell(0, 2), "АМТС-2");
        EXPECT_EQ(d.TipeStation_tabl.cell(1, 11), "name kept");
        EXPECT_EQ(d.Lenght_ISUP.cell(2, 6), "3");
        EXPECT_EQ(d.fields.Wsus, "0");
        // Channel counts belong to list positions, not to pairs. With 5 stations row 5 becomes
        // АМТС-2|Velcom but keeps the 243 that stood beside МнТС-1|АМТС-4 in the nine-station
        // list.
        for (size_t r = 0; r < c.firstRows.size(); ++r) {
            const int row = static_cast<int>(r) + 1;
            EXPECT_EQ(d.Emcost_tabl.cell(0, row) + "|" + d.Emcost_tabl.cell(1, row) + "|" +
                          d.Emcost_tabl.cell(2, row),
                      c.firstRows[r]);
        }
        if (c.pairs == 7) {
            // Row 8 keeps the pair listed for nine stations.
            EXPECT_EQ(d.Emcost_tabl.cell(0, 8), "МнТС-1");
            EXPECT_EQ(d.Emcost_tabl.cell(1, 8), "АМТС-7");
            EXPECT_EQ(d.Sviaznost_tabl.cell(5, 5), "-");
            EXPECT_EQ(d.Sviaznost_tabl.cell(6, 0), "АМТС-4"); // header of a hidden station stays
        } else {
            for (int k = 10; k <= 12; ++k) {
                EXPECT_EQ(d.Sviaznost_tabl.cell(k, 0), "АМТС" + std::to_string(k));
                EXPECT_EQ(d.Rez_tabl.cell(0, k), "АМТС" + std::to_string(k));
                EXPECT_EQ(d.Sviaznost_tabl.cell(k, k), "-");
                EXPECT_EQ(d.Rez_tabl.cell(k, k), "-");
                EXPECT_EQ(d.Sviaznost_tabl.cell(1, k), "прямой");
                EXPECT_EQ(d.Rez_tabl.cell(k, 2), "не требуется");
            }
            // 55 direct pairs for 12 stations, listed beyond the 17 visible rows.
            EXPECT_EQ(d.Emcost_tabl.cell(0, 9) + "|" + d.Emcost_tabl.cell(1, 9), "МнТС-1|АМТС10");
            // Row 22 follows 11 pairs of station 1 and 10 of station 2. Velcom starts at station
            // 10 because its routes to stations 4 to 9 are transit ones.
            EXPECT_EQ(d.Emcost_tabl.cell(0, 22) + "|" + d.Emcost_tabl.cell(1, 22), "Velcom|АМТС10");
            EXPECT_EQ(d.Emcost_tabl.cell(0, 52) + "|" + d.Emcost_tabl.cell(1, 52), "АМТС-7|АМТС12");
            EXPECT_EQ(d.Emcost_tabl.cell(0, 55) + "|" + d.Emcost_tabl.cell(1, 55), "АМТС11|АМТС12");
            EXPECT_EQ(d.Emcost_tabl.cell(0, 56), "");
        }
    }
}

// The row count and the list come from different cells. D counts the direct cells of the whole
// matrix, both halves and the diagonal; H is D / 2 rounded half to even, and the table gets H + 1
// rows with the heading. The list takes only cells below the diagonal, where the column is smaller
// than the row. D = 5 gives 2.5, so H = 2 and 3 rows; D = 7 gives 3.5, so H = 4 and 5 rows,
// although three pairs are listed.
TEST(PairList, RowCountIsHalfTheDirectCellsRoundedToEven)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<int, int>> directCells; // [col, row] over a 3-station network
        int rows;
        Rows listed;
    };
    const Case cases[] = {
        {"none", {}, 1, {}},
        {"one pair below only", {{1, 2}}, 1, {"A|B"}}, // D = 1, H = 0
        {"full mesh", {{1, 2}, {2, 1}, {1, 3}, {3, 1}, {2, 3}, {3, 2}}, 4, {"A|B", "A|C", "B|C"}},
        {"five cells", {{1, 2}, {2, 1}, {1, 3}, {3, 1}, {3, 2}}, 3, {"A|B", "A|C"}},
        {"seven cells, diagonal direct",
         {{1, 2}, {2, 1}, {1, 3}, {3, 1}, {2, 3}, {3, 2}, {1, 1}},
         5,
         {"A|B", "A|C", "B|C"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        compute::Design d;
        d.fields.Ntipestation = "3";
        for (int i = 1; i <= 3; ++i) {
            const std::string index(1, static_cast<char>('A' + i - 1));
            // The names are put only in the matrix headings; the station list still holds the
            // built-in indexes. Getting "A|B" in the result shows that pairs are named from the
            // headings.
            d.Sviaznost_tabl.setCell(i, 0, index);
            d.Sviaznost_tabl.setCell(0, i, index);
            for (int j = 1; j <= 3; ++j)
                d.Sviaznost_tabl.setCell(i, j, "-");
        }
        // The diagonal cell carries extra characters around the word and still has to count:
        // without it D would be 6 and the table would have 4 rows, not 5.
        for (auto [col, row] : c.directCells)
            d.Sviaznost_tabl.setCell(col, row, col == 1 && row == 1 ? "?прямой?" : "прямой");
        // These markers show which rows are rewritten: those after the listed pairs must keep
        // "old", whatever the new row count is.
        for (int r = 1; r <= 5; ++r) {
            d.Emcost_tabl.setCell(0, r, "old");
            d.Emcost_tabl.setCell(1, r, "old");
        }
        compute::RebuildEmcostPairs(d);
        EXPECT_EQ(d.Emcost_tabl.rowCount(), c.rows);
        for (size_t r = 0; r < 5; ++r) {
            const int row = static_cast<int>(r) + 1;
            const std::string expected = r < c.listed.size() ? c.listed[r] : "old|old";
            EXPECT_EQ(d.Emcost_tabl.cell(0, row) + "|" + d.Emcost_tabl.cell(1, row), expected);
        }
        EXPECT_EQ(d.Emcost_tabl.cell(2, 1), "959");
    }
}

} // namespace
