#pragma once

#include "compute/forecast.h"
#include "compute/itucheck.h"
#include "compute/optimisation.h"
#include "compute/structure.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace cli {

enum class Format { Text, Json };

// The command line of ss7plan-cli.
struct Options
{
    std::optional<std::string> designPath; // none: the built-in design
    bool check = false;
    std::optional<int> min;
    std::optional<int> max;
    compute::Criterion criterion = compute::Criterion::Load;
    compute::LinkSource links = compute::LinkSource::WithReservation;
    Format format = Format::Text;
    std::optional<std::string> diagramPath; // the network picture, .svg or .png
    int rho = compute::kRhoDefault;         // hundredths of an Erlang
    std::optional<std::string> reportPath;  // the report, .pdf or .html
    std::optional<std::string> csvFolder;   // one CSV file per result table goes there
    std::optional<std::string> comparePath; // the other variant to set against the design
    bool forecast = false;                  // the forecast over the planning period
    // Rates in tenths of a percent in the order of compute::kGrowthTable, and the period, in
    // place of the design's; none: the design's.
    std::array<std::optional<int>, 3> growth;
    std::optional<int> years;
    bool distancesFromCoordinates = false; // Km_tabl from the coordinates before computing
    int hideBelow = 0;                     // the picture leaves out lighter relations
    int pick = 0;                          // the picture picks this station's relations out
    bool help = false;
    bool version = false;
};

// Reads the arguments after the program name into options; returns the empty text, or the
// message saying what is wrong. Thresholds are checked against their fixed bounds here and
// against each other once the design is known.
std::string parseOptions(const std::vector<std::string> &args, Options &options);

// The usage lines printed under a message about the command line.
std::string usageText();

// What --help prints: every option with its meaning and default, and the exit statuses.
std::string helpText();

// What --version prints.
std::string versionText();

} // namespace cli
