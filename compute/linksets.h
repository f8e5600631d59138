#pragma once

#include "compute/design.h"
#include "compute/itucheck.h"
#include "compute/optimisation.h"
#include "compute/structure.h"
#include "grid/textgrid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace compute {

// What the optimisation made of one link set.
struct OptimisedLinkSet
{
    int via = 0;          // the transit station (1..n) its relation now runs through; 0: direct
    std::string viaIndex; // that station's index as the optimised connectivity names it
    bool changed = false; // still direct and carrying removed relations ("прямой(изм.)")
    int32_t load = 0;     // the load and links after the optimisation; 0 for a removed relation
    int32_t links = 0;
};

// One link set {a, b}, a < b (station numbers 1..n), as every window shows a part of it.
struct LinkSetRow
{
    int a = 0;
    int b = 0;
    std::string indexA, indexB, nameA, nameB;
    int32_t load = 0;        // Nagruz_tabl, thousandths of an Erlang
    int32_t reserveLoad = 0; // Rezerv_tabl
    int32_t links = 0;       // links for the own load
    int32_t reserveLinks = 0;
    std::optional<OptimisedLinkSet> optimised; // none when the optimisation has not run
    ItuLinkSet itu;
};

// The totals of every link set; the optimisation's only when it ran.
struct LinkSetTotals
{
    int64_t load = 0;
    int64_t reserveLoad = 0;
    int64_t links = 0;
    int64_t reserveLinks = 0;
    int64_t ituLinks = 0;
    std::optional<int64_t> optimisedLinks;
    int64_t optimisedLinkSets = 0; // link sets left after the optimisation
    int64_t rerouted = 0;          // relations moved through a transit point
};

// The link sets of one completed structure computation, each with its optimisation and its
// check by the ITU-T method.
struct LinkSetSummary
{
    std::vector<LinkSetRow> rows; // i = 1..n, j = i + 1..n
    LinkSetTotals totals;
    ItuCheck itu;
};

// The link sets of a completed structure checked at rho; optimisation is the optimisation that
// started from this structure, or nullptr when it has not run (or did not run to its end).
// Throws grid::Error as checkByItuMethod does, and where a load cell of the optimisation is
// neither "-" nor a whole number.
LinkSetSummary summariseLinkSets(const Design &design, const StructureResults &structure,
                                 const OptimisationResults *optimisation, int rho);

// The same with the check of this structure already made.
LinkSetSummary summariseLinkSets(const Design &design, const StructureResults &structure,
                                 const OptimisationResults *optimisation, ItuCheck itu);

// The table of the rows with a header row, as the window, the report and the CSV file show it.
grid::TextGrid linkSetTable(const LinkSetSummary &summary);

// The totals above the table, one line each: the structure, the check (as its window says it)
// and, when it ran, the optimisation.
std::vector<std::string> linkSetTotalsLines(const LinkSetSummary &summary);

} // namespace compute
