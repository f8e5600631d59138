/*
 * Projects link counts over a planning period by running the structure computation and the E.733
 * check once per year on a private copy of the design. Year 0 runs unchanged and yields the
 * channel rows and link sets; each later year applies growth to the counts left by the year
 * before. A year that throws ends the run, and the years before it remain. The table functions lay
 * the finished Forecast out as text grids, and small helpers convert growth rates, kept in tenths
 * of a percent, to and from text.
 */
#include "compute/forecast.h"

#include "compute/format.h"
#include "compute/itucheck.h"
#include "compute/structure.h"
#include "compute/texts.h"
#include "compute/warnings.h"
#include "grid/numtext.h"

#include <algorithm>

namespace compute {

namespace {

// The warnings of the copies' structure computations are those the user saw, or will see, on
// the real design; the forecast does not repeat them.
class Silent : public Warnings
{
public:
    void show(const std::string &) override {}
};

bool inRange(const ForecastInputs &inputs)
{
    // Each table entry points at its member of ForecastInputs, so a rate added to kGrowthTable is
    // also covered here, in isDefault and in growthForRow; forecastInputsLine names its rates one
    // by one.
    for (const ForecastEntry &g : kGrowthTable)
        if (inputs.*g.value < g.min || inputs.*g.value > g.max)
            return false;
    return inputs.years >= kYearsEntry.min && inputs.years <= kYearsEntry.max;
}

// The first year after 0 whose count exceeds that of year 0.
std::optional<int> firstYearAbove(const std::vector<int64_t> &counts)
{
    // Counts 4, 4, 5 give year 2. An empty list or one that holds year 0 alone gives nothing.
    for (size_t t = 1; t < counts.size(); ++t)
        if (counts[t] > counts[0])
            return static_cast<int>(t);
    return std::nullopt;
}

std::string yearText(const std::optional<int> &year)
{
    return year ? grid::fromInt(*year) : std::string(kDash);
}

} // namespace

int growthForRow(const ForecastInputs &inputs, int coefficientRow)
{
    for (const ForecastEntry &g : kGrowthTable)
        if (g.coefficientRow == coefficientRow)
            return inputs.*g.value;
    return 0;
}

bool isDefault(const ForecastInputs &inputs)
{
    for (const ForecastEntry &g : kGrowthTable)
        if (inputs.*g.value != g.byDefault)
            return false;
    return inputs.years == kYearsEntry.byDefault;
}

std::string growthText(int tenths)
{
    // The sign is written apart because -5 / 10 is 0 in whole numbers and would lose it: -5 tenths
    // must read "-0.5".
    const int magnitude = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? "-" : "") + grid::fromInt(magnitude / 10) + "." +
           grid::fromInt(magnitude % 10);
}

std::optional<int> growthFromText(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    std::string_view decimals = point == std::string_view::npos ? "" : text.substr(point + 1);
    // A point must be followed by exactly one digit, so "12." and "12.50" are refused, and the
    // four-digit limit keeps the tenths below 100000.
    if (whole.empty() || whole.size() > 4 || (whole.size() > 1 && whole.front() == '0') ||
        (point != std::string_view::npos && decimals.size() != 1))
        return std::nullopt;
    int value = 0;
    for (char ch : whole) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    // From whole units to tenths: "12.5" becomes 120 here and then 125.
    value *= 10;
    if (!decimals.empty()) {
        if (decimals.front() < '0' || decimals.front() > '9')
            return std::nullopt;
        value += decimals.front() - '0';
    }
    if (negative)
        value = -value;
    if (value < kGrowthMin || value > kGrowthMax)
        return std::nullopt;
    return value;
}

int64_t grownChannels(int64_t channels, int tenths)
{
    // Counts are never negative, so the quotient rounded up is (x + 999) / 1000.
    const int64_t scaled = channels * (1000 + tenths);
    // At 5.0 % (50 tenths) 101 channels give 101 * 1050 = 106050, and (106050 + 999) / 1000 is
    // 107. A falling count is rounded up too: 10 channels at -5.0 % come to 9.5 and stay 10.
    return (scaled + 999) / 1000;
}

Forecast computeForecast(const Design &design, const CoefficientResults &coefficients,
                         const ForecastInputs &inputs, int rho)
{
    if (!inRange(inputs))
        throw grid::Error(kErrForecastInputs);
    if (rho < kRhoMin || rho > kRhoMax)
        throw grid::Error(kErrItuRho);
    Forecast forecast;
    forecast.inputs = inputs;
    forecast.rho = rho;

    Design copy = design;
    StructureResults results;
    Silent silent;
    // The rows the structure reads, with their counts as they grow and each one's rate; known
    // once year 0 has run (it may fill the reservation matrix, which decides the pairs).
    struct Row
    {
        int row;
        int growth;
        int64_t channels;
    };
    std::vector<Row> rows;

    for (int year = 0; year <= inputs.years; ++year) {
        ItuCheck check;
        try {
            // rows is still empty in year 0, so that year runs on the design's own counts. Growth
            // starts from the rounded count of the year before: 100 at 5.0 % is 105, then 111.
            for (Row &r : rows) {
                r.channels = grownChannels(r.channels, r.growth);
                copy.Emcost_tabl.setCell(2, r.row, grid::fromInt(r.channels));
            }
            computeStructure(copy, coefficients, LinkSource::WithReservation, results, silent);
            check = checkByItuMethod(results, rho);
            if (year == 0)
                for (const ChannelUse &use : channelUses(copy))
                    rows.push_back({use.channelRow, growthForRow(inputs, use.coefficientRow),
                                    grid::toInt(copy.Emcost_tabl.cell(2, use.channelRow))});
        } catch (const grid::Error &e) {
            // The break comes before the totals are stored, so years and the lists of each link
            // set hold the same number of entries, up to the last complete year.
            forecast.stopYear = year;
            forecast.stopMessage = formatMessage(kForecastStopped, {grid::fromInt(year), e.what()});
            break;
        }

        if (year == 0) {
            forecast.stations = check.stations;
            for (const ItuLinkSet &s : check.linkSets) {
                ForecastLinkSet f;
                f.a = s.a;
                f.b = s.b;
                forecast.linkSets.push_back(f);
            }
        }
        // The counts change, the pairs do not: every year has the link sets of year 0.
        ForecastYear totals;
        totals.year = year;
        totals.links = check.reserveLinks;
        totals.ituLinks = check.links;
        // Position k means the same pair in both lists, so the order of check.linkSets must not
        // vary between years.
        for (size_t k = 0; k < forecast.linkSets.size(); ++k) {
            ForecastLinkSet &f = forecast.linkSets[k];
            const ItuLinkSet &s = check.linkSets[k];
            f.links.push_back(s.reserveLinks);
            f.ituLinks.push_back(s.links);
            if (!f.over16Year && s.links > kMaxLinksPerLinkSet)
                f.over16Year = year;
            // In year 0 the count just stored is the front itself, so linkSetsOver is 0 there.
            if (s.reserveLinks > f.links.front())
                ++totals.linkSetsOver;
        }
        forecast.years.push_back(totals);
    }

    for (ForecastLinkSet &f : forecast.linkSets) {
        f.exhaustYear = firstYearAbove(f.links);
        f.ituExhaustYear = firstYearAbove(f.ituLinks);
    }
    return forecast;
}

grid::TextGrid forecastTable(const Forecast &forecast)
{
    // With years 0 to 5 there are 17 columns: stations in 0 and 1, program counts in 2 to 7, E.733
    // counts in 8 to 13 and the three year columns in 14 to 16. When year 0 stopped, years is 0
    // and just a header row of 5 columns remains.
    const int years = forecast.lastYear() + 1;
    const int columns = 2 + 2 * years + 3;
    grid::TextGrid table(columns, static_cast<int>(forecast.linkSets.size()) + 1, 2, 1);
    table.setCell(0, 0, kForecastStationA);
    table.setCell(1, 0, kForecastStationB);
    for (int t = 0; t < years; ++t) {
        table.setCell(2 + t, 0, formatMessage(kForecastLinksColumn, {grid::fromInt(t)}));
        table.setCell(2 + years + t, 0, formatMessage(kForecastItuColumn, {grid::fromInt(t)}));
    }
    table.setCell(columns - 3, 0, kForecastExhaustColumn);
    table.setCell(columns - 2, 0, kForecastItuExhaustColumn);
    table.setCell(columns - 1, 0, kForecastOver16Column);
    int row = 1;
    for (const ForecastLinkSet &f : forecast.linkSets) {
        table.setCell(0, row, forecast.stations[static_cast<size_t>(f.a)]);
        table.setCell(1, row, forecast.stations[static_cast<size_t>(f.b)]);
        for (int t = 0; t < years; ++t) {
            table.setCell(2 + t, row, grid::fromInt(f.links[static_cast<size_t>(t)]));
            table.setCell(2 + years + t, row, grid::fromInt(f.ituLinks[static_cast<size_t>(t)]));
        }
        table.setCell(columns - 3, row, yearText(f.exhaustYear));
        table.setCell(columns - 2, row, yearText(f.ituExhaustYear));
        table.setCell(columns - 1, row, yearText(f.over16Year));
        ++row;
    }
    return table;
}

grid::TextGrid forecastYearTable(const Forecast &forecast)
{
    // One row per computed year under the header; a forecast that stopped in year 0 gives the
    // header alone.
    grid::TextGrid table(4, static_cast<int>(forecast.years.size()) + 1, 1, 1);
    for (int c = 0; c < 4; ++c)
        table.setCell(c, 0, kForecastYearHeaders[c]);
    int row = 1;
    for (const ForecastYear &y : forecast.years) {
        table.setCell(0, row, grid::fromInt(y.year));
        table.setCell(1, row, grid::fromInt(y.links));
        table.setCell(2, row, grid::fromInt(y.ituLinks));
        table.setCell(3, row, grid::fromInt(y.linkSetsOver));
        ++row;
    }
    return table;
}

std::string forecastInputsLine(const ForecastInputs &inputs, int rho)
{
    // The texts fill %1 to %5 by position, so their order must agree with the blanks in
    // kForecastInputsLine.
    return formatMessage(kForecastInputsLine,
                         {growthText(inputs.growthFixed), growthText(inputs.growthGsm),
                          growthText(inputs.growthNmt), grid::fromInt(inputs.years), rhoText(rho)});
}

} // namespace compute
