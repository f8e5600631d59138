#include "compute/coefficients.h"
#include "compute/design.h"
#include "compute/itucheck.h"
#include "compute/structure.h"
#include "compute/texts.h"
#include "compute/warnings.h"
#include "grid/numtext.h"
#include "tests/support/directpairs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

using Pair = DirectPair;

// Stations 1..n of the built-in station list; only the pairs given are direct. Every load
// coefficient is 1000 millionths of an Erlang, so a pair's load in thousandths of an Erlang is
// its channel count.
class ItuCheck : public ::testing::Test
{
protected:
    void build(int n, const std::vector<Pair> &pairs)
    {
        makeDirectPairs(design, n, pairs);
        setLoadCoefficients(coefficients, "1000");
        compute::computeStructure(design, coefficients, compute::LinkSource::WithReservation,
                                  results, warnings);
        ASSERT_TRUE(warnings.texts.empty());
    }

    // One line per link set, stations by number; notes O (over 16), U (uneven), R (no reserve).
    static Rows describe(const compute::ItuCheck &check)
    {
        Rows rows;
        for (const compute::ItuLinkSet &s : check.linkSets) {
            std::string notes;
            notes += s.overMaximum ? "O" : "";
            notes += s.uneven ? "U" : "";
            notes += s.noReserve ? "R" : "";
            const std::string of = s.failureOfA == 0 ? "none"
                                                     : std::to_string(s.failureOfA) + "-" +
                                                           std::to_string(s.failureOfB);
            rows.push_back(std::to_string(s.a) + "-" + std::to_string(s.b) +
                           " Y=" + std::to_string(s.load) + " F=" + std::to_string(s.failureLoad) +
                           " of=" + of + " normal=" + std::to_string(s.linksNormal) + " failure=" +
                           std::to_string(s.linksFailure) + " links=" + std::to_string(s.links) +
                           " own=" + std::to_string(s.reserveLinks) + " notes=" + notes);
        }
        return rows;
    }

    compute::Design design;
    compute::CoefficientResults coefficients;
    compute::StructureResults results;
    compute::RecordedWarnings warnings;
};

// Each pair's reserve runs over the other two link sets.
const std::vector<Pair> kTriangle = {{1, 2, 900, 3}, {1, 3, 500, 2}, {2, 3, 700, 1}};

TEST_F(ItuCheck, TriangleAtSeveralRho)
{
    // Every link set carries 900 + 500 + 700 = 2100 with reservation: 11 links by the program.
    // Failure loads: 1-2 900 + max(500, 700); 1-3 500 + max(900, 700); 2-3 700 + max(900, 500).
    const struct
    {
        int rho;
        Rows rows;
        int links;
    } cases[] = {
        // Normal Y / 200, failure F / 400, rounded up.
        {20,
         {"1-2 Y=900 F=1600 of=2-3 normal=5 failure=4 links=5 own=11 notes=U",
          "1-3 Y=500 F=1400 of=1-2 normal=3 failure=4 links=4 own=11 notes=",
          "2-3 Y=700 F=1600 of=1-2 normal=4 failure=4 links=4 own=11 notes="},
         13},
        // Y / 400 and F / 800.
        {40,
         {"1-2 Y=900 F=1600 of=2-3 normal=3 failure=2 links=3 own=11 notes=U",
          "1-3 Y=500 F=1400 of=1-2 normal=2 failure=2 links=2 own=11 notes=",
          "2-3 Y=700 F=1600 of=1-2 normal=2 failure=2 links=2 own=11 notes="},
         7},
        // Y / 100 and F / 200.
        {10,
         {"1-2 Y=900 F=1600 of=2-3 normal=9 failure=8 links=9 own=11 notes=U",
          "1-3 Y=500 F=1400 of=1-2 normal=5 failure=7 links=7 own=11 notes=U",
          "2-3 Y=700 F=1600 of=1-2 normal=7 failure=8 links=8 own=11 notes="},
         24},
    };
    build(3, kTriangle);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rho);
        const compute::ItuCheck check = compute::checkByItuMethod(results, c.rho);
        EXPECT_EQ(check.rho, c.rho);
        EXPECT_EQ(describe(check), c.rows);
        EXPECT_EQ(check.links, c.links);
        EXPECT_EQ(check.reserveLinks, 33);
        EXPECT_EQ(check.difference(), c.links - 33);
    }
}

TEST_F(ItuCheck, TiesGoToTheFirstPairAndUnusedLinkSetsKeepTheirLoad)
{
    // 1-4 reserved through 2 (over 1-2 and 2-4), 2-3 through 1 (over 1-2 and 1-3), the rest
    // without reserve. 1-2 carries both at 300: 1-4 comes first in the order k = 1..n,
    // l = k + 1..n, though 2-3 would come first column by column. No route uses 1-4, 2-3 or 3-4.
    build(4, {{1, 2, 100, 0},
              {1, 3, 200, 0},
              {1, 4, 300, 2},
              {2, 3, 300, 1},
              {2, 4, 400, 0},
              {3, 4, 500, 0}});
    const compute::ItuCheck check = compute::checkByItuMethod(results, 20);
    // With reservation: 1-2 100 + 300 + 300, 1-3 200 + 300, 2-4 400 + 300.
    EXPECT_EQ(describe(check),
              (Rows{"1-2 Y=100 F=400 of=1-4 normal=1 failure=1 links=1 own=4 notes=R",
                    "1-3 Y=200 F=500 of=2-3 normal=1 failure=2 links=2 own=3 notes=R",
                    "1-4 Y=300 F=300 of=none normal=2 failure=1 links=2 own=2 notes=",
                    "2-3 Y=300 F=300 of=none normal=2 failure=1 links=2 own=2 notes=",
                    "2-4 Y=400 F=700 of=1-4 normal=2 failure=2 links=2 own=4 notes=R",
                    "3-4 Y=500 F=500 of=none normal=3 failure=2 links=3 own=3 notes=UR"}));
    EXPECT_EQ(check.links, 12);
    EXPECT_EQ(check.reserveLinks, 18);
}

TEST_F(ItuCheck, LinkCountsAroundTheLimitsOfALinkSet)
{
    // No reserves, so F = Y and the normal load decides: Y / 200 rounded up.
    build(4, {{1, 2, 0, 0},
              {1, 3, 600, 0},
              {1, 4, 800, 0},
              {2, 3, 3200, 0},
              {2, 4, 3201, 0},
              {3, 4, 6400, 0}});
    const compute::ItuCheck check = compute::checkByItuMethod(results, 20);
    EXPECT_EQ(describe(check),
              (Rows{"1-2 Y=0 F=0 of=none normal=0 failure=0 links=0 own=0 notes=R",
                    "1-3 Y=600 F=600 of=none normal=3 failure=2 links=3 own=3 notes=UR",
                    "1-4 Y=800 F=800 of=none normal=4 failure=2 links=4 own=4 notes=R",
                    "2-3 Y=3200 F=3200 of=none normal=16 failure=8 links=16 own=16 notes=R",
                    "2-4 Y=3201 F=3201 of=none normal=17 failure=9 links=17 own=17 notes=OUR",
                    "3-4 Y=6400 F=6400 of=none normal=32 failure=16 links=32 own=32 notes=OUR"}));
}

TEST_F(ItuCheck, NotesAreSpelledOutInOrder)
{
    compute::ItuLinkSet s;
    EXPECT_TRUE(compute::ituNotes(s).empty());
    s.overMaximum = s.uneven = s.noReserve = true;
    EXPECT_EQ(compute::ituNotes(s),
              (Rows{"больше 16 звеньев в пучке", "неравномерное распределение нагрузки по звеньям",
                    "нет пути второго выбора: при отказе пучка его нагрузка теряется"}));
}

TEST_F(ItuCheck, PairsWithoutAUsableReserveLoseTheirTraffic)
{
    // 1-2 through 3, but 3-2 is no link set; 1-3 names no station; 1-4 through itself; 2-4
    // through 1 over 1-2 and 1-4. The structure computation refuses the first and the third, so
    // they are written into its results here: their traffic must not reach any other link set.
    build(4, {{1, 2, 500, 0}, {1, 3, 400, 0}, {1, 4, 300, 0}, {2, 4, 200, 1}});
    setPair(design.Rez_tabl, 1, 3, "X");
    compute::computeStructure(design, coefficients, compute::LinkSource::WithReservation, results,
                              warnings);
    results.reserveTransit[1 * 5 + 2] = 3;
    results.reserveTransit[1 * 5 + 4] = 1;
    const compute::ItuCheck check = compute::checkByItuMethod(results, 20);
    EXPECT_EQ(describe(check),
              (Rows{"1-2 Y=500 F=700 of=2-4 normal=3 failure=2 links=3 own=4 notes=UR",
                    "1-3 Y=400 F=400 of=none normal=2 failure=1 links=2 own=2 notes=R",
                    "1-4 Y=300 F=500 of=2-4 normal=2 failure=2 links=2 own=3 notes=R",
                    "2-4 Y=200 F=200 of=none normal=1 failure=1 links=1 own=1 notes="}));
}

TEST_F(ItuCheck, ImpossiblePairsAreNoLinkSets)
{
    // Stations 1 and 2 have no common neighbour, so the reservation check writes "невозможно":
    // the pair carries nothing, and 1-3 has no second route either.
    build(3, {{1, 2, 500, 0}, {1, 3, 300, 0}});
    setPair(design.Rez_tabl, 1, 2, compute::kNotSet);
    compute::computeStructure(design, coefficients, compute::LinkSource::WithReservation, results,
                              warnings);
    ASSERT_EQ(design.Rez_tabl.cell(1, 2), "невозможно");
    EXPECT_EQ(describe(compute::checkByItuMethod(results, 20)),
              (Rows{"1-3 Y=300 F=300 of=none normal=2 failure=1 links=2 own=2 notes=R"}));
}

TEST_F(ItuCheck, WithoutACompletedStructureTheCheckStops)
{
    const char *const noStructure = "Структура сети ОКС №7 не вычислена: сначала выполните "
                                    "«Вычисление структуры сети ОКС №7»";
    const auto message = [&](int rho) {
        try {
            compute::checkByItuMethod(results, rho);
        } catch (const grid::Error &e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(20), noStructure);

    build(3, kTriangle);
    EXPECT_EQ(message(9), "Нагрузка на звено ρ должна быть от 0.10 до 0.40 Эрл");
    EXPECT_EQ(message(41), "Нагрузка на звено ρ должна быть от 0.10 до 0.40 Эрл");
    EXPECT_EQ(message(10), "no error");
    EXPECT_EQ(message(40), "no error");

    // A structure that stopped half-way leaves nothing to check.
    design.Emcost_tabl.setCell(2, 3, "");
    EXPECT_THROW(compute::computeStructure(design, coefficients,
                                           compute::LinkSource::WithReservation, results, warnings),
                 grid::Error);
    EXPECT_EQ(message(20), noStructure);

    // The station count changed under the tables.
    build(3, kTriangle);
    results.Nagruz_tabl.setColCount(5);
    EXPECT_EQ(message(20), noStructure);

    build(3, kTriangle);
    results.Nagruz_tabl.setCell(1, 3, "5x");
    EXPECT_EQ(message(20),
              "Сигнальная нагрузка между станциями МнТС-1 и Velcom не является целым числом: '5x'");
    results.Nagruz_tabl.setCell(1, 3, "-1");
    EXPECT_EQ(message(20),
              "Сигнальная нагрузка между станциями МнТС-1 и Velcom не является целым числом: '-1'");
    build(3, kTriangle);
    results.Rezerv_tabl.setCell(2, 3, "");
    EXPECT_EQ(message(20), "Сигнальная нагрузка с учетом резервирования между станциями АМТС-2 и "
                           "Velcom не является целым числом: ''");
}

TEST(ItuCheckDefault, BuiltInDesignAtTheDefaultRho)
{
    // Stations 1 МнТС-1, 2 АМТС-2, 3 Velcom, 4 BelSEL, 5..9 АМТС-3..АМТС-7. 1-2 is reserved
    // through 5; 1-k and 2-k (k = 3..9) through 2 and 1; the pairs among 5..9 through 2.
    // So 1-2 carries the reserves of 1-3..1-9 and 2-3..2-9, the heaviest 2-3 (206): F = 427.
    // 1-k carries 2-k, and 1-5 also 1-2 (221 > 114): F 1-3 327, 1-4 84, 1-5 314, 1-6 163,
    // 1-7 120, 1-8 82, 1-9 177. 2-k carries 1-k, 2-5 also 1-2, and 2-k (k >= 5) the pairs of k
    // among 5..9: 2-3 327 (1-3), 2-4 84 (1-4), 2-5 114 + 221, 2-6 107 + 57 (6-9),
    // 2-7 92 + 44 (5-7), 2-8 41 + 41 (1-8 and 5-8 tie, 1-8 first), 2-9 107 + 70 (1-9).
    // No route uses the pairs among 5..9. At ρ 0.20 only 1-2 (221) and 2-3 (206) need 2
    // links for their normal load; every failure load is at most 427, 2 links of 0.4 Erl.
    // Method: 2 + 7 + 2 + 6 + 10 = 27. The program's counts with reservation:
    // 7 2 1 3 1 1 1 1 | 2 1 4 2 2 2 2 | ten 1s: 17 + 15 + 10 = 42. -15 of 42 is -35.71 %.
    compute::CoefficientResults coefficients;
    compute::findCoefficients(compute::Design(), coefficients);
    compute::Design design;
    compute::StructureResults results;
    compute::RecordedWarnings warnings;
    compute::computeStructure(design, coefficients, compute::LinkSource::WithoutReservation,
                              results, warnings);
    const compute::ItuCheck check = compute::checkByItuMethod(results, compute::kRhoDefault);
    EXPECT_EQ(
        compute::ituTable(check).visibleRows(),
        (Rows{"Станция А|Станция Б|Нагрузка Y *10^3, Эрл|При отказе F *10^3, Эрл|Отказ пучка|"
              "Звеньев в норме|Звеньев при отказе|Звеньев по E.733|Звеньев по программе|Разница|"
              "Примечания",
              "МнТС-1|АМТС-2|221|427|АМТС-2 – Velcom|2|2|2|7|-5|",
              "МнТС-1|Velcom|121|327|АМТС-2 – Velcom|1|1|1|2|-1|",
              "МнТС-1|BelSEL|24|84|АМТС-2 – BelSEL|1|1|1|1|0|",
              "МнТС-1|АМТС-3|93|314|МнТС-1 – АМТС-2|1|1|1|3|-2|",
              "МнТС-1|АМТС-4|56|163|АМТС-2 – АМТС-4|1|1|1|1|0|",
              "МнТС-1|АМТС-5|28|120|АМТС-2 – АМТС-5|1|1|1|1|0|",
              "МнТС-1|АМТС-6|41|82|АМТС-2 – АМТС-6|1|1|1|1|0|",
              "МнТС-1|АМТС-7|70|177|АМТС-2 – АМТС-7|1|1|1|1|0|",
              "АМТС-2|Velcom|206|327|МнТС-1 – Velcom|2|1|2|2|0|",
              "АМТС-2|BelSEL|60|84|МнТС-1 – BelSEL|1|1|1|1|0|",
              "АМТС-2|АМТС-3|114|335|МнТС-1 – АМТС-2|1|1|1|4|-3|",
              "АМТС-2|АМТС-4|107|164|АМТС-4 – АМТС-7|1|1|1|2|-1|",
              "АМТС-2|АМТС-5|92|136|АМТС-3 – АМТС-5|1|1|1|2|-1|",
              "АМТС-2|АМТС-6|41|82|МнТС-1 – АМТС-6|1|1|1|2|-1|",
              "АМТС-2|АМТС-7|107|177|МнТС-1 – АМТС-7|1|1|1|2|-1|",
              "АМТС-3|АМТС-4|48|48|-|1|1|1|1|0|",
              "АМТС-3|АМТС-5|44|44|-|1|1|1|1|0|",
              "АМТС-3|АМТС-6|41|41|-|1|1|1|1|0|",
              "АМТС-3|АМТС-7|62|62|-|1|1|1|1|0|",
              "АМТС-4|АМТС-5|28|28|-|1|1|1|1|0|",
              "АМТС-4|АМТС-6|33|33|-|1|1|1|1|0|",
              "АМТС-4|АМТС-7|57|57|-|1|1|1|1|0|",
              "АМТС-5|АМТС-6|39|39|-|1|1|1|1|0|",
              "АМТС-5|АМТС-7|36|36|-|1|1|1|1|0|",
              "АМТС-6|АМТС-7|28|28|-|1|1|1|1|0|"}));
    EXPECT_EQ(check.links, 27);
    EXPECT_EQ(check.reserveLinks, 42);
    EXPECT_EQ(compute::ituTotals(check), "Звеньев по E.733: 27, по программе (с учетом "
                                         "резервирования): 42, разница: -15 (-35.7 %)");
}

TEST(ItuCheckTexts, RhoText)
{
    const struct
    {
        const char *text;
        std::optional<int> rho;
    } cases[] = {
        {"0.20", 20}, {"0.2", 20},  {"0.10", 10}, {"0.1", 10},   {"0.40", 40},
        {"0.4", 40},  {"0.37", 37}, {"0.09", {}}, {"0.41", {}},  {"0.5", {}},
        {"0.05", {}}, {".2", {}},   {"0,20", {}}, {"0.200", {}}, {"1.00", {}},
        {"", {}},     {"0.2x", {}}, {" 0.2", {}}, {"0.", {}},    {"-0.2", {}},
        {"00.2", {}}, {"0.+2", {}}, {"0.2 ", {}}, {"20", {}},    {"0.1e", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(compute::rhoFromText(c.text), c.rho);
    }
    EXPECT_EQ(compute::rhoText(10), "0.10");
    EXPECT_EQ(compute::rhoText(20), "0.20");
    EXPECT_EQ(compute::rhoText(40), "0.40");
}

TEST(ItuCheckTexts, PercentOfTheDifferenceRoundsHalvesToEven)
{
    const struct
    {
        int links;
        int reserveLinks;
        std::optional<int64_t> permille;
        const char *percent;
    } cases[] = {
        {27, 42, -357, "-35.7 %"}, // -357.14
        {9, 8, 125, "+12.5 %"},    // exact
        {17, 16, 62, "+6.2 %"},    // 62.5 to the even 62
        {19, 16, 188, "+18.8 %"},  // 187.5 to the even 188
        {15, 16, -62, "-6.2 %"},   // -62.5 to -62
        {13, 16, -188, "-18.8 %"}, // -187.5 to -188
        {16, 16, 0, "0.0 %"},
        {1, 3, -667, "-66.7 %"}, // -666.67
        {0, 0, {}, ""},
        {5, 0, {}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.links) + " of " + std::to_string(c.reserveLinks));
        compute::ItuCheck check;
        check.links = c.links;
        check.reserveLinks = c.reserveLinks;
        EXPECT_EQ(compute::differencePermille(check), c.permille);
        if (c.permille) {
            EXPECT_EQ(compute::percentText(*c.permille), c.percent);
        }
    }
    compute::ItuCheck check;
    check.links = 3;
    EXPECT_EQ(compute::ituTotals(check),
              "Звеньев по E.733: 3, по программе (с учетом резервирования): 0, разница: +3");
}

} // namespace
