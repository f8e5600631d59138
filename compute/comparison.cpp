/*
 * Computes a design as a variant, compares two variants and lays the differences out as text
 * tables, summary lines and marks on a diagram. computeVariant runs the stages on a copy and keeps
 * whatever was finished before a failure; compareVariants then pairs fields, grid cells and link
 * sets by station index instead of by row number. The resulting Comparison is the single input of
 * the table, summary and diagram functions, which compute nothing anew from the designs. A figure
 * that was not computed travels as an empty optional, which is distinct from zero throughout.
 */
#include "compute/comparison.h"

#include "compute/checks.h"
#include "compute/format.h"
#include "compute/itucheck.h"
#include "compute/schema.h"
#include "compute/texts.h"
#include "compute/warnings.h"
#include "grid/numtext.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

namespace compute {

namespace {

// Where the figures of one variant go in a link set's difference.
struct DifferenceSide
{
    using Count = std::optional<int64_t> LinkSetDifference::*;
    // Pointers to members let one filling routine in compareVariants serve both variants; the
    // constants below choose the side.
    bool LinkSetDifference::*in;
    Count load, reserveLoad, reserveLinks, optimisedLinks, ituLinks;
};

// The initialisers are positional and the five counts have the same type, so a swapped pair would
// compile and put figures in the wrong columns. Keep the order of the declaration.
constexpr DifferenceSide kSideA{&LinkSetDifference::inA,
                                &LinkSetDifference::loadA,
                                &LinkSetDifference::reserveLoadA,
                                &LinkSetDifference::reserveLinksA,
                                &LinkSetDifference::optimisedLinksA,
                                &LinkSetDifference::ituLinksA};
constexpr DifferenceSide kSideB{&LinkSetDifference::inB,
                                &LinkSetDifference::loadB,
                                &LinkSetDifference::reserveLoadB,
                                &LinkSetDifference::reserveLinksB,
                                &LinkSetDifference::optimisedLinksB,
                                &LinkSetDifference::ituLinksB};

// Runs one stage; a failure ends the variant's run as the error box ends a handler.
template <typename F> bool runStage(Variant &v, Stage name, F stage)
{
    // Only grid::Error is turned into a recorded failure; another exception passes through to the
    // caller. What the stage wrote into the variant before throwing stays there.
    try {
        stage();
        return true;
    } catch (const grid::Error &e) {
        v.errorStage = name;
        v.errorMessage = e.what();
        return false;
    }
}

// The stages share v.session, each continuing from what the ones before it left there, so the
// first failure ends the run. The check is optional and, when asked for, comes first because it
// may modify the design the others read.
void runStages(Variant &v, const VariantSettings &settings, RecordedWarnings &warnings)
{
    if (settings.check &&
        !runStage(v, Stage::Check, [&] { checkWholeDesign(v.session.design, warnings); }))
        return;
    if (!runStage(v, Stage::Coefficients, [&] { runCoefficients(v.session); }))
        return;
    if (!runStage(v, Stage::Structure, [&] { runStructure(v.session, settings.links, warnings); }))
        return;
    // The result is ignored because no stage follows; a failure is already recorded in v.
    runStage(v, Stage::Optimisation,
             [&] { runOptimisation(v.session, settings.links, settings.criterion); });
}

// The station indexes of a design's station list, 1..n; [0] is empty.
std::vector<std::string> stationsOf(const Design &d)
{
    // The empty entry at 0 makes a vector position equal to its grid row and leaves 0 free to mean
    // "no such station".
    std::vector<std::string> stations{std::string()};
    const int n = d.TipeStation_tabl.rowCount() - 1;
    for (int k = 1; k <= n; ++k)
        stations.push_back(d.TipeStation_tabl.cell(0, k));
    return stations;
}

// The first row 1..n whose station index is index; 0 for none.
int placeOf(const std::vector<std::string> &stations, const std::string &index)
{
    // The search starts at 1 to skip the filler, so an empty index cannot match it. Where an index
    // is repeated, the first row wins.
    for (size_t k = 1; k < stations.size(); ++k)
        if (stations[k] == index)
            return static_cast<int>(k);
    return 0;
}

// Collects the differences of one grid: compare is called for each pair of cells, then addTo once
// at the end.
class GridComparer
{
public:
    explicit GridComparer(const char *name) { m_result.name = name; }

    void compare(int col, int row, const std::string &a, const std::string &b)
    {
        if (a == b)
            return;
        // The count covers every differing cell, while the stored examples stop at
        // kFirstCellDifferences, so the two numbers may differ.
        ++m_result.cells;
        if (m_result.first.size() < kFirstCellDifferences)
            m_result.first.push_back({col, row, a, b});
    }

    void addTo(std::vector<GridDifference> &grids)
    {
        // A grid without differences leaves no entry, which lets Comparison::same test for an
        // empty list. The result is moved out, so the comparer is not to be used afterwards.
        if (m_result.cells > 0)
            grids.push_back(std::move(m_result));
    }

private:
    GridDifference m_result;
};

// A grid without stations: cell by cell over the larger of the two visible sizes.
void compareCells(const char *name, const grid::TextGrid &a, const grid::TextGrid &b,
                  std::vector<GridDifference> &out)
{
    GridComparer g(name);
    // A position outside one grid reads as empty text, so an extra row or column counts only where
    // the other grid has something written.
    const auto visible = [](const grid::TextGrid &t, int c, int r) {
        return c < t.colCount() && r < t.rowCount() ? t.cell(c, r) : std::string();
    };
    const int cols = std::max(a.colCount(), b.colCount());
    const int rows = std::max(a.rowCount(), b.rowCount());
    // Going row by row decides which differences are kept as examples: those nearest the top.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            g.compare(c, r, visible(a, c, r), visible(b, c, r));
    g.addTo(out);
}

// The stations of both variants: A's in order, then B's own, each with its row in A and in B.
struct StationPair
{
    // Grid rows of the station, where 0 means that the variant does not have it; real rows start
    // at 1 below the header.
    int inA = 0;
    int inB = 0;
};

std::vector<StationPair> matchStations(const std::vector<std::string> &a,
                                       const std::vector<std::string> &b)
{
    // With A holding 10, 20 and B holding 20, 30, the result is {1,0}, {2,1}, {0,2}. An index
    // repeated in A is paired with the same first row of B each time, and further copies in B of
    // an index known to A are left out.
    std::vector<StationPair> all;
    for (size_t k = 1; k < a.size(); ++k)
        all.push_back({static_cast<int>(k), placeOf(b, a[k])});
    for (size_t k = 1; k < b.size(); ++k)
        if (placeOf(a, b[k]) == 0)
            all.push_back({0, static_cast<int>(k)});
    return all;
}

// The station list by station index: a station of one variant alone differs in every column.
void compareStations(const Design &a, const Design &b, const std::vector<StationPair> &stations,
                     std::vector<GridDifference> &out)
{
    // A difference is reported at A's row when A has the station, otherwise at B's row.
    GridComparer g("TipeStation_tabl");
    const int cols = std::max(a.TipeStation_tabl.colCount(), b.TipeStation_tabl.colCount());
    for (const StationPair &s : stations)
        for (int c = 0; c < cols; ++c)
            g.compare(c, s.inA ? s.inA : s.inB,
                      s.inA ? a.TipeStation_tabl.cell(c, s.inA) : std::string(),
                      s.inB ? b.TipeStation_tabl.cell(c, s.inB) : std::string());
    g.addTo(out);
}

// A station matrix by the stations of its headers, the diagonal left out.
void compareMatrix(const char *name, const grid::TextGrid &a, const grid::TextGrid &b,
                   const std::vector<StationPair> &stations, std::vector<GridDifference> &out)
{
    // Each pair of stations is visited in both orders, so a change made symmetrically to the
    // matrix counts as two cells.
    GridComparer g(name);
    for (const StationPair &i : stations)
        for (const StationPair &j : stations) {
            // Comparing addresses works because both loops refer to elements of the same vector;
            // iterating by value would stop the diagonal from being recognised.
            if (&i == &j)
                continue;
            // A variant has a value only if it has both stations. If one station is only in A and
            // the other only in B, both texts are empty and nothing is recorded, so the coordinate
            // 0 does not reach the report.
            const bool inA = i.inA && j.inA;
            g.compare(inA ? i.inA : i.inB, inA ? j.inA : j.inB,
                      inA ? a.cell(i.inA, j.inA) : std::string(),
                      i.inB && j.inB ? b.cell(i.inB, j.inB) : std::string());
        }
    g.addTo(out);
}

// The pair list by its pairs: the channel count of each pair, a pair of one list alone with
// its count against nothing.
void compareChannels(const grid::TextGrid &a, const grid::TextGrid &b,
                     std::vector<GridDifference> &out)
{
    GridComparer g("Emcost_tabl");
    // The smaller text goes first, so the pairs 5, 3 and 3, 5 give the same key.
    const auto key = [](const grid::TextGrid &t, int r) {
        std::string x = t.cell(0, r), y = t.cell(1, r);
        return x < y ? std::make_pair(x, y) : std::make_pair(y, x);
    };
    std::map<std::pair<std::string, std::string>, int> rowsOfB;
    // Going from the last row up lets the first row of a repeated pair overwrite the later ones.
    for (int r = b.rowCount() - 1; r >= 1; --r)
        rowsOfB[key(b, r)] = r;
    std::map<std::pair<std::string, std::string>, bool> seen;
    // Each row of A is compared, so a pair repeated in A meets the same row of B every time.
    for (int r = 1; r < a.rowCount(); ++r) {
        const auto k = key(a, r);
        seen[k] = true;
        const auto found = rowsOfB.find(k);
        g.compare(2, r, a.cell(2, r),
                  found == rowsOfB.end() ? std::string() : b.cell(2, found->second));
    }
    // Adds the pairs found in B alone, at their rows in B. A repeated row of B whose pair A also
    // has is passed over.
    for (int r = 1; r < b.rowCount(); ++r)
        if (!seen.count(key(b, r)))
            g.compare(2, r, std::string(), b.cell(2, r));
    g.addTo(out);
}

std::string showNumber(const std::optional<int64_t> &v)
{
    return v ? grid::fromInt(*v) : std::string(kCompareNoValue);
}

// With one value missing it counts as 0, so a link set with 4 links in B alone shows a difference
// of 4; with both missing there is no difference to show.
std::string showDifference(const std::optional<int64_t> &a, const std::optional<int64_t> &b)
{
    if (!a && !b)
        return kCompareNoValue;
    return signedText(b.value_or(0) - a.value_or(0));
}

int64_t sign(int64_t v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

} // namespace

// Works on its own copy, so the stages cannot alter the caller's design. A failure is returned in
// errorStage and errorMessage along with the results reached so far.
Variant computeVariant(const Design &design, const VariantSettings &settings)
{
    Variant v;
    v.session.design = design;
    RecordedWarnings warnings;
    runStages(v, settings, warnings);
    v.warnings = std::move(warnings.texts);
    // A filled reserveTransit is the sign that there is a structure to summarise, so a failed
    // optimisation still leaves the link sets available.
    if (!v.session.structure.reserveTransit.empty()) {
        try {
            // The optimisation is passed only after a run without errors; otherwise the summary is
            // made without it, not from partly computed figures.
            v.linkSets =
                summariseLinkSets(v.session.design, v.session.structure,
                                  !v.errorStage ? &v.session.optimisation : nullptr, settings.rho);
        } catch (const grid::Error &e) {
            // A failure of the summary is reported under the structure stage and takes the place
            // of an error recorded earlier.
            v.errorStage = Stage::Structure;
            v.errorMessage = e.what();
        }
    }
    return v;
}

// Gives one signed number per link set, whose sign drives the more or fewer mark in the table and
// on the diagram.
int64_t LinkSetDifference::linkChange() const
{
    const auto change = [](const std::optional<int64_t> &x, const std::optional<int64_t> &y) {
        return x && y ? *y - *x : 0;
    };
    // A set present in one variant alone must not come out as unchanged, so its size is at least
    // 1: a set only in B with 0 or unknown reserve links gives 1, one only in A gives -1.
    if (inA != inB)
        return inB ? std::max<int64_t>(reserveLinksB.value_or(0), 1)
                   : -std::max<int64_t>(reserveLinksA.value_or(0), 1);
    // The first count that changed decides, in the order reserve, optimised, ITU. With reserve 2
    // and 2, optimised 3 and 4, ITU 5 and 3 the answer is 1, and the ITU drop is not considered. A
    // count missing on either side passes as no change.
    for (const int64_t d : {change(reserveLinksA, reserveLinksB),
                            change(optimisedLinksA, optimisedLinksB), change(ituLinksA, ituLinksB)})
        if (d != 0)
            return d;
    return 0;
}

bool Comparison::same() const
{
    // A value one variant lacks (a computation that did not run) is no difference in itself.
    const auto differ = [](const std::optional<int64_t> &a, const std::optional<int64_t> &b) {
        return a && b && *a != *b;
    };
    // Any recorded field or grid entry is a difference, so the numbers are examined only when the
    // inputs agree.
    if (!fields.empty() || !grids.empty())
        return false;
    for (const TotalPair *t : {&totals.load, &totals.reserveLoad, &totals.reserveLinks,
                               &totals.optimisedLinks, &totals.ituLinks})
        if (differ(t->a, t->b))
            return false;
    // Presence is compared strictly, unlike the figures: a set in one variant alone is a
    // difference whatever values it has.
    for (const LinkSetDifference &s : linkSets)
        if (s.inA != s.inB || differ(s.loadA, s.loadB) || differ(s.reserveLoadA, s.reserveLoadB) ||
            differ(s.reserveLinksA, s.reserveLinksB) ||
            differ(s.optimisedLinksA, s.optimisedLinksB) || differ(s.ituLinksA, s.ituLinksB))
            return false;
    return true;
}

// Either link set summary may be null; that variant then adds no link sets and its totals stay
// empty, while fields and grids are still compared.
Comparison compareVariants(const Design &a, const LinkSetSummary *aLinkSets, const Design &b,
                           const LinkSetSummary *bLinkSets)
{
    Comparison c;
    // The table supplies pointers to members, so a field added to kFieldTable is compared without
    // a change here. The texts are compared as written, not as numbers.
    for (const FieldEntry &f : kFieldTable)
        if (a.fields.*f.text != b.fields.*f.text)
            c.fields.push_back({f.name, f.caption, a.fields.*f.text, b.fields.*f.text});
    for (const CheckBoxEntry &box : kCheckBoxTable)
        if (a.checkBoxes.*box.state != b.checkBoxes.*box.state)
            c.fields.push_back({box.name, box.caption,
                                a.checkBoxes.*box.state ? kCompareOn : kCompareOff,
                                b.checkBoxes.*box.state ? kCompareOn : kCompareOff});

    // Matched once and shared, so the station list and the matrices agree on which rows belong
    // together.
    const std::vector<StationPair> stations = matchStations(stationsOf(a), stationsOf(b));
    for (const GridEntry &g : kDesignGridTable) {
        const grid::TextGrid &ga = a.*g.design;
        const grid::TextGrid &gb = b.*g.design;
        // The kind of size decides how rows are paired: by station, by pair of stations, or by
        // plain position where no stations are involved.
        switch (g.size) {
        case GridSize::StationList:
            compareStations(a, b, stations, c.grids);
            break;
        case GridSize::PairList:
            compareChannels(ga, gb, c.grids);
            break;
        case GridSize::StationMatrix:
        case GridSize::Distances:
            compareMatrix(g.name, ga, gb, stations, c.grids);
            break;
        case GridSize::Fixed:
        case GridSize::Results:
            compareCells(g.name, ga, gb, c.grids);
            break;
        }
    }

    // The link sets by the indexes of their stations, whatever their numbers.
    using Key = std::pair<std::string, std::string>;
    const auto keyOf = [](const LinkSetRow &r) {
        return r.indexA < r.indexB ? Key{r.indexA, r.indexB} : Key{r.indexB, r.indexA};
    };
    std::map<Key, const LinkSetRow *> rowsOfB;
    // The reverse order lets the first of several rows with the same stations win. The map keeps
    // pointers into bLinkSets->rows, which must stay unchanged while it is in use.
    if (bLinkSets)
        for (auto it = bLinkSets->rows.rbegin(); it != bLinkSets->rows.rend(); ++it)
            rowsOfB[keyOf(*it)] = &*it;
    // Without an optimised result the optimised count stays empty, so the tables can tell it from
    // a count of 0.
    const auto fill = [](LinkSetDifference &d, const LinkSetRow &r, const DifferenceSide &side) {
        d.*side.in = true;
        d.*side.load = r.load;
        d.*side.reserveLoad = r.reserveLoad;
        d.*side.reserveLinks = r.reserveLinks;
        if (r.optimised)
            d.*side.optimisedLinks = r.optimised->links;
        d.*side.ituLinks = r.itu.links;
    };
    // Marks the keys whose row of B is already paired, so one row of B is not counted against two
    // rows of A.
    std::map<Key, bool> matched;
    if (aLinkSets)
        for (const LinkSetRow &r : aLinkSets->rows) {
            LinkSetDifference d;
            d.a = r.indexA;
            d.b = r.indexB;
            fill(d, r, kSideA);
            const auto found = rowsOfB.find(keyOf(r));
            // A second row of A with the same stations finds the key marked and is listed as being
            // in A alone.
            if (found != rowsOfB.end() && !matched[found->first]) {
                matched[found->first] = true;
                fill(d, *found->second, kSideB);
            }
            c.linkSets.push_back(std::move(d));
        }
    if (bLinkSets)
        for (const LinkSetRow &r : bLinkSets->rows) {
            // The address test skips exactly the row that was paired; another row of B with the
            // same stations is still listed, as being in B alone.
            if (matched[keyOf(r)] && rowsOfB[keyOf(r)] == &r)
                continue;
            LinkSetDifference d;
            d.a = r.indexA;
            d.b = r.indexB;
            fill(d, r, kSideB);
            c.linkSets.push_back(std::move(d));
        }

    // The side is a pointer to member, so the same code fills a or b of each total; a null summary
    // leaves that side empty.
    const auto totalsOf = [](const LinkSetSummary *s, std::optional<int64_t> TotalPair::*side,
                             ComparisonTotals &t) {
        if (!s)
            return;
        t.load.*side = s->totals.load;
        t.reserveLoad.*side = s->totals.reserveLoad;
        t.reserveLinks.*side = s->totals.reserveLinks;
        t.ituLinks.*side = s->totals.ituLinks;
        t.optimisedLinks.*side = s->totals.optimisedLinks;
    };
    totalsOf(aLinkSets, &TotalPair::a, c.totals);
    totalsOf(bLinkSets, &TotalPair::b, c.totals);
    return c;
}

// Takes b by value because its thresholds are replaced by those of a before the run; both variants
// thus start with equal Min and Max, and the results are comparable.
Comparison compareWithVariant(const Design &a, const LinkSetSummary *aLinkSets, Design b,
                              const VariantSettings &settings, const std::string &otherName)
{
    // The thresholds are the settings of the window the optimisation runs from.
    b.fields.Min = a.fields.Min;
    b.fields.Max = a.fields.Max;
    const Variant other = computeVariant(b, settings);
    // Compares with the design held in the session, not with b, so changes made by the stages are
    // included. If the run failed before a summary existed, null is passed and the comparison
    // covers the rest.
    Comparison c = compareVariants(a, aLinkSets, other.session.design,
                                   other.linkSets ? &*other.linkSets : nullptr);
    c.other = otherName;
    c.otherErrorStage = other.errorStage;
    c.otherErrorMessage = other.errorMessage;
    return c;
}

grid::TextGrid comparisonFieldTable(const Comparison &c)
{
    grid::TextGrid t(3, static_cast<int>(c.fields.size()) + 1, 0, 1);
    for (int k = 0; k < 3; ++k)
        t.setCell(k, 0, kCompareFieldHeaders[k]);
    int r = 1;
    for (const FieldDifference &f : c.fields) {
        t.setCell(0, r, f.caption);
        t.setCell(1, r, f.a);
        t.setCell(2, r, f.b);
        ++r;
    }
    return t;
}

grid::TextGrid comparisonCellTable(const Comparison &c)
{
    // Sized by the stored examples, not by the full count of differences, because each example
    // takes one row below the header.
    int rows = 1;
    for (const GridDifference &g : c.grids)
        rows += static_cast<int>(g.first.size());
    grid::TextGrid t(5, rows, 0, 1);
    for (int k = 0; k < 5; ++k)
        t.setCell(k, 0, kCompareCellHeaders[k]);
    int r = 1;
    for (const GridDifference &g : c.grids)
        for (size_t k = 0; k < g.first.size(); ++k) {
            const CellDifference &d = g.first[k];
            // The grid name here and the full count in the last column appear on the first row of
            // each grid only, which groups its rows visually.
            t.setCell(0, r, k == 0 ? g.name : std::string());
            t.setCell(
                1, r,
                formatMessage(kCompareCellPlace, {grid::fromInt(d.col), grid::fromInt(d.row)}));
            t.setCell(2, r, d.a);
            t.setCell(3, r, d.b);
            t.setCell(4, r, k == 0 ? grid::fromInt(g.cells) : std::string());
            ++r;
        }
    return t;
}

grid::TextGrid comparisonTotalsTable(const Comparison &c)
{
    // The order must match kCompareTotalsRows, since the row number picks both the caption and the
    // value.
    const TotalPair *const totals[] = {&c.totals.load, &c.totals.reserveLoad,
                                       &c.totals.reserveLinks, &c.totals.optimisedLinks,
                                       &c.totals.ituLinks};
    grid::TextGrid t(4, 6, 0, 1);
    for (int k = 0; k < 4; ++k)
        t.setCell(k, 0, kCompareTotalsHeaders[k]);
    for (int r = 1; r <= 5; ++r) {
        const TotalPair &p = *totals[r - 1];
        t.setCell(0, r, kCompareTotalsRows[r - 1]);
        t.setCell(1, r, showNumber(p.a));
        t.setCell(2, r, showNumber(p.b));
        // Both totals are required here: a missing total means an omitted computation, so treating
        // it as 0, as showDifference does, would show a false change.
        t.setCell(3, r, p.a && p.b ? signedText(*p.b - *p.a) : std::string(kCompareNoValue));
    }
    return t;
}

grid::TextGrid comparisonLinkSetTable(const Comparison &c)
{
    const int columns = static_cast<int>(std::size(kCompareLinkSetHeaders));
    grid::TextGrid t(columns, static_cast<int>(c.linkSets.size()) + 1, 0, 1);
    for (int k = 0; k < columns; ++k)
        t.setCell(k, 0, kCompareLinkSetHeaders[k]);
    int r = 1;
    for (const LinkSetDifference &s : c.linkSets) {
        // Computed once from linkChange, so the closing mark follows the same priority of counts
        // as the diagram.
        const int64_t change = sign(s.linkChange());
        const std::string cells[] = {
            s.a, s.b,
            s.inA && s.inB ? kCompareInBoth
            : s.inA        ? kCompareOnlyA
                           : kCompareOnlyB,
            showNumber(s.loadA), showNumber(s.loadB), showDifference(s.loadA, s.loadB),
            showNumber(s.reserveLoadA), showNumber(s.reserveLoadB),
            showDifference(s.reserveLoadA, s.reserveLoadB), showNumber(s.reserveLinksA),
            showNumber(s.reserveLinksB), showDifference(s.reserveLinksA, s.reserveLinksB),
            showNumber(s.optimisedLinksA), showNumber(s.optimisedLinksB),
            // A variant whose optimisation did not run has no count to take the difference of.
            (!s.inA || s.optimisedLinksA) && (!s.inB || s.optimisedLinksB)
                ? showDifference(s.optimisedLinksA, s.optimisedLinksB)
                : std::string(kCompareNoValue),
            showNumber(s.ituLinksA), showNumber(s.ituLinksB),
            showDifference(s.ituLinksA, s.ituLinksB),
            change > 0   ? kCompareMore
            : change < 0 ? kCompareFewer
                         : ""};
        // Ties the number of cells to the number of headers at compile time; the order of the
        // cells still has to be kept by hand.
        static_assert(std::size(cells) == std::size(kCompareLinkSetHeaders));
        for (int k = 0; k < columns; ++k)
            t.setCell(k, r, cells[k]);
        ++r;
    }
    return t;
}

std::vector<std::string> comparisonSummaryLines(const Comparison &c)
{
    std::vector<std::string> lines;
    // Comes before the test for sameness, so a stopped run is reported even when no difference was
    // found.
    if (c.otherErrorStage)
        lines.push_back(formatMessage(kCompareOtherStopped,
                                      {stageCommand(*c.otherErrorStage), c.otherErrorMessage}));
    if (c.same()) {
        lines.emplace_back(kCompareSame);
        return lines;
    }
    // Adds up the full counts, including the differences that were not kept as examples.
    int cells = 0;
    for (const GridDifference &g : c.grids)
        cells += g.cells;
    // Counts link sets by linkChange, so a set whose load alone changed is not included.
    int changed = 0;
    for (const LinkSetDifference &s : c.linkSets)
        if (s.linkChange() != 0)
            ++changed;
    lines.push_back(
        formatMessage(kCompareCounts, {grid::fromInt(static_cast<int64_t>(c.fields.size())),
                                       grid::fromInt(static_cast<int64_t>(c.grids.size())),
                                       grid::fromInt(cells), grid::fromInt(changed)}));
    return lines;
}

// Marks the direct relations of a diagram with the direction of their link change; relations
// without a matching set keep the value they had.
void addLinkChanges(Diagram &diagram, const Comparison &c)
{
    // Station numbers start at 1 and the vector at 0, hence the subtraction; call this only after
    // the range test below, as 0 would wrap to a huge position.
    const auto indexOf = [&](int k) -> const std::string & {
        return diagram.stations[static_cast<size_t>(k - 1)].index;
    };
    for (DiagramRelation &r : diagram.relations) {
        if (r.kind != RelationKind::Direct || r.a < 1 || r.b < 1 ||
            r.a > static_cast<int>(diagram.stations.size()) ||
            r.b > static_cast<int>(diagram.stations.size()))
            continue;
        const std::string &a = indexOf(r.a), &b = indexOf(r.b);
        // Matches the two stations in either order and takes the first set found. Sets present in
        // B alone are skipped, while one present in A alone gives -1.
        for (const LinkSetDifference &s : c.linkSets)
            if (s.inA && ((s.a == a && s.b == b) || (s.a == b && s.b == a))) {
                const int64_t change = s.linkChange();
                r.linkChange = change > 0 ? 1 : change < 0 ? -1 : 0;
                break;
            }
    }
}

// The name comes from compareWithVariant; compareVariants by itself does not set it.
std::string comparisonCaption(const Comparison &c)
{
    return formatMessage(kCompareCaption, {c.other});
}

} // namespace compute
