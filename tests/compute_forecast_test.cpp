/*
 * Checks the forecast of link counts under yearly channel growth: first the arithmetic and texts
 * of a single rate, then whole forecasts on small networks worked out by hand, last the built-in
 * design. The fixture fills a design and its load coefficients, a test runs computeForecast on
 * them, and the result is flattened to one text per link set or per year for comparison. Growth is
 * given in tenths of a percent and ρ in hundredths of an Erlang. A year that cannot be computed is
 * reported inside the result, while inputs out of range are thrown as grid::Error.
 */
#include "compute/coefficients.h"
#include "compute/design.h"
#include "compute/forecast.h"
#include "compute/itucheck.h"
#include "compute/snapshot.h"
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
using Counts = std::vector<int64_t>;

TEST(ForecastGrowth, YearlyRoundingUpInWholeNumbers)
{
    const struct
    {
        int64_t channels;
        // Tenths of a percent, so the yearly factor is (1000 + tenths) / 1000: 50 gives 1.05 and
        // -500 gives 0.5.
        int tenths;
        Counts years; // after 1, 2, 3, … years
    } cases[] = {
        // 959 · 1.05 = 1006.95, 1007 · 1.05 = 1057.35, 1058 · 1.05 = 1110.9.
        {959, 50, {1007, 1058, 1111}},
        // 7 · 0.5 = 3.5, 4 · 0.5 = 2, 2 · 0.5 = 1, then 0.5 is rounded up to 1 again: at most
        // -50 % a count never reaches 0 by itself.
        {7, -500, {4, 2, 1, 1}},
        // 10 · 0.9 = 9, 9 · 0.9 = 8.1 back up to 9.
        {10, -100, {9, 9, 9}},
        // A count of 0 stays 0 whatever the growth.
        {0, 1000, {0, 0}},
        {0, -500, {0, 0}},
        {123, 0, {123, 123, 123}},
        // 1 · 1.001 = 1.001 up to 2; doubling.
        {1, 1, {2, 3, 4}},
        {1000, 1000, {2000, 4000, 8000}},
        // 2147483647 · 2 needs 64 bits; the structure then refuses the count.
        {2147483647, 1000, {4294967294}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " at " + std::to_string(c.tenths));
        Counts got;
        int64_t channels = c.channels;
        // Feeds the rounded count of one year into the next, so rounding up compounds. 10 channels
        // at -10 % are still 9 in the third year, whereas 10 · 0.9³ = 7.29 rounded once would give
        // 8.
        for (size_t t = 0; t < c.years.size(); ++t) {
            channels = compute::grownChannels(channels, c.tenths);
            got.push_back(channels);
        }
        EXPECT_EQ(got, c.years);
    }
}

// The accepted form is an optional minus, a whole part without a needless leading zero and, after
// a point, exactly one digit; the value must then lie in -500..1000 tenths. So "-50.0" passes,
// while "-50.1", "5." and "05.0" do not.
TEST(ForecastGrowth, RateTexts)
{
    const struct
    {
        const char *text;
        // Empty means the text is refused, which must stay distinct from the valid rate 0 that "0"
        // and "-0.0" give.
        std::optional<int> tenths;
    } cases[] = {
        {"5.0", 50},    {"5", 50},       {"12.5", 125}, {"-10.0", -100}, {"-50.0", -500},
        {"-50", -500},  {"100.0", 1000}, {"100", 1000}, {"0.0", 0},      {"0", 0},
        {"-0.0", 0},    {"0.1", 1},      {"-0.1", -1},  {"-50.1", {}},   {"100.1", {}},
        {"101", {}},    {"", {}},        {"-", {}},     {".5", {}},      {"5.", {}},
        {"5.25", {}},   {"05.0", {}},    {"5,0", {}},   {"+5.0", {}},    {" 5.0", {}},
        {"5.0 ", {}},   {"1e1", {}},     {"--5", {}},   {"5.x", {}},     {"99999.0", {}},
        {"-100.0", {}}, {"1000.0", {}},  {"4.-", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(compute::growthFromText(c.text), c.tenths);
    }
    // The way back writes one decimal even for whole percents. -5 is the delicate case: -5 / 10 is
    // 0 in whole numbers, so the minus sign cannot come from the quotient.
    const struct
    {
        int tenths;
        const char *text;
    } texts[] = {{50, "5.0"},  {125, "12.5"},   {-100, "-10.0"}, {0, "0.0"},
                 {-5, "-0.5"}, {1000, "100.0"}, {-500, "-50.0"}, {1, "0.1"}};
    for (const auto &t : texts)
        EXPECT_EQ(compute::growthText(t.tenths), t.text);
}

using Pair = DirectPair;

// Stations 1..n of the built-in station list with the types given; only the pairs given are
// direct. Every load coefficient is ko millionths of an Erlang (1000: a pair's load in
// thousandths of an Erlang is its channel count).
class Forecast : public ::testing::Test
{
protected:
    // The number of types is also the number of stations, so there must be one type per station.
    // The numbers in a pair are its two stations, its channel count and the station its reserve
    // runs through, 0 for no reserve.
    void build(const std::vector<std::string> &types, const std::vector<Pair> &pairs,
               const char *ko = "1000")
    {
        makeDirectPairs(design, static_cast<int>(types.size()), pairs, types);
        setLoadCoefficients(coefficients, ko);
    }

    // Year 0 is a real answer, as for a link set over 16 links from the start, so a missing year
    // needs its own word.
    static std::string yearText(const std::optional<int> &year)
    {
        return year ? std::to_string(*year) : "none";
    }

    static std::string join(const Counts &counts)
    {
        std::string text;
        for (int64_t c : counts)
            text += (text.empty() ? "" : " ") + std::to_string(c);
        return text;
    }

    // One line per link set, stations by number: the program's counts, the counts by E.733
    // and the three years.
    static Rows describe(const compute::Forecast &f)
    {
        Rows rows;
        for (const compute::ForecastLinkSet &s : f.linkSets)
            rows.push_back(
                std::to_string(s.a) + "-" + std::to_string(s.b) + " links=" + join(s.links) +
                " itu=" + join(s.ituLinks) + " exhaust=" + yearText(s.exhaustYear) +
                " ituExhaust=" + yearText(s.ituExhaustYear) + " over16=" + yearText(s.over16Year));
        return rows;
    }

    // One line per year: year, both totals and the link sets over year 0.
    static Rows describeYears(const compute::Forecast &f)
    {
        Rows rows;
        for (const compute::ForecastYear &y : f.years)
            rows.push_back(std::to_string(y.year) + ": " + std::to_string(y.links) + " " +
                           std::to_string(y.ituLinks) + " " + std::to_string(y.linkSetsOver));
        return rows;
    }

    // Rates are in tenths of a percent: rates(100, 0, 0, 5) lets fixed-network pairs grow by 10.0
    // % a year for five years and holds the others still.
    static compute::ForecastInputs rates(int fixed, int gsm, int nmt, int years)
    {
        compute::ForecastInputs in;
        in.growthFixed = fixed;
        in.growthGsm = gsm;
        in.growthNmt = nmt;
        in.years = years;
        return in;
    }

    compute::Design design;
    compute::CoefficientResults coefficients;
};

TEST_F(Forecast, OneLinkSetRunsOutInYearTwoByTheProgramAndInYearFourByE733)
{
    // Three fixed-network stations, each pair reserved through the third, 10 % a year, ρ 0.20.
    // With reservation every link set carries all three loads: links = ⌈(Y12 + Y13 + Y23) /
    // 200⌉. By E.733 a link set needs the larger of ⌈Y / 200⌉ and ⌈(Y + heaviest pair rerouted
    // over it) / 400⌉; over 1-2 run 1-3 (through 2) and 2-3 (through 1), over 1-3 runs 2-3,
    // over 2-3 run 1-2 and 1-3.
    //   year  Y12  Y13  Y23  sum  links | 1-2 normal, failure | 1-3         | 2-3
    //   0     100   60  180  340  2     | 1, ⌈280/400⌉ 1      | 1, 240: 1   | 1, 280: 1
    //   1     110   66  198  374  2     | 1, 308: 1           | 1, 264: 1   | 1, 308: 1
    //   2     121   73  218  412  3     | 1, 339: 1           | 1, 291: 1   | 2, 339: 1
    //   3     134   81  240  455  3     | 1, 374: 1           | 1, 321: 1   | 2, 374: 1
    //   4     148   90  264  502  3     | 1, 412: 2           | 1, 354: 1   | 2, 412: 2
    //   5     163   99  291  553  3     | 1, 454: 2           | 1, 390: 1   | 2, 454: 2
    // (73 = ⌈72.6⌉, 218 = ⌈217.8⌉, 134 = ⌈133.1⌉, 81 = ⌈80.3⌉, 240 = ⌈239.8⌉, 148 = ⌈147.4⌉,
    // 90 = ⌈89.1⌉, 264 = ⌈264.0⌉, 163 = ⌈162.8⌉, 99 = ⌈99.0⌉, 291 = ⌈290.4⌉.)
    build({"МнТС", "АМТС", "АМТС"}, {{1, 2, 100, 3}, {1, 3, 60, 2}, {2, 3, 180, 1}});
    const compute::Forecast f =
        compute::computeForecast(design, coefficients, rates(100, 0, 0, 5), compute::kRhoDefault);
    // A period of 5 years gives six counts, since year 0 is the network as it stands. The exhaust
    // year is the first whose count exceeds that of year 0: by E.733 link set 2-3 goes from 1 to 2
    // in year 2, 1-2 in year 4, and 1-3 stays at 1, hence none.
    EXPECT_EQ(describe(f),
              (Rows{"1-2 links=2 2 3 3 3 3 itu=1 1 1 1 2 2 exhaust=2 ituExhaust=4 over16=none",
                    "1-3 links=2 2 3 3 3 3 itu=1 1 1 1 1 1 exhaust=2 ituExhaust=none over16=none",
                    "2-3 links=2 2 3 3 3 3 itu=1 1 2 2 2 2 exhaust=2 ituExhaust=2 over16=none"}));
    // The last number follows the program's counts, not those by E.733: in year 2 the three link
    // sets have grown from 2 links to 3, so it is 3, though by E.733 only 2-3 has grown. The
    // totals there are 3 · 3 = 9 and 1 + 1 + 2 = 4.
    EXPECT_EQ(describeYears(f),
              (Rows{"0: 6 3 0", "1: 6 3 0", "2: 9 4 3", "3: 9 4 3", "4: 9 5 3", "5: 9 5 3"}));
    EXPECT_FALSE(f.stopYear);
    EXPECT_EQ(f.lastYear(), 5);
    EXPECT_EQ(f.stations, (Rows{"", "МнТС-1", "АМТС-2", "Velcom"}));

    EXPECT_EQ(compute::forecastTable(f).visibleRows(),
              (Rows{"Станция А|Станция Б|По программе, год 0|По программе, год 1|По программе, год "
                    "2|По программе, год 3|По программе, год 4|По программе, год 5|По E.733, год "
                    "0|По E.733, год 1|По E.733, год 2|По E.733, год 3|По E.733, год 4|По E.733, "
                    "год 5|Год исчерпания по программе|Год исчерпания по E.733|Больше 16 "
                    "звеньев с года",
                    "МнТС-1|АМТС-2|2|2|3|3|3|3|1|1|1|1|2|2|2|4|-",
                    "МнТС-1|Velcom|2|2|3|3|3|3|1|1|1|1|1|1|2|-|-",
                    "АМТС-2|Velcom|2|2|3|3|3|3|1|1|2|2|2|2|2|2|-"}));
    EXPECT_EQ(compute::forecastYearTable(f).visibleRows(),
              (Rows{"Год|Звеньев по программе|Звеньев по E.733|Пучков, которым нужно больше "
                    "звеньев, чем в году 0",
                    "0|6|3|0", "1|6|3|0", "2|9|4|3", "3|9|4|3", "4|9|5|3", "5|9|5|3"}));
    EXPECT_EQ(compute::forecastInputsLine(f.inputs, f.rho),
              "Рост количества каналов в год, %: Абонент ТфОП 10.0, Абонент GSM 0.0, Абонент "
              "NMT-450 0.0; период планирования, лет: 5; ρ = 0.20 Эрл");
}

TEST_F(Forecast, EachPairTakesTheRateOfItsCoefficient)
{
    // Every pair 1000 channels without reserve, so links = ⌈channels / 200⌉ both ways. After one
    // year: fixed network +10 % 1100 → 6, GSM +50 % 1500 → 8, NMT-450 +100 % 2000 → 10. NMT-450
    // wins over GSM (3-4), GSM over the fixed network (1-3, 2-3), "АМТС" is fixed (1-2).
    build({"МнТС", "АМТС", "GSM", "NMT-450"}, {{1, 2, 1000, 0},
                                               {1, 3, 1000, 0},
                                               {1, 4, 1000, 0},
                                               {2, 3, 1000, 0},
                                               {2, 4, 1000, 0},
                                               {3, 4, 1000, 0}});
    // At ρ = 20 a link carries 200 thousandths of an Erlang in normal use. Without a reserve the
    // failure load equals the normal one, and ⌈Y / 400⌉ cannot exceed ⌈Y / 200⌉, so both methods
    // agree.
    const compute::Forecast f =
        compute::computeForecast(design, coefficients, rates(100, 500, 1000, 1), 20);
    EXPECT_EQ(describe(f), (Rows{"1-2 links=5 6 itu=5 6 exhaust=1 ituExhaust=1 over16=none",
                                 "1-3 links=5 8 itu=5 8 exhaust=1 ituExhaust=1 over16=none",
                                 "1-4 links=5 10 itu=5 10 exhaust=1 ituExhaust=1 over16=none",
                                 "2-3 links=5 8 itu=5 8 exhaust=1 ituExhaust=1 over16=none",
                                 "2-4 links=5 10 itu=5 10 exhaust=1 ituExhaust=1 over16=none",
                                 "3-4 links=5 10 itu=5 10 exhaust=1 ituExhaust=1 over16=none"}));
    EXPECT_EQ(describeYears(f), (Rows{"0: 30 30 0", "1: 52 52 6"}));
}

TEST_F(Forecast, ShrinkingNetworkAndTheSixteenLinkLimit)
{
    // 3300 channels without reserve: 17 links, over 16 from year 0; -50 % a year: 1650 → 9,
    // 825 → 5. 3000: 15 links, +10 % 3300 → 17 in year 1. 0 channels stay 0 links.
    build({"МнТС", "АМТС", "АМТС"}, {{1, 2, 3300, 0}, {1, 3, 3000, 0}, {2, 3, 0, 0}});
    compute::Forecast f = compute::computeForecast(design, coefficients, rates(-500, 0, 0, 2), 20);
    // The over-16 year is the first one found and does not go away when the count falls: 1-2
    // reports year 0 though it needs 9 links a year later. Falling counts do not exceed year 0, so
    // no link set runs out.
    EXPECT_EQ(describe(f),
              (Rows{"1-2 links=17 9 5 itu=17 9 5 exhaust=none ituExhaust=none over16=0",
                    "1-3 links=15 8 4 itu=15 8 4 exhaust=none ituExhaust=none over16=none",
                    "2-3 links=0 0 0 itu=0 0 0 exhaust=none ituExhaust=none over16=none"}));
    // Runs on the same design without building it again, which works because the forecast leaves
    // the design's channel counts at year 0. 3300 channels grow to 3630, and 3630 / 200 = 18.15
    // makes 19 links.
    f = compute::computeForecast(design, coefficients, rates(100, 0, 0, 1), 20);
    EXPECT_EQ(describe(f),
              (Rows{"1-2 links=17 19 itu=17 19 exhaust=1 ituExhaust=1 over16=0",
                    "1-3 links=15 17 itu=15 17 exhaust=1 ituExhaust=1 over16=1",
                    "2-3 links=0 0 itu=0 0 exhaust=none ituExhaust=none over16=none"}));
}

TEST_F(Forecast, AYearWhoseStructureStopsEndsTheForecastThere)
{
    const struct
    {
        const char *name;
        int channels;
        const char *ko;
        int years; // computed before the stop
        const char *message;
    } cases[] = {
        // 600000 · 1000 fits 32 bits, 1200000 · 1000 too, 2400000 · 1000 does not.
        {"load", 600000, "1000", 2, "Прогноз остановлен на 2-м году: Integer overflow"},
        // 1500000000 doubles to a count no 32-bit cell holds.
        {"count", 1500000000, "1", 1,
         "Прогноз остановлен на 1-м году: '3000000000' is not a valid integer value"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        build({"МнТС", "АМТС", "АМТС"}, {{1, 2, c.channels, 0}, {1, 3, 1, 0}}, c.ko);
        const compute::Design before = design;
        const compute::Forecast f =
            compute::computeForecast(design, coefficients, rates(1000, 0, 0, 5), 20);
        // Years count from 0, so the number of years computed is also the number of the year that
        // stopped: with years 0 and 1 done, the stop is in year 2 and the last year is 1.
        EXPECT_EQ(f.stopYear, c.years);
        EXPECT_EQ(f.stopMessage, c.message);
        EXPECT_EQ(f.lastYear(), c.years - 1);
        ASSERT_EQ(f.linkSets.size(), 2u);
        EXPECT_EQ(f.linkSets[0].links.size(), static_cast<size_t>(c.years));
        // Doubling raises the links at once, from 3000 to 6000 in the "load" case, so year 1 is
        // the exhaust year if it was computed. With year 0 alone there is nothing to compare.
        EXPECT_EQ(f.linkSets[0].exhaustYear, c.years > 1 ? std::optional<int>(1) : std::nullopt);
        EXPECT_TRUE(compute::sameDesign(design, before));
    }

    // Year 0 itself: an emptied channel count.
    build({"МнТС", "АМТС", "АМТС"}, {{1, 2, 10, 0}, {1, 3, 1, 0}});
    // An empty cell differs from 0 channels: 0 is a valid count that gives 0 links, while the
    // empty text is no integer and stops the structure.
    design.Emcost_tabl.setCell(2, 1, "");
    const compute::Forecast f =
        compute::computeForecast(design, coefficients, rates(0, 0, 0, 5), 20);
    EXPECT_EQ(f.stopYear, 0);
    EXPECT_EQ(f.stopMessage, "Прогноз остановлен на 0-м году: '' is not a valid integer value");
    // -1 means that not even year 0 is complete; the table then keeps its headings without year
    // columns or rows.
    EXPECT_EQ(f.lastYear(), -1);
    EXPECT_TRUE(f.linkSets.empty());
    EXPECT_EQ(compute::forecastTable(f).visibleRows(),
              (Rows{"Станция А|Станция Б|Год исчерпания по программе|Год исчерпания по "
                    "E.733|Больше 16 звеньев с года"}));
}

TEST_F(Forecast, InputsOutOfRangeAreRefused)
{
    build({"МнТС", "АМТС", "АМТС"}, {{1, 2, 10, 0}});
    const auto message = [&](const compute::ForecastInputs &in, int rho) {
        try {
            compute::computeForecast(design, coefficients, in, rho);
        } catch (const grid::Error &e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const std::string bad =
        "Рост каналов должен быть от -50.0 до 100.0 % в год, период планирования — от 1 до 20 лет";
    // Puts one value a single step outside its range while the others stay valid, so that the
    // refusal can come from that value alone. The limits themselves are allowed, as the call with
    // -500, 1000 and 20 years shows.
    EXPECT_EQ(message(rates(-501, 0, 0, 5), 20), bad);
    EXPECT_EQ(message(rates(0, 1001, 0, 5), 20), bad);
    EXPECT_EQ(message(rates(0, 0, -501, 5), 20), bad);
    EXPECT_EQ(message(rates(0, 0, 0, 0), 20), bad);
    EXPECT_EQ(message(rates(0, 0, 0, 21), 20), bad);
    EXPECT_EQ(message(rates(-500, 1000, 1000, 20), 20), "no error");
    EXPECT_EQ(message(rates(0, 0, 0, 1), 9), "Нагрузка на звено ρ должна быть от 0.10 до 0.40 Эрл");
}

TEST(ForecastDefault, BuiltInDesignYearZeroIsTheStructureAndNoGrowthChangesNothing)
{
    compute::CoefficientResults coefficients;
    compute::Design design;
    compute::findCoefficients(design, coefficients);
    const compute::Design before = design;
    // Sets the period only: the test relies on the rates that ForecastInputs starts with meaning
    // no growth.
    compute::ForecastInputs in;
    in.years = 3;
    const compute::Forecast f = compute::computeForecast(design, coefficients, in, 20);
    EXPECT_TRUE(compute::sameDesign(design, before));

    // The E.733 table of the built-in design: 25 link sets, 42 links by the program, 27 by E.733.
    compute::StructureResults results;
    compute::RecordedWarnings warnings;
    // The reference is computed after the check that the forecast left the design alone, because
    // computeStructure works on the design itself and can write into its reserve table.
    compute::computeStructure(design, coefficients, compute::LinkSource::WithoutReservation,
                              results, warnings);
    const compute::ItuCheck check = compute::checkByItuMethod(results, 20);
    ASSERT_EQ(f.linkSets.size(), 25u);
    ASSERT_EQ(f.years.size(), 4u);
    for (size_t k = 0; k < f.linkSets.size(); ++k) {
        const compute::ForecastLinkSet &s = f.linkSets[k];
        SCOPED_TRACE(std::to_string(s.a) + "-" + std::to_string(s.b));
        EXPECT_EQ(s.a, check.linkSets[k].a);
        EXPECT_EQ(s.b, check.linkSets[k].b);
        // Parentheses make four equal counts for years 0..3; braces would make a list of two
        // numbers, 4 and the link count.
        EXPECT_EQ(s.links, Counts(4, check.linkSets[k].reserveLinks));
        EXPECT_EQ(s.ituLinks, Counts(4, check.linkSets[k].links));
        EXPECT_FALSE(s.exhaustYear);
        EXPECT_FALSE(s.ituExhaustYear);
        EXPECT_FALSE(s.over16Year);
    }
    for (const compute::ForecastYear &y : f.years) {
        EXPECT_EQ(y.links, 42);
        EXPECT_EQ(y.ituLinks, 27);
        EXPECT_EQ(y.linkSetsOver, 0);
    }
}

} // namespace
