/*
 * Works out how many links each link set needs in normal operation and under its worst single
 * failure, and sets that beside the structure's own count. checkByItuMethod does it in three
 * passes: it reads the pairs, lays each pair's load on the two legs of its second-choice route,
 * then turns loads into counts and totals. The other functions take the finished ItuCheck, or ρ,
 * and turn it into notes, texts and table rows. Stations count from 1, which leaves 0 free to mean
 * that no failure applies.
 */
#include "compute/itucheck.h"

#include "compute/format.h"
#include "compute/links.h"
#include "compute/texts.h"
#include "grid/numtext.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace compute {

namespace {

// Rounds up without floating point, for value >= 0 and divisor > 0: 400 by 200 gives 599 / 200 =
// 2, 401 gives 600 / 200 = 3, and 0 gives 0.
int64_t ceilDiv(int64_t value, int64_t divisor)
{
    return (value + divisor - 1) / divisor;
}

// Counts above 16 are never even, so 32 links earn both the note on the maximum and the one on
// sharing.
bool sharesEvenly(int64_t links)
{
    // No links carry no load, so there is nothing to share.
    return links == 0 || links == 1 || links == 2 || links == 4 || links == 8 || links == 16;
}

// A load as the structure wrote it: a whole number of at least 0.
int32_t loadOf(const std::string &text, const char *message, const std::string &a,
               const std::string &b)
{
    // -1 stands for a text that does not parse as well as for a negative number, so one test below
    // catches both, and the error names the two stations.
    int32_t value = -1;
    try {
        value = grid::toInt(text);
    } catch (const grid::Error &) {
    }
    if (value < 0)
        throw grid::Error(formatMessage(message, {a, b, text}));
    return value;
}

} // namespace

ItuCheck checkByItuMethod(const StructureResults &results, int rho)
{
    // The lower bound also keeps the divisors of the last pass above zero.
    if (rho < kRhoMin || rho > kRhoMax)
        throw grid::Error(kErrItuRho);
    const grid::TextGrid &nagruz = results.Nagruz_tabl;
    const grid::TextGrid &rezerv = results.Rezerv_tabl;
    const int n = nagruz.colCount() - 1;
    // reserveTransit is a flat square of n + 1 by n + 1 that includes the unused row and column 0.
    // A size that does not match the grids is taken as no completed computation.
    const size_t cells = static_cast<size_t>(std::max(n + 1, 0) * std::max(n + 1, 0));
    if (n < 1 || nagruz.rowCount() != n + 1 || rezerv.colCount() != n + 1 ||
        rezerv.rowCount() != n + 1 || results.reserveTransit.size() != cells)
        throw grid::Error(kErrItuNoStructure);

    ItuCheck check;
    check.rho = rho;
    check.stations.reserve(static_cast<size_t>(n + 1));
    // The empty entry at 0 makes stations[k] the index of station k.
    check.stations.emplace_back();
    for (int k = 1; k <= n; ++k)
        check.stations.push_back(nagruz.cell(0, k));

    // The link set of each pair i < j by its place in linkSets, -1 for a pair without one.
    std::vector<int> linkSetAt(cells, -1);
    // The smaller number always selects the row, so both orders of a pair meet in one place: with
    // n = 3, (1, 3) and (3, 1) both give 1 * 4 + 3 = 7. reserveTransit is read by the same rule.
    const auto at = [n](int i, int j) {
        return static_cast<size_t>(std::min(i, j) * (n + 1) + std::max(i, j));
    };
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const std::string &text = nagruz.cell(i, j);
            if (text == kDash)
                continue;
            ItuLinkSet s;
            s.a = i;
            s.b = j;
            s.load = loadOf(text, kErrItuLoad, check.stations[i], check.stations[j]);
            // Starting from its own load gives F = Y to a link set that no second-choice route
            // uses.
            s.failureLoad = s.load;
            // The structure's count follows the fixed rule of linksForLoad, so it does not change
            // with rho.
            s.reserveLinks = linksForLoad(loadOf(rezerv.cell(i, j), kErrItuReservedLoad,
                                                 check.stations[i], check.stations[j]));
            // Taken before push_back, size() is the position the new link set will have. Positions
            // stay valid while the vector grows, which pointers would not.
            linkSetAt[at(i, j)] = static_cast<int>(check.linkSets.size());
            check.linkSets.push_back(s);
        }

    // When a link set fails, its own traffic alone moves to its second-choice route: in normal
    // operation those routes carry nothing. The heaviest such traffic over a link set is its
    // worst single failure; the first pair in order wins a tie.
    for (ItuLinkSet &failed : check.linkSets) {
        const int t = results.reserveTransit[at(failed.a, failed.b)];
        // The range of t is tested first because at() would otherwise compute a place outside
        // linkSetAt. Both legs must be link sets themselves.
        const bool usable = t >= 1 && t <= n && t != failed.a && t != failed.b &&
                            linkSetAt[at(failed.a, t)] >= 0 && linkSetAt[at(t, failed.b)] >= 0;
        if (!usable) {
            failed.noReserve = true;
            continue;
        }
        for (const int leg : {linkSetAt[at(failed.a, t)], linkSetAt[at(t, failed.b)]}) {
            ItuLinkSet &over = check.linkSets[static_cast<size_t>(leg)];
            // Failures are compared, not added up: a leg with Y = 300 under detours of 200 and 150
            // gets F = 500, not 650. The test for 0 records the first detour even if its load is 0
            // and F does not rise. Sums use Y, which this pass leaves alone, and 64 bits, as two
            // int32_t loads can exceed 32.
            if (over.failureOfA == 0 || over.load + int64_t{failed.load} > over.failureLoad) {
                over.failureLoad = over.load + int64_t{failed.load};
                over.failureOfA = failed.a;
                over.failureOfB = failed.b;
            }
        }
    }

    // ρ hundredths of an Erlang are 10ρ thousandths; under failure the limit is 2ρ.
    for (ItuLinkSet &s : check.linkSets) {
        // At rho 20 the divisors are 200 and 400: Y = 450 needs 3 links and F = 1300 needs 4, so
        // the link set gets 4.
        s.linksNormal = ceilDiv(s.load, 10 * int64_t{rho});
        s.linksFailure = ceilDiv(s.failureLoad, 20 * int64_t{rho});
        s.links = std::max(s.linksNormal, s.linksFailure);
        s.overMaximum = s.links > kMaxLinksPerLinkSet;
        s.uneven = !sharesEvenly(s.links);
        check.links += s.links;
        check.reserveLinks += s.reserveLinks;
    }
    return check;
}

std::vector<std::string> ituNotes(const ItuLinkSet &s)
{
    std::vector<std::string> notes;
    if (s.overMaximum)
        notes.emplace_back(kNoteOverMaximum);
    if (s.uneven)
        notes.emplace_back(kNoteUneven);
    if (s.noReserve)
        notes.emplace_back(kNoteNoReserve);
    return notes;
}

std::string rhoText(int rho)
{
    // A single digit is padded to keep two places: 105 gives "1.05".
    const std::string hundredths = grid::fromInt(rho % 100);
    return grid::fromInt(rho / 100) + "." + (hundredths.size() < 2 ? "0" : "") + hundredths;
}

std::optional<int> rhoFromText(const std::string &text)
{
    if (text.size() < 3 || text.size() > 4 || text.compare(0, 2, "0.") != 0)
        return std::nullopt;
    int value = 0;
    for (size_t k = 2; k < 4; ++k) {
        // A missing second digit reads as '0', so "0.2" and "0.20" both give 20. "0.05" parses to
        // 5 and then fails the range.
        const char ch = k < text.size() ? text[k] : '0';
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    if (value < kRhoMin || value > kRhoMax)
        return std::nullopt;
    return value;
}

std::optional<int64_t> differencePermille(const ItuCheck &check)
{
    if (check.reserveLinks <= 0)
        return std::nullopt;
    const int64_t numerator = check.difference() * 1000;
    const int64_t denominator = check.reserveLinks;
    // Division truncates toward zero, and the rest decides the rounding. For -5 over 14 links,
    // -5000 / 14 is -357 with rest -2, so it stays -357. For 3 over 16, 3000 / 16 is 187 with rest
    // 8, a tie, and the odd 187 becomes 188.
    int64_t quotient = numerator / denominator;
    const int64_t twiceRest =
        2 * (numerator % denominator < 0 ? -(numerator % denominator) : numerator % denominator);
    // The sign comes from the numerator because a quotient of 0 has lost it: -1 over 1500 links
    // must round to -1.
    const int64_t away = numerator < 0 ? -1 : 1;
    if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 != 0))
        quotient += away;
    return quotient;
}

std::string signedText(int64_t value)
{
    return (value > 0 ? "+" : "") + grid::fromInt(value);
}

std::string percentText(int64_t permille)
{
    // The sign is written apart from the digits, since -5 / 10 is 0 and would show no minus; -5
    // gives "-0.5 %".
    const int64_t magnitude = permille < 0 ? -permille : permille;
    return std::string(permille < 0   ? "-"
                       : permille > 0 ? "+"
                                      : "") +
           grid::fromInt(magnitude / 10) + "." + grid::fromInt(magnitude % 10) + " %";
}

grid::TextGrid ituTable(const ItuCheck &check)
{
    const int columns = static_cast<int>(std::size(kItuHeaders));
    grid::TextGrid table(columns, static_cast<int>(check.linkSets.size()) + 1, 0, 1);
    for (int c = 0; c < columns; ++c)
        table.setCell(c, 0, kItuHeaders[c]);
    int row = 1;
    for (const ItuLinkSet &s : check.linkSets) {
        std::string notes;
        for (const std::string &note : ituNotes(s))
            notes += (notes.empty() ? "" : kItuNoteSeparator) + note;
        const std::string failureOf = s.failureOfA == 0
                                          ? std::string(kDash)
                                          : check.stations[static_cast<size_t>(s.failureOfA)] +
                                                kItuPairSeparator +
                                                check.stations[static_cast<size_t>(s.failureOfB)];
        // The entries stand in the order of kItuHeaders, and the loop below reads one for each
        // header, so a column added there needs its entry here.
        const std::string cells[] = {check.stations[static_cast<size_t>(s.a)],
                                     check.stations[static_cast<size_t>(s.b)],
                                     grid::fromInt(s.load),
                                     grid::fromInt(s.failureLoad),
                                     failureOf,
                                     grid::fromInt(s.linksNormal),
                                     grid::fromInt(s.linksFailure),
                                     grid::fromInt(s.links),
                                     grid::fromInt(s.reserveLinks),
                                     signedText(s.difference()),
                                     notes};
        for (int c = 0; c < columns; ++c)
            table.setCell(c, row, cells[c]);
        ++row;
    }
    return table;
}

std::string ituTotals(const ItuCheck &check)
{
    const std::optional<int64_t> permille = differencePermille(check);
    // Without a percentage an empty text still fills the fourth argument.
    return formatMessage(kItuTotals,
                         {grid::fromInt(check.links), grid::fromInt(check.reserveLinks),
                          signedText(check.difference()),
                          permille ? " (" + percentText(*permille) + ")" : std::string()});
}

void appendItuTotals(grid::TextGrid &table, const ItuCheck &check)
{
    // The old row count is the number of the first added row.
    const int totals = table.rowCount();
    table.setRowCount(totals + 2);
    const std::optional<int64_t> permille = differencePermille(check);
    // The empty texts hold columns 1 to 6, which puts the totals in columns 7 to 9 as ituTable
    // lays them out, and the percentage in column 10.
    const std::string cells[] = {kItuTotalsRow,
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 grid::fromInt(check.links),
                                 grid::fromInt(check.reserveLinks),
                                 signedText(check.difference()),
                                 permille ? percentText(*permille) : std::string()};
    for (int c = 0; c < static_cast<int>(std::size(cells)) && c < table.colCount(); ++c)
        table.setCell(c, totals, cells[c]);
    table.setCell(0, totals + 1, kItuRhoRow);
    if (table.colCount() > 1)
        table.setCell(1, totals + 1, rhoText(check.rho));
}

} // namespace compute
