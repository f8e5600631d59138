/*
 * Turns the design and the load coefficients into loads, loads with reservation, link counts and
 * routing tables. computeStructure first makes sure the reservation matrix is set, then writeLoads
 * fills the own loads and the "-" cells, addReserveLoads puts the transit loads on top of a copy,
 * and the link counts and the routing table follow. Later steps take "-" in Nagruz_tabl as the
 * sign of a pair without load, so this order matters. channelUses walks the pairs as writeLoads
 * does but only reports the rows read.
 */
#include "compute/structure.h"

#include "compute/format.h"
#include "compute/links.h"
#include "compute/network.h"
#include "compute/texts.h"
#include "grid/numtext.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace compute {

namespace {

using grid::fromInt;
using grid::toInt;

// The first rows of Marshrut_tabl that every computation blanks, whatever it wrote before.
constexpr int kRoutingRowsAlwaysCleared = 400;

// The pair list's rows 1..n*n by their two station indexes, the smallest row for each pair.
// The cells are not written while the index is in use, so views into them stay valid.
class ChannelRows
{
public:
    ChannelRows(const grid::TextGrid &e, int n)
    {
        const int last = n * n;
        m_rows.reserve(static_cast<size_t>(last));
        // emplace leaves an existing key alone, so when a pair is listed twice the upper row wins.
        for (int r = 1; r <= last; ++r)
            m_rows.emplace(Key{e.cell(0, r), e.cell(1, r)}, r);
    }

    // The row listing the pair (a, b), or 0.
    int find(const std::string &a, const std::string &b) const
    {
        const auto it = m_rows.find(Key{a, b});
        return it == m_rows.end() ? 0 : it->second;
    }

private:
    using Key = std::pair<std::string_view, std::string_view>;
    struct KeyHash
    {
        // The first hash is mixed into the second, so the pairs (a, b) and (b, a) do not collide
        // by construction.
        size_t operator()(const Key &k) const
        {
            const size_t h = std::hash<std::string_view>()(k.first);
            return h ^ (std::hash<std::string_view>()(k.second) + 0x9e3779b97f4a7c15ULL + (h << 6) +
                        (h >> 2));
        }
    };
    std::unordered_map<Key, int, KeyHash> m_rows;
};

// A direct pair gets a load of its own unless its second-choice route is impossible.
bool getsLoad(const Design &d, int i, int j)
{
    return isDirect(d.Sviaznost_tabl.cell(i, j)) && d.Rez_tabl.cell(i, j) != kImpossible;
}

// The smallest station m in 1..n whose index is text, or 0.
int lowestStationNamed(const grid::TextGrid &stations, int n, const std::string &text)
{
    // Markers such as "невозможно" match no station index and give 0, which callers read as no
    // transit.
    for (int m = 1; m <= n; ++m)
        if (stations.cell(0, m) == text)
            return m;
    return 0;
}

void addToCell(grid::TextGrid &g, int col, int row, int32_t value)
{
    g.setCell(col, row, fromInt(grid::addInt(toInt(g.cell(col, row)), value)));
}

// Own loads into Nagruz_tabl, "-" and headers into all three tables.
void writeLoads(const Design &d, const grid::TextGrid &koef2, int n, StructureResults &out)
{
    // Row and column 0 are walked too, since the headers are copied from the connectivity matrix
    // in the same pass.
    const grid::TextGrid &S = d.Sviaznost_tabl;
    const grid::TextGrid &T = d.TipeStation_tabl;
    const ChannelRows channelRows(d.Emcost_tabl, n);

    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            if (getsLoad(d, i, j)) {
                const int32_t ko =
                    toInt(koef2.cell(1, coefficientRowFor(T.cell(2, i), T.cell(2, j))));
                // Cells (2, 5) and (5, 2) both look up stations 2 and 5 in that order, so the pair
                // list must name the lower-numbered station first.
                const std::string &a = S.cell(0, std::min(i, j));
                const std::string &b = S.cell(0, std::max(i, j));
                // A pair without its own row gets no other pair's channel count.
                const int row = channelRows.find(a, b);
                if (row == 0)
                    throw grid::Error(formatMessage(kErrNoChannelCount, {a, b}));
                const int32_t channels = toInt(d.Emcost_tabl.cell(2, row));
                const int32_t p = grid::mulInt(ko, channels);
                // The coefficient is in millionths of an Erlang and the load in thousandths: 450 ×
                // 120 channels = 54000, stored as 54.
                out.Nagruz_tabl.setCell(
                    i, j, fromInt(grid::roundInt(static_cast<long double>(p) * 0.001L)));
                continue;
            }
            const std::string text = i >= 1 && j >= 1 ? std::string(kDash) : S.cell(i, j);
            out.Nagruz_tabl.setCell(i, j, text);
            out.Rezerv_tabl.setCell(i, j, text);
            out.Zveno_tabl.setCell(i, j, text);
        }
}

// Each pair's load also rides on both legs of its second-choice route. Returns the transit each
// pair took.
std::vector<int> addReserveLoads(const Design &d, int n, StructureResults &out)
{
    std::vector<int> transits(static_cast<size_t>((n + 1) * (n + 1)), 0);
    grid::TextGrid &rezerv = out.Rezerv_tabl;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            // The load is read from Nagruz_tabl, not from the table being added to, so transit
            // load already put on a leg is not passed on a second time.
            const std::string &own = out.Nagruz_tabl.cell(i, j);
            if (own == kDash)
                continue;
            const int t = lowestStationNamed(d.TipeStation_tabl, n, d.Rez_tabl.cell(i, j));
            if (t == 0)
                continue;
            const int32_t load = toInt(own);
            // A load of 54 between stations 1 and 2 through 3 adds 54 to the legs 1–3 and 2–3;
            // each leg is then mirrored to keep the table symmetric.
            addToCell(rezerv, i, t, load);
            rezerv.setCell(t, i, rezerv.cell(i, t));
            addToCell(rezerv, j, t, load);
            rezerv.setCell(t, j, rezerv.cell(j, t));
            // With n = 9 the pair (2, 5) stands at 2 * 10 + 5 = 25.
            transits[static_cast<size_t>(i * (n + 1) + j)] = t;
        }
    return transits;
}

void writeRoutingTable(const Design &d, int n, StructureResults &out)
{
    grid::TextGrid &m = out.Marshrut_tabl;
    const grid::TextGrid &S = d.Sviaznost_tabl;
    const grid::TextGrid &zveno = out.Zveno_tabl;

    for (int c = 0; c < 6; ++c)
        m.setCell(c, 0, kRouteHeaders[c]);
    // As far as any earlier table reached: its row count, one row past its last one, and
    // every row written.
    const int lastRow = std::max({kRoutingRowsAlwaysCleared, m.rowCount(), m.storedRows() - 1});
    for (int r = 1; r <= lastRow; ++r)
        for (int c = 0; c < 6; ++c)
            m.setCell(c, r, kBlank);

    // Each direct pair takes two rows, the main and the reserve route, and a blank row parts the
    // stations. Two stations linked directly fill rows 1–2 and 4–5.
    int r = 1;
    for (int i = 1; i <= n; ++i) {
        m.setCell(0, r, zveno.cell(0, i));
        for (int j = 1; j <= n; ++j) {
            if (!isDirect(S.cell(i, j)))
                continue;
            const std::string &load = out.Nagruz_tabl.cell(i, j);
            // Both routes show the links for the pair's own load, without the transit load it
            // carries for others.
            const std::string links =
                load == kDash ? std::string(kDash) : fromInt(linksForLoad(toInt(load)));
            const std::string &destination = zveno.cell(0, j);
            m.setCell(1, r, destination);
            m.setCell(2, r, kBlank);
            m.setCell(3, r, links);
            m.setCell(4, r, "1");
            m.setCell(5, r, kRouteMain);
            m.setCell(0, r + 1, kBlank);
            m.setCell(1, r + 1, destination);
            m.setCell(2, r + 1, d.Rez_tabl.cell(i, j));
            m.setCell(3, r + 1, links);
            m.setCell(4, r + 1, "2");
            m.setCell(5, r + 1, kRouteReserve);
            r += 2;
        }
        ++r;
    }
    // r stands one past the last separator, so r - 1 drops that separator: in the example r ends
    // at 7 and the count is 6, the header and rows 1 to 5.
    m.setRowCount(r - 1);
}

} // namespace

int coefficientRowFor(const std::string &typeA, const std::string &typeB)
{
    // The order of the tests is the precedence: a GSM station paired with an NMT-450 one takes the
    // NMT-450 row.
    if (typeA == kTypeNmt || typeB == kTypeNmt)
        return kCoefficientRowNmt;
    if (typeA == kTypeGsm || typeB == kTypeGsm)
        return kCoefficientRowGsm;
    return kCoefficientRowFixed;
}

std::vector<ChannelUse> channelUses(const Design &design)
{
    const int n = design.stationCount();
    const grid::TextGrid &S = design.Sviaznost_tabl;
    const grid::TextGrid &T = design.TipeStation_tabl;
    const ChannelRows channelRows(design.Emcost_tabl, n);
    std::vector<ChannelUse> uses;
    // Indexed by the row number itself, 1..n*n, hence the extra element.
    std::vector<bool> seen(static_cast<size_t>(n * n + 1), false);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            if (!getsLoad(design, i, j))
                continue;
            const int row = channelRows.find(S.cell(0, std::min(i, j)), S.cell(0, std::max(i, j)));
            // Both cells of a pair find the same row, and the second is dropped here. An unlisted
            // pair is skipped, where writeLoads would throw.
            if (row == 0 || seen[static_cast<size_t>(row)])
                continue;
            seen[static_cast<size_t>(row)] = true;
            uses.push_back({row, coefficientRowFor(T.cell(2, i), T.cell(2, j))});
        }
    return uses;
}

void computeStructure(Design &design, const CoefficientResults &coefficients, LinkSource linkSource,
                      StructureResults &results, Warnings &warnings)
{
    const int n = design.stationCount();
    // Cleared before anything can throw and filled by the last statement, so a failed run leaves
    // it empty.
    results.reserveTransit.clear();
    // Has to come before the loads, because getsLoad reads the reservation matrix.
    if (reservationNotSet(design)) {
        checkReservation(design, warnings);
        warnings.show(kWarnAutoFill);
    }

    for (grid::TextGrid *g : {&results.Nagruz_tabl, &results.Rezerv_tabl, &results.Zveno_tabl}) {
        g->setColCount(n + 1);
        g->setRowCount(n + 1);
    }

    writeLoads(design, coefficients.ResultKoef2_tabl, n, results);

    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            results.Rezerv_tabl.setCell(i, j, results.Nagruz_tabl.cell(i, j));

    std::vector<int> transits = addReserveLoads(design, n, results);

    // Tests Nagruz_tabl and not Zveno_tabl itself, which may still hold "-" from an earlier run in
    // a cell that has a load now. After this loop "-" in Zveno_tabl is current, and fillLinkCounts
    // can rely on it.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (results.Nagruz_tabl.cell(i, j) != kDash)
                results.Zveno_tabl.setCell(
                    i, j, fromInt(linksForLoad(toInt(results.Rezerv_tabl.cell(i, j)))));

    writeRoutingTable(design, n, results);
    fillLinkCounts(results, n, linkSource);
    results.reserveTransit = std::move(transits);
}

void fillLinkCounts(StructureResults &results, int n, LinkSource linkSource)
{
    // Only the link counts are rewritten, so switching between the two loads needs no new
    // computation.
    const grid::TextGrid &loads =
        linkSource == LinkSource::WithReservation ? results.Rezerv_tabl : results.Nagruz_tabl;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (results.Zveno_tabl.cell(i, j) != kDash)
                results.Zveno_tabl.setCell(i, j, fromInt(linksForLoad(toInt(loads.cell(i, j)))));
}

} // namespace compute
