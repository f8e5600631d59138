#pragma once

#include "compute/coefficients.h"
#include "compute/design.h"
#include "compute/schema.h"
#include "grid/textgrid.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compute {

// The rate of the pairs whose coefficient is the given row of ResultKoef2_tabl.
int growthForRow(const ForecastInputs &inputs, int coefficientRow);

// True when every input has its default (no growth, five years): a design file then leaves
// them out.
bool isDefault(const ForecastInputs &inputs);

// A rate as its text with one decimal: "5.0", "-10.0", "12.5", "0.0".
std::string growthText(int tenths);

// A rate from "12.5", "-10", "0.0" (an optional minus, a whole number without leading zeros,
// at most one decimal) within kGrowthMin..kGrowthMax; otherwise nothing.
std::optional<int> growthFromText(std::string_view text);

// A channel count one year later at the given growth: ⌈C · (1000 + G) / 1000⌉ in whole numbers.
int64_t grownChannels(int64_t channels, int tenths);

// One link set over the years: its counts from year 0 to the last year computed.
struct ForecastLinkSet
{
    int a = 0; // station numbers, a < b
    int b = 0;
    std::vector<int64_t> links; // the program's count "С учетом резервирования"
    std::vector<int64_t> ituLinks; // the count by E.733
    // The first year whose count exceeds that of year 0; nothing within the years computed.
    std::optional<int> exhaustYear;
    std::optional<int> ituExhaustYear;
    // The first year (0 included) in which E.733 asks for more than 16 links.
    std::optional<int> over16Year;
};

// The totals of one year.
struct ForecastYear
{
    int year = 0;
    int64_t links = 0;
    int64_t ituLinks = 0;
    int linkSetsOver = 0; // link sets whose program count exceeds that of year 0
};

// The forecast over the planning period, year 0 being the design as it stands.
struct Forecast
{
    ForecastInputs inputs;
    int rho = 0;
    std::vector<std::string> stations; // station index of 1..n; [0] ""
    std::vector<ForecastYear> years;   // 0 … the last year computed
    std::vector<ForecastLinkSet> linkSets;
    // The year whose structure stopped and the message naming it; the years before it stay.
    std::optional<int> stopYear;
    std::string stopMessage;

    // The last year computed; -1 when even year 0 stopped.
    int lastYear() const { return static_cast<int>(years.size()) - 1; }
};

// The forecast of the design over inputs.years years: each year every channel count the
// structure reads grows by its pair's rate, the structure computation runs on a copy of the
// design with those counts and the coefficients given, and the E.733 check at rho on its
// result. Neither the design nor anything else outside changes. Throws grid::Error for
// inputs or a ρ out of range; a year that stops ends the forecast there (stopYear).
Forecast computeForecast(const Design &design, const CoefficientResults &coefficients,
                         const ForecastInputs &inputs, int rho);

// The table of the link sets: stations, program counts of years 0..N, E.733 counts of years
// 0..N and the exhaustion years ("-" for none), with its header row.
grid::TextGrid forecastTable(const Forecast &forecast);

// The totals per year: year, both totals and the link sets over year 0, with its header row.
grid::TextGrid forecastYearTable(const Forecast &forecast);

// The inputs as one line: the three rates and the period.
std::string forecastInputsLine(const ForecastInputs &inputs, int rho);

} // namespace compute
