/*
 * Builds the network picture as plain data from the text tables of the design, the structure
 * results and the optimisation. The three builders share one path: take a station count, list the
 * stations, then visit the pairs a < b at column a, row b and turn the cell texts into relations.
 * A cell that holds no number leaves its figure empty instead of ending the drawing. The E.733
 * check is laid over a diagram already built, and two functions rate a load against its links.
 */
#include "compute/diagram.h"

#include "compute/links.h"
#include "compute/texts.h"
#include "grid/numtext.h"

#include <algorithm>

namespace compute {

namespace {

// A picture is drawn from whatever the tables hold, also texts a computation would stop at;
// such a cell just has no figure.
std::optional<int32_t> number(const std::string &text)
{
    if (text.empty() || text == kDash)
        return std::nullopt;
    try {
        return grid::toInt(text);
    } catch (const grid::Error &) {
        return std::nullopt;
    }
}

// The station count a results grid was sized for; at most 20.
int resultStations(const grid::TextGrid &g)
{
    // Column 0 holds the station indices, hence the minus 1: a grid of 6 columns was sized for 5
    // stations. A grid without columns gives -1, which the clamp turns into 0.
    return std::clamp(g.colCount() - 1, 0, 20);
}

// The lowest station 1..n whose index (column 0 of headers) is text, or 0.
int stationNamed(const grid::TextGrid &headers, int n, const std::string &text)
{
    for (int m = 1; m <= n; ++m)
        if (headers.cell(0, m) == text)
            return m;
    return 0;
}

std::vector<DiagramStation> stations(const Design &design, const grid::TextGrid &headers, int n)
{
    std::vector<DiagramStation> list;
    list.reserve(static_cast<size_t>(n));
    const grid::TextGrid &T = design.TipeStation_tabl;
    const grid::TextGrid &K = design.Koord_tabl;
    for (int k = 1; k <= n; ++k) {
        DiagramStation s;
        s.number = k;
        // The index comes from the grid being drawn, so a picture of results shows the indices
        // stored with them, while name and type follow the design.
        s.index = headers.cell(0, k);
        s.name = T.cell(1, k);
        s.type = T.cell(2, k);
        s.kind = stationKind(s.type);
        const auto latitude = coordinateValue(K.cell(kLatitudeColumn, k), 90);
        const auto longitude = coordinateValue(K.cell(kLongitudeColumn, k), 180);
        // Latitude and longitude count only as a pair; when one is missing the station stays in
        // the list without a place.
        if (latitude && longitude)
            s.place = Coordinate{*latitude, *longitude};
        list.push_back(std::move(s));
    }
    return list;
}

DiagramRelation transit(int a, int b, const std::string &text, const grid::TextGrid &headers, int n,
                        RelationKind kind)
{
    DiagramRelation r;
    r.a = a;
    r.b = b;
    r.kind = kind;
    r.viaIndex = text;
    r.via = stationNamed(headers, n, text);
    return r;
}

int designStations(const Design &design)
{
    // A count that is empty or no number is read as 0, which gives a diagram without stations or
    // relations.
    const std::optional<int32_t> n = number(design.fields.Ntipestation);
    return std::clamp(n.value_or(0), 0, 20);
}

} // namespace

void addItuCheck(Diagram &diagram, const ItuCheck &check)
{
    diagram.ituRho = check.rho;
    for (DiagramRelation &r : diagram.relations) {
        if (r.kind != RelationKind::Direct)
            continue;
        // Link sets are matched by the pair (a, b), not by position, because the relations may
        // also include transit ones. A direct relation without a match keeps its itu as it was.
        const auto found =
            std::find_if(check.linkSets.begin(), check.linkSets.end(),
                         [&](const ItuLinkSet &s) { return s.a == r.a && s.b == r.b; });
        if (found != check.linkSets.end())
            r.itu = *found;
    }
}

StationKind stationKind(const std::string &type)
{
    if (type == kTypeLocal)
        return StationKind::Local;
    if (type == kTypeTrunk)
        return StationKind::Trunk;
    if (type == kTypeGsm)
        return StationKind::Gsm;
    if (type == kTypeNmt)
        return StationKind::Nmt;
    return StationKind::Other;
}

int linkUsePercent(int32_t load, int32_t links)
{
    if (links <= 0 || load <= 0)
        return 0;
    // load / (links * 200) in percent, rounded up: load / (2 * links).
    const int64_t capacity = 2 * static_cast<int64_t>(links);
    // Adding capacity - 1 before the whole division rounds up: a load of 101 on 1 link is (101 +
    // 1) / 2 = 51. The result may pass 100, as 250 on 1 link gives 125.
    return static_cast<int>((static_cast<int64_t>(load) + capacity - 1) / capacity);
}

LoadBand loadBand(int32_t load, int32_t links)
{
    const int64_t capacity = 200 * static_cast<int64_t>(std::max(links, 0));
    // The unrounded load is compared, with both sides multiplied by 100 to stay in whole numbers:
    // on 1 link 100 is still Low, 101 to 180 Middle, 181 High. With no links the capacity is 0, so
    // a positive load is High and a zero load Low.
    if (static_cast<int64_t>(load) * 100 <= capacity * 50)
        return LoadBand::Low;
    if (static_cast<int64_t>(load) * 100 <= capacity * 90)
        return LoadBand::Middle;
    return LoadBand::High;
}

Diagram designDiagram(const Design &design)
{
    Diagram d;
    d.layout = design.pictureLayout;
    d.stage = DiagramStage::Design;
    const int n = designStations(design);
    const grid::TextGrid &S = design.Sviaznost_tabl;
    d.stations = stations(design, design.TipeStation_tabl, n);
    // Starting b at a + 1 leaves out the diagonal and visits each pair once, in the order by a,
    // then b that the diagram promises.
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) {
            const std::string &text = S.cell(a, b);
            if (text == kDash)
                continue;
            if (isDirect(text)) {
                DiagramRelation r;
                r.a = a;
                r.b = b;
                d.relations.push_back(r);
            } else {
                d.relations.push_back(
                    transit(a, b, text, design.TipeStation_tabl, n, RelationKind::Transit));
            }
        }
    return d;
}

Diagram structureDiagram(const Design &design, const StructureResults &structure,
                         LinkSource linkSource)
{
    Diagram d;
    d.layout = design.pictureLayout;
    d.stage = DiagramStage::Structure;
    d.linkSource = linkSource;
    const grid::TextGrid &loads =
        linkSource == LinkSource::WithReservation ? structure.Rezerv_tabl : structure.Nagruz_tabl;
    // The station count and the indices come from Nagruz_tabl under either linkSource, not from
    // the design, whose station count may differ from that of the results.
    const int n = resultStations(structure.Nagruz_tabl);
    const grid::TextGrid &S = design.Sviaznost_tabl;
    d.stations = stations(design, structure.Nagruz_tabl, n);
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) {
            const std::optional<int32_t> load = number(loads.cell(a, b));
            const std::string &text = S.cell(a, b);
            // The load decides first: a pair with a figure becomes a Direct relation whatever its
            // connectivity text says, and that text matters only without one.
            if (load) {
                DiagramRelation r;
                r.a = a;
                r.b = b;
                r.load = load;
                r.links = linksForLoad(*load);
                r.ownLoad = number(structure.Nagruz_tabl.cell(a, b));
                d.relations.push_back(r);
            } else if (isDirect(text)) {
                // A direct pair whose reservation is impossible carries no load of its own.
                DiagramRelation r;
                r.a = a;
                r.b = b;
                d.relations.push_back(r);
            } else if (text != kDash && !text.empty()) {
                d.relations.push_back(
                    transit(a, b, text, structure.Nagruz_tabl, n, RelationKind::Transit));
            }
        }
    return d;
}

Diagram optimisedDiagram(const Design &design, const StructureResults &structure,
                         const OptimisationResults &optimisation, LinkSource linkSource)
{
    Diagram d;
    d.layout = design.pictureLayout;
    d.stage = DiagramStage::Optimised;
    d.linkSource = linkSource;
    const grid::TextGrid &before =
        linkSource == LinkSource::WithReservation ? structure.Rezerv_tabl : structure.Nagruz_tabl;
    const grid::TextGrid &S = optimisation.OpSviaz_tabl;
    const int n = resultStations(S);
    d.stations = stations(design, S, n);
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) {
            const std::string &text = S.cell(a, b);
            if (text == kDash || text.empty())
                continue;
            if (isDirect(text) || text == kDirectChanged) {
                DiagramRelation r;
                r.a = a;
                r.b = b;
                r.carriesMoved = text == kDirectChanged;
                r.load = number(optimisation.OpNagruz_tabl.cell(a, b));
                if (r.load) {
                    const std::optional<int32_t> links =
                        number(optimisation.OpZveno_tabl.cell(a, b));
                    // The link count of the optimisation has priority; linksForLoad steps in where
                    // that cell holds no number, so a relation with a load has a link count.
                    r.links = links ? *links : linksForLoad(*r.load);
                }
                d.relations.push_back(r);
                continue;
            }
            // Only a relation with a load of its own can have been moved; the others ran
            // through their transit station before.
            const bool moved = number(structure.Nagruz_tabl.cell(a, b)).has_value();
            DiagramRelation r =
                transit(a, b, text, S, n, moved ? RelationKind::Moved : RelationKind::Transit);
            // Whether the pair moved is read from Nagruz_tabl, but its load from the table of
            // linkSource, so a moved relation can be without a load when that cell holds no
            // number.
            if (moved)
                r.load = number(before.cell(a, b));
            d.relations.push_back(r);
        }
    return d;
}

} // namespace compute
