/*
 * Checks the comparison of two network variants: differing fields and cells, load and link counts
 * per link set, totals, summary lines and the changes drawn on a diagram. Net builds a small
 * network whose loads can be worked out by hand and carries it through the structure and the
 * link-set summary; compare then sets two of them against each other. The last two tests use the
 * built-in design and let compareWithVariant compute the second variant itself. Tables are
 * compared as rows of joined text through rowsOf and linkSetRows.
 */
#include "compute/comparison.h"
#include "compute/design.h"
#include "compute/diagram.h"
#include "compute/linksets.h"
#include "compute/structure.h"
#include "compute/texts.h"
#include "compute/warnings.h"
#include "grid/numtext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// A direct pair of two station indexes with its load; its second-choice route runs through the
// station via, or there is none for the empty text ("нет").
struct Pair
{
    std::string a;
    std::string b;
    // The channel count of the pair, written to column 2 of the pair list.
    int load;
    std::string via;
};

// A network of the stations given, in that order; only the pairs given are direct. Every load
// coefficient is 1000 millionths of an Erlang, so a pair's load in thousandths of an Erlang is
// its channel count. The optimisation does not run.
struct Net
{
    // The steps depend on each other: stations first, then the matrices, the pair list made from
    // them, the channel counts, and last the structure and its summary.
    Net(const std::vector<std::string> &stations, const std::vector<Pair> &pairs)
    {
        const int n = static_cast<int>(stations.size());
        design.fields.Ntipestation = grid::fromInt(n);
        grid::TextGrid &t = design.TipeStation_tabl;
        // Row 0 is the header, so station k stands in row k and n stations take n + 1 rows.
        t.setRowCount(n + 1);
        for (int k = 1; k <= n; ++k) {
            t.setCell(0, k, stations[static_cast<size_t>(k - 1)]);
            t.setCell(1, k, "узел " + stations[static_cast<size_t>(k - 1)]);
            t.setCell(2, k, compute::kTypeTrunk);
        }
        // Gives both matrices their station headings and a state without direct pairs: dashes in
        // the connectivity matrix, "не требуется" off the diagonal of the reservation matrix.
        for (grid::TextGrid *g : {&design.Sviaznost_tabl, &design.Rez_tabl}) {
            g->setColCount(n + 1);
            g->setRowCount(n + 1);
            for (int k = 1; k <= n; ++k) {
                g->setCell(0, k, t.cell(0, k));
                g->setCell(k, 0, t.cell(0, k));
                for (int l = 1; l <= n; ++l)
                    g->setCell(
                        k, l,
                        k == l ? compute::kDash
                               : (g == &design.Rez_tabl ? compute::kNotRequired : compute::kDash));
            }
        }
        // A direct pair needs an entry in both matrices. An empty via becomes the explicit text
        // for no second-choice route, which differs from "не требуется" of a pair that is not
        // direct.
        for (const Pair &p : pairs) {
            const int i = at(p.a), j = at(p.b);
            setPair(design.Sviaznost_tabl, i, j, compute::kDirect);
            setPair(design.Rez_tabl, i, j, p.via.empty() ? std::string(compute::kNone) : p.via);
        }
        // The list gets its rows from the direct pairs, so this must follow the loop above, and
        // the channel counts can be entered only afterwards.
        compute::RebuildEmcostPairs(design);
        for (int r = 1; r < design.Emcost_tabl.rowCount(); ++r)
            for (const Pair &p : pairs) {
                const std::string &x = design.Emcost_tabl.cell(0, r);
                const std::string &y = design.Emcost_tabl.cell(1, r);
                // Either order has to match: with the stations in the order S3, S1, S4, S2 the
                // list may name a pair the other way round than the Pair does.
                if ((x == p.a && y == p.b) || (x == p.b && y == p.a))
                    design.Emcost_tabl.setCell(2, r, grid::fromInt(p.load));
            }
        compute::CoefficientResults coefficients;
        // All three rows get the same coefficient, so the load does not depend on which of them a
        // pair uses.
        for (int row = 1; row <= 3; ++row)
            coefficients.ResultKoef2_tabl.setCell(1, row, "1000");
        compute::RecordedWarnings warnings;
        compute::computeStructure(design, coefficients, compute::LinkSource::WithReservation,
                                  structure, warnings);
        // The null pointer stands for the optimisation results; the columns and totals for
        // optimised links then read "—".
        summary = compute::summariseLinkSets(design, structure, nullptr, 20);
    }

    // Finds the station number by its index text. The result is 0, the header row, for an unknown
    // index, so pairs must name stations of the list.
    int at(const std::string &index) const
    {
        for (int k = 1; k < design.TipeStation_tabl.rowCount(); ++k)
            if (design.TipeStation_tabl.cell(0, k) == index)
                return k;
        return 0;
    }

    // Writes both halves, which keeps the matrix symmetric.
    static void setPair(grid::TextGrid &m, int i, int j, const std::string &text)
    {
        m.setCell(i, j, text);
        m.setCell(j, i, text);
    }

    compute::Design design;
    compute::StructureResults structure;
    std::optional<compute::LinkSetSummary> summary;
};

compute::Comparison compare(const Net &a, const Net &b)
{
    // Both summaries must hold a value here; the comparison gets pointers to them.
    return compute::compareVariants(a.design, &*a.summary, b.design, &*b.summary);
}

// The rows of a table, cells joined by "|".
Rows rowsOf(const grid::TextGrid &t)
{
    Rows out;
    for (int r = 0; r < t.rowCount(); ++r) {
        std::string line;
        for (int c = 0; c < t.colCount(); ++c)
            line += (c ? "|" : "") + t.cell(c, r);
        out.push_back(line);
    }
    return out;
}

// The link-set rows of a comparison without the header.
Rows linkSetRows(const compute::Comparison &c)
{
    // After the two stations and the variant they occur in, a row has groups of three, A, B and
    // difference: load, load with reservation, links with reservation, optimised links and E.733
    // links. A remark ends it, empty when nothing changed.
    Rows rows = rowsOf(compute::comparisonLinkSetTable(c));
    rows.erase(rows.begin());
    return rows;
}

const std::vector<std::string> kFour = {"S1", "S2", "S3", "S4"};
// Only S1-S2 has a second-choice route, through S3, so its 900 is added to S1-S3 and S2-S3: 100 +
// 900 = 1000 each. At 200 a link, rounded up, 900 and 1000 need 5 links and 100 needs 1.
const std::vector<Pair> kFourPairs = {{"S1", "S2", 900, "S3"},
                                      {"S1", "S3", 100, ""},
                                      {"S2", "S3", 100, ""},
                                      {"S1", "S4", 100, ""},
                                      {"S2", "S4", 100, ""}};

TEST(Comparison, IdenticalDesignsDifferInNothing)
{
    // Two separately built networks, so equality has to come from their contents.
    const Net a(kFour, kFourPairs), b(kFour, kFourPairs);
    const compute::Comparison c = compare(a, b);
    EXPECT_TRUE(c.same());
    EXPECT_TRUE(c.fields.empty());
    EXPECT_TRUE(c.grids.empty());
    EXPECT_EQ(linkSetRows(c), (Rows{"S1|S2|оба|900|900|0|900|900|0|5|5|0|—|—|—|5|5|0|",
                                    "S1|S3|оба|100|100|0|1000|1000|0|5|5|0|—|—|—|3|3|0|",
                                    "S1|S4|оба|100|100|0|100|100|0|1|1|0|—|—|—|1|1|0|",
                                    "S2|S3|оба|100|100|0|1000|1000|0|5|5|0|—|—|—|3|3|0|",
                                    "S2|S4|оба|100|100|0|100|100|0|1|1|0|—|—|—|1|1|0|"}));
    // 900 + 4 × 100 = 1300; with the reserve of 1-2 over 1-3 and 2-3: 3100; 5 + 5 + 1 + 5 + 1.
    // By E.733 a failure of 1-2 puts its 900 on 1-3 and 2-3: 1000 at 400 a link, 3 links each;
    // 5 + 3 + 1 + 3 + 1.
    EXPECT_EQ(
        rowsOf(compute::comparisonTotalsTable(c)),
        (Rows{"Итог|Вариант А|Вариант Б|Разница", "Сигнальная нагрузка Y *10^3, Эрл|1300|1300|0",
              "С учетом резервирования Y *10^3, Эрл|3100|3100|0",
              "Звеньев с учетом резервирования|17|17|0", "Звеньев после оптимизации|—|—|—",
              "Звеньев по E.733|13|13|0"}));
    EXPECT_EQ(compute::comparisonSummaryLines(c), Rows{"Варианты не различаются"});
}

TEST(Comparison, AStationAddedToB)
{
    std::vector<std::string> five = kFour;
    five.push_back("S5");
    std::vector<Pair> more = kFourPairs;
    more.push_back({"S4", "S5", 300, ""});
    const Net a(kFour, kFourPairs), b(five, more);
    const compute::Comparison c = compare(a, b);
    EXPECT_FALSE(c.same());
    // Among the fields just the station count differs; the other changes are in the tables.
    ASSERT_EQ(c.fields.size(), 1u);
    EXPECT_EQ(c.fields[0].name, "Ntipestation");
    EXPECT_EQ(c.fields[0].a, "4");
    EXPECT_EQ(c.fields[0].b, "5");
    // The new station's row in the station list; its cells in the matrices against S1..S4
    // (both halves: 8 cells each); its pair in the pair list.
    EXPECT_EQ(rowsOf(compute::comparisonCellTable(c)),
              (Rows{"Таблица|Ячейка [столбец, строка]|Вариант А|Вариант Б|Различных ячеек",
                    "TipeStation_tabl|[0, 5]||S5|3",
                    "|[1, 5]||узел S5|",
                    "|[2, 5]||АМТС|",
                    "Sviaznost_tabl|[1, 5]||-|8",
                    "|[2, 5]||-|",
                    "|[3, 5]||-|",
                    "|[4, 5]||прямой|",
                    "|[5, 1]||-|",
                    "Emcost_tabl|[2, 6]||300|1",
                    "Rez_tabl|[1, 5]||не требуется|8",
                    "|[2, 5]||не требуется|",
                    "|[3, 5]||не требуется|",
                    "|[4, 5]||нет|",
                    "|[5, 1]||не требуется|",
                    "Km_tabl|[1, 5]||0|8",
                    "|[2, 5]||0|",
                    "|[3, 5]||0|",
                    "|[4, 5]||0|",
                    "|[5, 1]||0|"}));
    const Rows rows = linkSetRows(c);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], "S1|S2|оба|900|900|0|900|900|0|5|5|0|—|—|—|5|5|0|");
    // For a link set found only in B the cells of A read "—" and the differences are B's full
    // values. 300 at 200 a link gives 2 links.
    EXPECT_EQ(rows[5], "S4|S5|только Б|—|300|+300|—|300|+300|—|2|+2|—|—|—|—|2|+2|больше звеньев");
    // The 17 links of the four stations plus 2 for S4-S5.
    EXPECT_EQ(c.totals.reserveLinks.b, 19);
    // The 28 cells are 3 + 8 + 1 + 8 + 8. The count includes the cells beyond the five that the
    // table above lists for a matrix.
    EXPECT_EQ(compute::comparisonSummaryLines(c),
              Rows{"Различаются: полей 1, таблиц 5 (ячеек 28); пучков с другим количеством "
                   "звеньев: 1"});
}

TEST(Comparison, TheSameStationsInAnotherOrder)
{
    // The station numbers differ, the stations and their link sets do not.
    const Net a(kFour, kFourPairs), b({"S3", "S1", "S4", "S2"}, kFourPairs);
    // Stations have to be matched by their index text. S1 is number 1 in A but 2 in B, so matching
    // by number would compare S1-S2 of A with S3-S1 of B.
    const compute::Comparison c = compare(a, b);
    EXPECT_TRUE(c.same()) << compute::comparisonSummaryLines(c).back();
    // The matrices hold their cells in other places in B, yet no cell may count as different.
    EXPECT_TRUE(c.grids.empty());
    ASSERT_EQ(c.linkSets.size(), 5u);
    for (const compute::LinkSetDifference &s : c.linkSets) {
        SCOPED_TRACE(s.a + "-" + s.b);
        EXPECT_TRUE(s.inA && s.inB);
        EXPECT_EQ(s.reserveLinksA, s.reserveLinksB);
        EXPECT_EQ(s.linkChange(), 0);
    }
    // A's numbering names the pairs.
    EXPECT_EQ(c.linkSets[0].a, "S1");
    EXPECT_EQ(c.linkSets[0].b, "S2");
}

TEST(Comparison, AChangedReservationMovesLoadToOtherLinkSets)
{
    // 1-2 reserved through S4 instead of S3: its 900 leaves 1-3 and 2-3 for 1-4 and 2-4. The
    // totals stay; four link sets change by four links each.
    std::vector<Pair> viaS4 = kFourPairs;
    // The first pair is S1-S2, the one with a reserve.
    viaS4[0].via = "S4";
    const Net a(kFour, kFourPairs), b(kFour, viaS4);
    const compute::Comparison c = compare(a, b);
    EXPECT_TRUE(c.fields.empty());
    // One changed reservation counts as two cells, since the matrix holds it in both halves.
    EXPECT_EQ(rowsOf(compute::comparisonCellTable(c)),
              (Rows{"Таблица|Ячейка [столбец, строка]|Вариант А|Вариант Б|Различных ячеек",
                    "Rez_tabl|[1, 2]|S3|S4|2", "|[2, 1]|S3|S4|"}));
    // S1-S3 falls from 100 + 900 = 1000 to 100, which takes it from 5 links to 1, and by E.733
    // from 3 to 1. S1-S4 makes the opposite move, and S2-S3 and S2-S4 follow the same pattern.
    EXPECT_EQ(linkSetRows(c),
              (Rows{"S1|S2|оба|900|900|0|900|900|0|5|5|0|—|—|—|5|5|0|",
                    "S1|S3|оба|100|100|0|1000|100|-900|5|1|-4|—|—|—|3|1|-2|меньше звеньев",
                    "S1|S4|оба|100|100|0|100|1000|+900|1|5|+4|—|—|—|1|3|+2|больше звеньев",
                    "S2|S3|оба|100|100|0|1000|100|-900|5|1|-4|—|—|—|3|1|-2|меньше звеньев",
                    "S2|S4|оба|100|100|0|100|1000|+900|1|5|+4|—|—|—|1|3|+2|больше звеньев"}));
    EXPECT_EQ(c.totals.reserveLinks.a, 17);
    EXPECT_EQ(c.totals.reserveLinks.b, 17);
    // Equal totals do not make the variants equal.
    EXPECT_FALSE(c.same());

    // The picture of A's structure colours its lines by the same changes.
    compute::Diagram d =
        compute::structureDiagram(a.design, a.structure, compute::LinkSource::WithReservation);
    compute::addLinkChanges(d, c);
    Rows changes;
    for (const compute::DiagramRelation &r : d.relations)
        if (r.linkChange)
            changes.push_back(std::to_string(r.a) + "-" + std::to_string(r.b) + " " +
                              std::to_string(*r.linkChange));
    // The diagram holds the direction of a change, not its size: S1-S3 loses four links and shows
    // -1. The numbers are A's station numbers.
    EXPECT_EQ(changes, (Rows{"1-2 0", "1-3 -1", "1-4 1", "2-3 -1", "2-4 1"}));
}

TEST(Comparison, ABWhoseStructureStopsIsComparedAsFarAsItGot)
{
    // The built-in design against itself with one channel count emptied: B stops in the
    // structure and has no link sets; its inputs still compare.
    compute::VariantSettings settings;
    // Computing A first supplies the design and the link sets that B is held against.
    const compute::Variant a = compute::computeVariant(compute::Design(), settings);
    ASSERT_FALSE(a.errorStage) << a.errorMessage;
    ASSERT_TRUE(a.linkSets);
    compute::Design b;
    // An emptied channel count cannot be converted to an integer, so B stops at the structure.
    b.Emcost_tabl.setCell(2, 3, "");
    b.fields.Min = "30"; // the thresholds are A's
    // B is handed over as a bare design and computed inside the call with the same settings as A.
    // Its own threshold is replaced by them, which is why the changed Min does not appear among
    // the fields below.
    const compute::Comparison c =
        compute::compareWithVariant(a.session.design, &*a.linkSets, b, settings, "b.json");
    EXPECT_EQ(c.other, "b.json");
    EXPECT_EQ(compute::comparisonCaption(c), "Сравнение с вариантом «b.json»");
    EXPECT_EQ(c.otherErrorStage, compute::Stage::Structure);
    EXPECT_EQ(c.otherErrorMessage, "'' is not a valid integer value");
    EXPECT_TRUE(c.fields.empty());
    ASSERT_EQ(c.grids.size(), 1u);
    EXPECT_EQ(c.grids[0].name, "Emcost_tabl");
    EXPECT_EQ(c.grids[0].cells, 1);
    // The 25 link sets are A's; each would otherwise be paired with one of B, which has none.
    ASSERT_EQ(c.linkSets.size(), 25u);
    EXPECT_TRUE(c.linkSets[0].inA);
    EXPECT_FALSE(c.linkSets[0].inB);
    // A total that B never reached is empty, not zero, so it cannot be mistaken for a network
    // without links.
    EXPECT_FALSE(c.totals.reserveLinks.b);
    EXPECT_EQ(c.totals.reserveLinks.a, 42);
    // The stop is reported first, ahead of the differences, so that a reader knows the rest is
    // incomplete.
    EXPECT_EQ(compute::comparisonSummaryLines(c).front(),
              "Расчёт варианта Б остановлен («Вычисление структуры сети ОКС №7»): '' is not a "
              "valid integer value");
}

TEST(Comparison, TheBuiltInDesignAgainstItselfDiffersInNoRow)
{
    compute::VariantSettings settings;
    const compute::Variant a = compute::computeVariant(compute::Design(), settings);
    // The link sets are dereferenced here, which requires that the built-in design computes
    // without an error, as the test above asserts.
    const compute::Comparison c = compute::compareWithVariant(a.session.design, &*a.linkSets,
                                                              compute::Design(), settings, "b");
    EXPECT_TRUE(c.same());
    EXPECT_EQ(c.linkSets.size(), 25u);
    // The remark is the last cell, so a row without one ends with the separator.
    for (const std::string &row : linkSetRows(c))
        EXPECT_EQ(row.substr(row.size() - 1), "|") << row; // no change noted
    // The optimisation ran on both: 37 links each.
    EXPECT_EQ(c.totals.optimisedLinks.a, 37);
    EXPECT_EQ(c.totals.optimisedLinks.b, 37);
}

} // namespace
