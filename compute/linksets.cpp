/*
 * Brings together, for each link set, the structure's loads and counts, the result of the ITU-T
 * check and, if one fits, the outcome of an optimisation. summariseLinkSets gathers rows and
 * totals in one pass, in the order of the check's link sets. linkSetTable and linkSetTotalsLines
 * only read that summary, so the table and the lines rest on the same figures. Optional values
 * without content mark a missing optimisation, and both readers test for them.
 */
#include "compute/linksets.h"

#include "compute/format.h"
#include "compute/links.h"
#include "compute/texts.h"
#include "grid/numtext.h"

#include <iterator>

namespace compute {

namespace {

// A load of the optimisation's table: a whole number of at least 0.
int32_t optimisedLoad(const std::string &text, const std::string &a, const std::string &b)
{
    // Negative numbers and texts that do not parse share the value -1 and so end in the same
    // error, which names both stations.
    int32_t value = -1;
    try {
        value = grid::toInt(text);
    } catch (const grid::Error &) {
    }
    if (value < 0)
        throw grid::Error(formatMessage(kErrItuLoad, {a, b, text}));
    return value;
}

// Reads the cell [a, b] of both optimisation grids, with a < b as the check orders its pairs. A
// dash as the load means the relation was removed; otherwise the relation is still direct and has
// a load of its own.
OptimisedLinkSet optimisedOf(const OptimisationResults &o, int n, int a, int b,
                             const std::vector<std::string> &stations)
{
    OptimisedLinkSet s;
    const std::string &relation = o.OpSviaz_tabl.cell(a, b);
    const std::string &load = o.OpNagruz_tabl.cell(a, b);
    if (load == kDash) {
        // A removed relation names its transit point by the index of its header.
        s.viaIndex = relation;
        // The search ends at the first header equal to the relation's text. If none is equal, via
        // keeps its initial value and viaIndex still carries the text.
        for (int k = 1; k <= n && s.via == 0; ++k)
            if (o.OpSviaz_tabl.cell(0, k) == relation)
                s.via = k;
        // Returns before the load is parsed, as the dash would be refused as a number.
        return s;
    }
    s.changed = relation == kDirectChanged;
    s.load =
        optimisedLoad(load, stations[static_cast<size_t>(a)], stations[static_cast<size_t>(b)]);
    // The same 0.2 Erl rule as for the structure, so the counts before and after optimisation can
    // be compared.
    s.links = linksForLoad(s.load);
    return s;
}

} // namespace

LinkSetSummary summariseLinkSets(const Design &design, const StructureResults &structure,
                                 const OptimisationResults *optimisation, int rho)
{
    // For callers without a check at hand; the errors of checkByItuMethod pass through. The other
    // overload takes a finished check, which must come from the same structure, because its
    // station numbers address that structure's cells.
    return summariseLinkSets(design, structure, optimisation, checkByItuMethod(structure, rho));
}

LinkSetSummary summariseLinkSets(const Design &design, const StructureResults &structure,
                                 const OptimisationResults *optimisation, ItuCheck itu)
{
    LinkSetSummary summary;
    // itu is moved from here, so everything below reads the check through summary.itu.
    summary.itu = std::move(itu);
    const std::vector<std::string> &stations = summary.itu.stations;
    // Entry 0 of stations is a placeholder, hence one less than the size.
    const int n = static_cast<int>(stations.size()) - 1;
    // An optimisation of other stations did not start from this structure.
    if (optimisation && (optimisation->OpNagruz_tabl.colCount() != n + 1 ||
                         optimisation->OpNagruz_tabl.rowCount() != n + 1))
        optimisation = nullptr;
    // Equal sizes are not enough: each header must match too. The pointer is tested before every
    // step, so the first mismatch ends the loop before it could be dereferenced again.
    for (int k = 1; optimisation && k <= n; ++k)
        if (optimisation->OpNagruz_tabl.cell(0, k) != stations[static_cast<size_t>(k)])
            optimisation = nullptr;

    LinkSetTotals &t = summary.totals;
    // Gives the optional a value before the loop adds to it. Left unset, it tells
    // linkSetTotalsLines that there was no optimisation, which a total of 0 could not.
    if (optimisation)
        t.optimisedLinks = 0;
    summary.rows.reserve(summary.itu.linkSets.size());
    for (const ItuLinkSet &s : summary.itu.linkSets) {
        LinkSetRow row;
        row.a = s.a;
        row.b = s.b;
        row.indexA = stations[static_cast<size_t>(s.a)];
        row.indexB = stations[static_cast<size_t>(s.b)];
        // Station numbers serve directly as row numbers of this grid.
        row.nameA = design.TipeStation_tabl.cell(1, s.a);
        row.nameB = design.TipeStation_tabl.cell(1, s.b);
        row.load = s.load;
        // The check has read the load with reservation as a whole number already.
        row.reserveLoad = grid::toInt(structure.Rezerv_tabl.cell(s.a, s.b));
        // This count rests on the load without reservation and ignores rho: 450 thousandths give
        // 2.25 and so 3 links, while the check at rho 40 finds 2 for normal operation.
        row.links = linksForLoad(s.load);
        row.reserveLinks = s.reserveLinks;
        row.itu = s;
        if (optimisation) {
            row.optimised = optimisedOf(*optimisation, n, s.a, s.b, stations);
            *t.optimisedLinks += row.optimised->links;
            // An empty viaIndex is the sign of a direct relation, here and in linkSetTable. Each
            // row counts in just one of the two totals.
            if (row.optimised->viaIndex.empty())
                ++t.optimisedLinkSets;
            else
                ++t.rerouted;
        }
        t.load += row.load;
        t.reserveLoad += row.reserveLoad;
        t.links += row.links;
        t.reserveLinks += row.reserveLinks;
        t.ituLinks += s.links;
        // The row is moved away last, after the totals have read it.
        summary.rows.push_back(std::move(row));
    }
    return summary;
}

grid::TextGrid linkSetTable(const LinkSetSummary &summary)
{
    const int columns = static_cast<int>(std::size(kLinkSetHeaders));
    grid::TextGrid table(columns, static_cast<int>(summary.rows.size()) + 1, 0, 1);
    for (int c = 0; c < columns; ++c)
        table.setCell(c, 0, kLinkSetHeaders[c]);
    const std::vector<std::string> &stations = summary.itu.stations;
    int r = 1;
    for (const LinkSetRow &row : summary.rows) {
        // The three texts stay empty when there is no optimisation, which sets such a row apart
        // from a rerouted one with its dashes.
        std::string relation, load, links;
        if (row.optimised) {
            const OptimisedLinkSet &o = *row.optimised;
            if (!o.viaIndex.empty()) {
                relation = formatMessage(kLinkSetThrough, {o.viaIndex});
                load = links = kDash;
            } else {
                relation = o.changed ? kDirectChanged : kDirect;
                load = grid::fromInt(o.load);
                links = grid::fromInt(o.links);
            }
        }
        std::string notes;
        for (const std::string &note : ituNotes(row.itu))
            notes += (notes.empty() ? "" : kItuNoteSeparator) + note;
        // 0 means that no second-choice route crosses this link set; it must not be used as an
        // index, since stations[0] is only the placeholder.
        const std::string failureOf = row.itu.failureOfA == 0
                                          ? std::string(kDash)
                                          : stations[static_cast<size_t>(row.itu.failureOfA)] +
                                                kItuPairSeparator +
                                                stations[static_cast<size_t>(row.itu.failureOfB)];
        const std::string cells[] = {row.indexA,
                                     row.nameA,
                                     row.indexB,
                                     row.nameB,
                                     grid::fromInt(row.load),
                                     grid::fromInt(row.reserveLoad),
                                     grid::fromInt(row.links),
                                     grid::fromInt(row.reserveLinks),
                                     relation,
                                     load,
                                     links,
                                     grid::fromInt(row.itu.failureLoad),
                                     failureOf,
                                     grid::fromInt(row.itu.links),
                                     signedText(row.itu.difference()),
                                     notes};
        // The loop below runs over the headers, so a header without its cell has to stop the build
        // rather than read past the array.
        static_assert(std::size(cells) == std::size(kLinkSetHeaders));
        for (int c = 0; c < columns; ++c)
            table.setCell(c, r, cells[c]);
        ++r;
    }
    return table;
}

// Gives three lines in a fixed order: structure, check, optimisation. Without an optimisation the
// last one says so instead of being left out.
std::vector<std::string> linkSetTotalsLines(const LinkSetSummary &summary)
{
    const LinkSetTotals &t = summary.totals;
    std::vector<std::string> lines;
    lines.push_back(formatMessage(kLinkSetStructureTotals,
                                  {grid::fromInt(static_cast<int64_t>(summary.rows.size())),
                                   grid::fromInt(t.load), grid::fromInt(t.reserveLoad),
                                   grid::fromInt(t.links), grid::fromInt(t.reserveLinks)}));
    lines.push_back(ituTotals(summary.itu));
    lines.push_back(t.optimisedLinks ? formatMessage(kLinkSetOptimisedTotals,
                                                     {grid::fromInt(*t.optimisedLinks),
                                                      grid::fromInt(t.optimisedLinkSets),
                                                      grid::fromInt(t.rerouted)})
                                     : std::string(kLinkSetNotOptimised));
    return lines;
}

} // namespace compute
