#include "compute/optimisation.h"

#include "compute/links.h"
#include "compute/texts.h"
#include "grid/numtext.h"

namespace compute {

using grid::addInt;
using grid::fromInt;
using grid::toInt;

namespace {

// The start value of B and A; a B still at it means no relation was found.
constexpr int32_t kNoneFound = 100000;

// A cell [col, row] of a station matrix.
struct Cell
{
    int col = 0;
    int row = 0;
};

void copyInputs(const Design &design, const StructureResults &structure, LinkSource loadSource,
                int n, OptimisationResults &out)
{
    for (grid::TextGrid *g :
         {&out.OpSviaz_tabl, &out.OpRez_tabl, &out.OpNagruz_tabl, &out.OpZveno_tabl}) {
        g->setColCount(n + 1);
        g->setRowCount(n + 1);
    }
    const grid::TextGrid &loads = loadSource == LinkSource::WithoutReservation
                                      ? structure.Nagruz_tabl
                                      : structure.Rezerv_tabl;
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            const std::string &link = design.Sviaznost_tabl.cell(i, j);
            // A relation the connectivity check put in place counts as direct from here on.
            out.OpSviaz_tabl.setCell(i, j, link == kDirectMarked ? std::string(kDirect) : link);
            out.OpRez_tabl.setCell(i, j, design.Rez_tabl.cell(i, j));
            out.OpNagruz_tabl.setCell(i, j, loads.cell(i, j));
        }
        out.OpZveno_tabl.setCell(i, 0, structure.Zveno_tabl.cell(i, 0));
        out.OpZveno_tabl.setCell(0, i, structure.Zveno_tabl.cell(0, i));
    }
}

// One pass: finds the lightest relation and its best leg and, when both pass the thresholds,
// moves the relation through the leg's transit point. Returns false when the optimisation ends.
bool runPass(const Design &design, Criterion criterion, int n, int32_t lower, int32_t upper,
             OptimisationResults &out)
{
    grid::TextGrid &sviaz = out.OpSviaz_tabl;
    grid::TextGrid &nagruz = out.OpNagruz_tabl;

    // Among equal loads the pair met last wins, and a relation that already carries others
    // is never removed.
    int32_t b = kNoneFound;
    int p = 0;
    int q = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const std::string &text = nagruz.cell(i, j);
            if (text == kDash)
                continue;
            const int32_t load = toInt(text);
            if (load <= b && sviaz.cell(i, j) != kDirectChanged) {
                b = load;
                p = i;
                q = j;
            }
        }
    if (b == kNoneFound)
        return false;

    // The legs of transit s are [s, q] (s-q) and [p, s] (p-s); the first best one wins.
    int32_t a = kNoneFound;
    bool found = false;
    Cell leg;
    int t = 0;
    auto consider = [&](int32_t value, Cell cell, int s) {
        if (value < a) {
            a = value;
            leg = cell;
            t = s;
            found = true;
        }
    };
    for (int s = 1; s <= n; ++s) {
        if (criterion == Criterion::Load) {
            const std::string &toQ = nagruz.cell(s, q);
            const std::string &fromP = nagruz.cell(p, s);
            if (toQ == kDash || fromP == kDash)
                continue;
            // A leg as light as the relation itself is never taken.
            const int32_t loadToQ = toInt(toQ);
            if (loadToQ != b)
                consider(loadToQ, {s, q}, s);
            const int32_t loadFromP = toInt(fromP);
            if (loadFromP != b)
                consider(loadFromP, {p, s}, s);
        } else {
            // Only untouched direct relations qualify, and the distances are read as entered,
            // one cell per leg, without assuming the matrix symmetric.
            if (sviaz.cell(s, q) != kDirect || sviaz.cell(p, s) != kDirect)
                continue;
            consider(toInt(design.Km_tabl.cell(s, q)), {s, q}, s);
            consider(toInt(design.Km_tabl.cell(p, s)), {p, s}, s);
        }
    }

    // Without a leg A keeps its start value, which an upper threshold above it would accept.
    if (!(found && b < lower && a < upper))
        return false;

    const std::string &transit = sviaz.cell(0, t);
    sviaz.setCell(p, q, transit);
    sviaz.setCell(q, p, transit);
    out.OpRez_tabl.setCell(q, p, kNotRequired);
    out.OpRez_tabl.setCell(p, q, kNotRequired);

    auto carry = [&](Cell c) {
        const std::string text = fromInt(addInt(toInt(nagruz.cell(c.col, c.row)), b));
        nagruz.setCell(c.col, c.row, text);
        nagruz.setCell(c.row, c.col, text);
        sviaz.setCell(c.col, c.row, kDirectChanged);
        sviaz.setCell(c.row, c.col, kDirectChanged);
        return toInt(text);
    };
    carry(leg);
    const Cell other = leg.col == p ? Cell{t, q} : Cell{p, t};
    const int32_t otherLoad = carry(other);

    nagruz.setCell(p, q, kDash);
    nagruz.setCell(q, p, kDash);

    return otherLoad <= upper;
}

void countLinks(int n, OptimisationResults &out)
{
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const std::string &load = out.OpNagruz_tabl.cell(i, j);
            if (i == j || load == kDash)
                out.OpZveno_tabl.setCell(i, j, kDash);
            else
                out.OpZveno_tabl.setCell(i, j, fromInt(linksForLoad(toInt(load))));
        }
}

} // namespace

void optimise(const Design &design, const StructureResults &structure, LinkSource loadSource,
              Criterion criterion, OptimisationResults &results)
{
    const int n = design.stationCount();
    const int32_t lower = grid::mulInt(10, toInt(design.fields.Min));
    const int32_t upper = grid::mulInt(10, toInt(design.fields.Max));

    copyInputs(design, structure, loadSource, n, results);
    while (runPass(design, criterion, n, lower, upper, results)) {
    }
    countLinks(n, results);
}

} // namespace compute
