/*
 * Tests how a Design follows changes of its station list and station count, and what rewriting the
 * default tables does to a resized network. A count change goes through stepTo: the reset writes
 * fresh texts while the old count still holds, then the count field changes, and applyStationList
 * resizes the tables, corrects station types, carries the indices into the matrices and rebuilds
 * the pair list. Cells outside the visible size stay stored, so several tests read them directly.
 * Channel counts belong to rows of the pair list, not to pairs, and stay put when pairs move.
 */
#include "compute/design.h"
#include "compute/network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

const std::vector<std::string> kDefaultIndices = {"МнТС-1", "АМТС-2", "Velcom", "BelSEL", "АМТС-3",
                                                  "АМТС-4", "АМТС-5", "АМТС-6", "АМТС-7"};

// The visible rows of a station matrix whose cells off the diagonal all read offDiagonal,
// with diagonal[k - 1] on the diagonal of station k.
Rows matrixRows(const std::vector<std::string> &indices, const std::string &offDiagonal,
                const std::vector<std::string> &diagonal)
{
    // One diagonal entry is read for each index, so diagonal must be at least as long as indices.
    // For indices A and B, text x and dashes on the diagonal, the rows are |A|B, then A|-|x, then
    // B|x|-.
    Rows rows;
    std::string header;
    for (const std::string &index : indices)
        header += "|" + index;
    rows.push_back(header);
    for (size_t r = 0; r < indices.size(); ++r) {
        std::string line = indices[r];
        for (size_t c = 0; c < indices.size(); ++c)
            line += "|" + (c == r ? diagonal[r] : offDiagonal);
        rows.push_back(line);
    }
    return rows;
}

// The pair list of a full mesh: the lower index first, then the higher, with count.
Rows fullMeshPairs(const std::vector<std::string> &indices, const std::string &count)
{
    // For n stations this gives n * (n - 1) / 2 pairs below the header: 45 for ten stations, 28
    // for eight.
    Rows rows = {"Исходящий узел|Входящий узел|Количество каналов"};
    for (size_t i = 0; i < indices.size(); ++i)
        for (size_t j = i + 1; j < indices.size(); ++j)
            rows.push_back(indices[i] + "|" + indices[j] + "|" + count);
    return rows;
}

std::vector<std::string> withStation(std::vector<std::string> indices, std::string index)
{
    indices.push_back(std::move(index));
    return indices;
}

void stepTo(compute::Design &d, const char *count, compute::Warnings &warnings)
{
    // The reset must run before the new count is written: it works from the old count and prepares
    // one station more. applyStationList comes last because it sizes the tables by the new count.
    compute::resetForStationStep(d);
    d.fields.Ntipestation = count;
    compute::applyStationList(d, warnings);
}

TEST(StationStep, ResetBeforeStepUpCoversTheAddedStationAndEveryOldPairRow)
{
    compute::Design d;
    // With nine stations the reset clears the counts up to row 9 * 9 = 81, so row 82 is the first
    // one left alone. Column 10 belongs to the station that a step up would add, while column 11
    // lies beyond it and keeps its text.
    d.Emcost_tabl.setCell(2, 81, "7");
    d.Emcost_tabl.setCell(2, 82, "7");
    d.Sviaznost_tabl.setCell(10, 3, "АМТС-2");
    d.Sviaznost_tabl.setCell(11, 2, "x");
    d.Rez_tabl.setCell(11, 2, "x");

    compute::resetForStationStep(d);

    // Sizes follow only after the count changed.
    EXPECT_EQ(d.Sviaznost_tabl.colCount(), 10);
    EXPECT_EQ(d.Emcost_tabl.rowCount(), 26);
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) {
            SCOPED_TRACE("cell " + std::to_string(c) + ", " + std::to_string(r));
            ASSERT_EQ(d.Sviaznost_tabl.cell(c, r), c == r ? "-" : "прямой");
            // The reservation diagonal is left out because the reset does not touch it: station 1
            // keeps its dash and station 10 the text it had before.
            if (c != r) {
                ASSERT_EQ(d.Rez_tabl.cell(c, r), "Не задано");
            }
        }
    EXPECT_EQ(d.Rez_tabl.cell(1, 1), "-");
    EXPECT_EQ(d.Rez_tabl.cell(10, 10), "не требуется");
    EXPECT_EQ(d.Rez_tabl.cell(1, 0), "МнТС-1");
    EXPECT_EQ(d.Sviaznost_tabl.cell(11, 2), "x");
    EXPECT_EQ(d.Rez_tabl.cell(11, 2), "x");
    // Rows past the 25 listed pairs are cleared too, so pairs that appear after the step start at
    // 0 instead of showing a leftover count.
    for (int r = 1; r <= 81; ++r)
        ASSERT_EQ(d.Emcost_tabl.cell(2, r), "0") << "row " << r;
    EXPECT_EQ(d.Emcost_tabl.cell(2, 82), "7");
}

TEST(StationStep, NineToTen)
{
    compute::Design d;
    compute::RecordedWarnings warnings;
    stepTo(d, "10", warnings);

    EXPECT_TRUE(warnings.texts.empty());
    EXPECT_EQ(d.TipeStation_tabl.rowCount(), 11);
    EXPECT_EQ(d.TipeStation_tabl.visibleRows().back(), "АМТС10||АМТС");
    const std::vector<std::string> indices = withStation(kDefaultIndices, "АМТС10");
    EXPECT_EQ(d.Sviaznost_tabl.visibleRows(),
              matrixRows(indices, "прямой", {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}));
    // The new station's diagonal keeps the text written at start.
    EXPECT_EQ(d.Rez_tabl.visibleRows(),
              matrixRows(indices, "Не задано",
                         {"-", "-", "-", "-", "-", "-", "-", "-", "-", "не требуется"}));
    EXPECT_EQ(d.Emcost_tabl.rowCount(), 46);
    EXPECT_EQ(d.Emcost_tabl.visibleRows(), fullMeshPairs(indices, "0"));
}

TEST(StationStep, NineToEightKeepsStationNineStored)
{
    compute::Design d;
    compute::RecordedWarnings warnings;
    stepTo(d, "8", warnings);

    EXPECT_TRUE(warnings.texts.empty());
    EXPECT_EQ(d.TipeStation_tabl.rowCount(), 9);
    const std::vector<std::string> indices(kDefaultIndices.begin(), kDefaultIndices.end() - 1);
    EXPECT_EQ(d.Sviaznost_tabl.visibleRows(),
              matrixRows(indices, "прямой", {"-", "-", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(d.Rez_tabl.visibleRows(),
              matrixRows(indices, "Не задано", {"-", "-", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(d.Emcost_tabl.rowCount(), 29);
    EXPECT_EQ(d.Emcost_tabl.visibleRows(), fullMeshPairs(indices, "0"));
    // Station 9 is hidden, not deleted: its index stays in the station table and in the matrix
    // heading. Its matrix cells hold the reset texts, because the reset ran while the count was
    // still nine.
    EXPECT_EQ(d.TipeStation_tabl.cell(0, 9), "АМТС-7");
    EXPECT_EQ(d.Sviaznost_tabl.cell(9, 0), "АМТС-7");
    EXPECT_EQ(d.Sviaznost_tabl.cell(9, 1), "прямой");
    EXPECT_EQ(d.Sviaznost_tabl.cell(9, 9), "-");
    EXPECT_EQ(d.Rez_tabl.cell(1, 9), "Не задано");
}

TEST(StationList, OnlyTheFourTypesWithOneWarning)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<int, std::string>> types; // row, typed text
        std::vector<std::pair<int, std::string>> expected;
        size_t warnings;
    };
    // A type must match exactly: lower case, a missing hyphen or a trailing blank turns it into
    // АМТС. Three bad types give one warning, and row 10 lies past the nine stations, so its text
    // is neither changed nor reported.
    const Case cases[] = {
        {"the four types",
         {{5, "GSM"}, {6, "NMT-450"}, {7, "МнТС"}},
         {{5, "GSM"}, {6, "NMT-450"}, {7, "МнТС"}},
         0},
        {"lower case", {{3, "gsm"}}, {{3, "АМТС"}, {4, "NMT-450"}}, 1},
        {"three invalid",
         {{1, ""}, {4, "NMT450"}, {9, "АМТС "}},
         {{1, "АМТС"}, {4, "АМТС"}, {9, "АМТС"}, {3, "GSM"}},
         1},
        {"beyond the count", {{10, "xx"}}, {{10, "xx"}}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        compute::Design d;
        for (const auto &[row, text] : c.types)
            d.TipeStation_tabl.setCell(2, row, text);
        compute::RecordedWarnings warnings;
        compute::applyStationList(d, warnings);
        for (const auto &[row, text] : c.expected)
            EXPECT_EQ(d.TipeStation_tabl.cell(2, row), text) << "row " << row;
        // Builds a list of zero or one copies of the message, so the number of warnings and their
        // text are compared together.
        EXPECT_EQ(warnings.texts, std::vector<std::string>(c.warnings, "Допускается ввод только "
                                                                       "четырех возможных типов "
                                                                       "станций: МнТС, АМТС,GSM и "
                                                                       "NMT-450"));
    }
}

TEST(StationList, LeavingTheDefaultListChangesNothing)
{
    compute::Design d;
    const compute::Design before;
    compute::RecordedWarnings warnings;
    compute::applyStationList(d, warnings);
    EXPECT_TRUE(warnings.texts.empty());
    EXPECT_EQ(d.Sviaznost_tabl.visibleRows(), before.Sviaznost_tabl.visibleRows());
    EXPECT_EQ(d.Rez_tabl.visibleRows(), before.Rez_tabl.visibleRows());
    EXPECT_EQ(d.Emcost_tabl.visibleRows(), before.Emcost_tabl.visibleRows());
}

TEST(StationList, RenamedStationDropsItsTransitEntries)
{
    compute::Design d;
    // АМТС-2 was the transit for the 11 pairs that Velcom and BelSEL do not reach directly. Once
    // no station bears that index, those pairs turn direct, and all 36 pairs are listed.
    d.TipeStation_tabl.setCell(0, 2, "АМТС-22");
    compute::RecordedWarnings warnings;
    compute::applyStationList(d, warnings);

    EXPECT_TRUE(warnings.texts.empty());
    std::vector<std::string> indices = kDefaultIndices;
    indices[1] = "АМТС-22";
    EXPECT_EQ(d.Sviaznost_tabl.visibleRows(),
              matrixRows(indices, "прямой", {"-", "-", "-", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(d.Rez_tabl.visibleRows()[0], "|МнТС-1|АМТС-22|Velcom|BelSEL|АМТС-3|АМТС-4|АМТС-5|"
                                           "АМТС-6|АМТС-7");
    EXPECT_EQ(d.Rez_tabl.visibleRows()[2], "АМТС-22|АМТС-3|-|МнТС-1|МнТС-1|МнТС-1|МнТС-1|МнТС-1|"
                                           "МнТС-1|МнТС-1");
    // The reservation entries themselves are left for the reservation check.
    EXPECT_EQ(d.Rez_tabl.cell(3, 1), "АМТС-2");

    // The first 25 rows keep their counts and the 11 added rows show 0. A count can thus end up
    // beside another pair: the 210 in row 16 stood beside АМТС-3 and АМТС-4 and now stands beside
    // Velcom and BelSEL.
    const Rows expected = {
        "Исходящий узел|Входящий узел|Количество каналов",
        "МнТС-1|АМТС-22|959",
        "МнТС-1|Velcom|309",
        "МнТС-1|BelSEL|60",
        "МнТС-1|АМТС-3|405",
        "МнТС-1|АМТС-4|243",
        "МнТС-1|АМТС-5|123",
        "МнТС-1|АМТС-6|180",
        "МнТС-1|АМТС-7|305",
        "АМТС-22|Velcom|524",
        "АМТС-22|BelSEL|150",
        "АМТС-22|АМТС-3|495",
        "АМТС-22|АМТС-4|464",
        "АМТС-22|АМТС-5|402",
        "АМТС-22|АМТС-6|180",
        "АМТС-22|АМТС-7|464",
        "Velcom|BelSEL|210",
        "Velcom|АМТС-3|190",
        "Velcom|АМТС-4|180",
        "Velcom|АМТС-5|270",
        "Velcom|АМТС-6|120",
        "Velcom|АМТС-7|145",
        "BelSEL|АМТС-3|250",
        "BelSEL|АМТС-4|170",
        "BelSEL|АМТС-5|155",
        "BelSEL|АМТС-6|120",
        "BelSEL|АМТС-7|0",
        "АМТС-3|АМТС-4|0",
        "АМТС-3|АМТС-5|0",
        "АМТС-3|АМТС-6|0",
        "АМТС-3|АМТС-7|0",
        "АМТС-4|АМТС-5|0",
        "АМТС-4|АМТС-6|0",
        "АМТС-4|АМТС-7|0",
        "АМТС-5|АМТС-6|0",
        "АМТС-5|АМТС-7|0",
        "АМТС-6|АМТС-7|0",
    };
    EXPECT_EQ(d.Emcost_tabl.visibleRows(), expected);
}

TEST(StationList, EmptyIndexKeepsEmptyEntries)
{
    compute::Design d;
    d.TipeStation_tabl.setCell(0, 9, "");
    d.Sviaznost_tabl.setCell(5, 6, "");
    d.Sviaznost_tabl.setCell(6, 5, "");
    compute::RecordedWarnings warnings;
    compute::applyStationList(d, warnings);
    EXPECT_EQ(d.Sviaznost_tabl.cell(5, 6), "");
    EXPECT_EQ(d.Sviaznost_tabl.cell(9, 0), "");
    // The pair of stations 5 and 6 is no longer direct, which leaves 24 pairs plus the header.
    EXPECT_EQ(d.Emcost_tabl.rowCount(), 25);
}

TEST(ReservationReset, TypingMarksEveryOffDiagonalCellOfTheCurrentStations)
{
    compute::Design d;
    EXPECT_FALSE(compute::reservationNotSet(d));
    compute::markReservationNotSet(d);
    EXPECT_TRUE(compute::reservationNotSet(d));
    EXPECT_EQ(d.Rez_tabl.visibleRows(), matrixRows(kDefaultIndices, "Не задано",
                                                   {"-", "-", "-", "-", "-", "-", "-", "-", "-"}));
    // Unlike the reset before a step, this marking stops at the current nine stations, so row and
    // column 10 keep their text.
    EXPECT_EQ(d.Rez_tabl.cell(10, 1), "не требуется");
    EXPECT_EQ(d.Rez_tabl.cell(1, 10), "не требуется");
}

// The default tables written again over a network that was stepped to another size.
TEST(DefaultTables, RewrittenWithFiveStations)
{
    compute::Design d;
    compute::RecordedWarnings warnings;
    for (const char *count : {"8", "7", "6", "5"})
        stepTo(d, count, warnings);
    // Five stations in a full mesh make 5 * 4 / 2 = 10 pairs, plus the header.
    ASSERT_EQ(d.Emcost_tabl.rowCount(), 11);

    // Default counts go in by row number, so rows 8 to 10 also receive theirs, 305, 524 and 150,
    // although the default matrix has just seven direct pairs for five stations.
    compute::writeDefaultTables(d);

    EXPECT_EQ(d.TipeStation_tabl.visibleRows(),
              (Rows{"Индекс станции|Наименование|Тип станции", "МнТС-1|МЦК-1 Минск|МнТС",
                    "АМТС-2|МЦК-2 Минск|АМТС", "Velcom|ЦКПС Velcom|GSM",
                    "BelSEL|ЦКПС BelSEL|NMT-450", "АМТС-3|АМТС Гродно|АМТС"}));
    EXPECT_EQ(
        d.Sviaznost_tabl.visibleRows(),
        (Rows{"|МнТС-1|АМТС-2|Velcom|BelSEL|АМТС-3", "МнТС-1|-|прямой|прямой|прямой|прямой",
              "АМТС-2|прямой|-|прямой|прямой|прямой", "Velcom|прямой|прямой|-|АМТС-2|АМТС-2",
              "BelSEL|прямой|прямой|АМТС-2|-|АМТС-2", "АМТС-3|прямой|прямой|АМТС-2|АМТС-2|-"}));
    EXPECT_EQ(d.Rez_tabl.visibleRows(),
              (Rows{"|МнТС-1|АМТС-2|Velcom|BelSEL|АМТС-3", "МнТС-1|-|АМТС-3|АМТС-2|АМТС-2|АМТС-2",
                    "АМТС-2|АМТС-3|-|МнТС-1|МнТС-1|МнТС-1",
                    "Velcom|АМТС-2|МнТС-1|-|не требуется|не требуется",
                    "BelSEL|АМТС-2|МнТС-1|не требуется|-|не требуется",
                    "АМТС-3|АМТС-2|МнТС-1|не требуется|не требуется|-"}));
    // The row count stays; rows past the seven pairs keep the pairs of the five-station mesh.
    EXPECT_EQ(d.Emcost_tabl.visibleRows(),
              (Rows{"Исходящий узел|Входящий узел|Количество каналов", "МнТС-1|АМТС-2|959",
                    "МнТС-1|Velcom|309", "МнТС-1|BelSEL|60", "МнТС-1|АМТС-3|405",
                    "АМТС-2|Velcom|243", "АМТС-2|BelSEL|123", "АМТС-2|АМТС-3|180",
                    "Velcom|BelSEL|305", "Velcom|АМТС-3|524", "BelSEL|АМТС-3|150"}));
}

TEST(DefaultTables, RewrittenWithTwelveStations)
{
    compute::Design d;
    compute::RecordedWarnings warnings;
    // The count goes up by one each time, because a reset prepares a single added station.
    for (const char *count : {"10", "11", "12"})
        stepTo(d, count, warnings);
    // These edits show what the rewrite replaces past the ninth station: the name in row 10
    // survives, while the index and type in row 11 go back to АМТС11 and АМТС, and the typed нет
    // becomes не требуется.
    d.TipeStation_tabl.setCell(1, 10, "Имя 10");
    d.TipeStation_tabl.setCell(0, 11, "Новая");
    d.TipeStation_tabl.setCell(2, 11, "GSM");
    d.Sviaznost_tabl.setCell(12, 1, "АМТС-2");
    d.Rez_tabl.setCell(12, 1, "нет");

    compute::writeDefaultTables(d);

    const Rows stations = d.TipeStation_tabl.visibleRows();
    ASSERT_EQ(stations.size(), 13u);
    EXPECT_EQ(stations[9], "АМТС-7|АМТС Брест|АМТС");
    EXPECT_EQ(stations[10], "АМТС10|Имя 10|АМТС");
    EXPECT_EQ(stations[11], "АМТС11||АМТС");
    EXPECT_EQ(stations[12], "АМТС12||АМТС");
    const Rows s = d.Sviaznost_tabl.visibleRows();
    ASSERT_EQ(s.size(), 13u);
    EXPECT_EQ(s[0], "|МнТС-1|АМТС-2|Velcom|BelSEL|АМТС-3|АМТС-4|АМТС-5|АМТС-6|АМТС-7|АМТС10|АМТС11|"
                    "АМТС12");
    // Velcom reaches stations 4 to 9 through АМТС-2 but is direct to the added stations 10 to 12.
    EXPECT_EQ(s[3],
              "Velcom|прямой|прямой|-|АМТС-2|АМТС-2|АМТС-2|АМТС-2|АМТС-2|АМТС-2|прямой|прямой|"
              "прямой");
    EXPECT_EQ(s[10],
              "АМТС10|прямой|прямой|прямой|прямой|прямой|прямой|прямой|прямой|прямой|-|прямой|"
              "прямой");
    EXPECT_EQ(s[12], "АМТС12|прямой|прямой|прямой|прямой|прямой|прямой|прямой|прямой|прямой|прямой|"
                     "прямой|-");
    const Rows r = d.Rez_tabl.visibleRows();
    ASSERT_EQ(r.size(), 13u);
    // The added stations are direct to station 1 and still get не требуется, so the rewrite does
    // not search for transits as checkReservation does on a marked matrix.
    EXPECT_EQ(r[1], "МнТС-1|-|АМТС-3|АМТС-2|АМТС-2|АМТС-2|АМТС-2|АМТС-2|АМТС-2|АМТС-2|не требуется|"
                    "не требуется|не требуется");
    EXPECT_EQ(r[11], "АМТС11|не требуется|не требуется|не требуется|не требуется|не требуется|"
                     "не требуется|не требуется|не требуется|не требуется|не требуется|-|"
                     "не требуется");
    // 55 pairs now; the rows after them keep the pairs of the twelve-station mesh.
    const Rows e = d.Emcost_tabl.visibleRows();
    // The full mesh of twelve has 66 pairs, and the list keeps its 67 rows. The rewrite lists the
    // 25 default pairs, 27 between old and added stations and 3 among the added ones, 55 in all.
    // The pair АМТС11 and АМТС12 therefore shows twice, in row 55 and in the leftover row 66.
    ASSERT_EQ(e.size(), 67u);
    EXPECT_EQ(e[9], "МнТС-1|АМТС10|524");
    EXPECT_EQ(e[11], "МнТС-1|АМТС12|495");
    // Station 1 fills rows 1 to 11 and station 2 rows 12 to 21, so row 22 is the first pair of
    // Velcom, whose links to stations 4 to 9 are transits and are skipped.
    EXPECT_EQ(e[22], "Velcom|АМТС10|250");
    EXPECT_EQ(e[55], "АМТС11|АМТС12|0");
    EXPECT_EQ(e[56], "АМТС-5|АМТС12|0");
    EXPECT_EQ(e[66], "АМТС11|АМТС12|0");
}

} // namespace
