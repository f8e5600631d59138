#pragma once

#include "compute/structure.h"
#include "grid/textgrid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace compute {

// ρ, the load a link may carry in normal operation, in hundredths of an Erlang; under a single
// failure a link may carry 2ρ.
inline constexpr int kRhoMin = 10;
inline constexpr int kRhoMax = 40;
inline constexpr int kRhoDefault = 20;

// The most links a link set may have, shared evenly only over 1, 2, 4, 8 or 16 of them.
inline constexpr int kMaxLinksPerLinkSet = 16;

// One link set {a, b}, a < b (station numbers 1..n), dimensioned for normal load and the worst
// single failure. Loads in thousandths of an Erlang.
struct ItuLinkSet
{
    int a = 0;
    int b = 0;
    int32_t load = 0;        // Y, the pair's own load
    int64_t failureLoad = 0; // F, Y plus the heaviest pair rerouted over this link set
    int failureOfA = 0;      // the pair whose failure gives F; 0 and 0 when no route uses it
    int failureOfB = 0;
    int64_t linksNormal = 0;
    int64_t linksFailure = 0;
    int64_t links = 0;        // the larger of the two
    int32_t reserveLinks = 0; // the structure's own count with reservation
    bool overMaximum = false; // more than 16 links
    bool uneven = false;      // a count the load cannot be shared evenly over
    bool noReserve = false;   // its own traffic has no usable second-choice route

    // links minus the structure's count: above 0 where the structure gives fewer links.
    int64_t difference() const { return links - reserveLinks; }
};

// The check of a computed structure by the ITU-T method, for one ρ.
struct ItuCheck
{
    int rho = kRhoDefault;
    std::vector<std::string> stations; // station index of 1..n as the headers hold it; [0] ""
    std::vector<ItuLinkSet> linkSets;  // i = 1..n, j = i + 1..n
    int64_t links = 0;                 // totals over the link sets
    int64_t reserveLinks = 0;

    int64_t difference() const { return links - reserveLinks; }
};

// Checks every link set of a completed structure computation at rho (hundredths, kRhoMin..
// kRhoMax). Throws grid::Error when no completed computation is in results or a load cell is
// neither "-" nor a whole number of at least 0.
ItuCheck checkByItuMethod(const StructureResults &results, int rho);

// The notes of a link set, in the order over 16, uneven, no reserve.
std::vector<std::string> ituNotes(const ItuLinkSet &linkSet);

// ρ as its text, "0.20" for 20.
std::string rhoText(int rho);

// ρ from a text "0.d" or "0.dd" within kRhoMin..kRhoMax, else nothing.
std::optional<int> rhoFromText(const std::string &text);

// The difference over the structure's total in tenths of a percent, rounded half to even;
// nothing when the structure has no links.
std::optional<int64_t> differencePermille(const ItuCheck &check);

// The difference as "+3", "-15", "0"; a percentage in tenths as "-35.7 %".
std::string signedText(int64_t value);
std::string percentText(int64_t permille);

// The table of the link sets with a header row, as the window and the report show it.
grid::TextGrid ituTable(const ItuCheck &check);

// The totals line above the table.
std::string ituTotals(const ItuCheck &check);

// Two rows after the last of table (a table of ituTable's columns, in any order of its rows), as
// a CSV file carries the totals line: "Итого" with the totals under their columns and the
// percentage under the notes, then ρ.
void appendItuTotals(grid::TextGrid &table, const ItuCheck &check);

} // namespace compute
