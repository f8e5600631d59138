/*
 * Cuts a design down to a small network whose direct pairs are chosen by the caller, and sets load
 * coefficients for it. makeDirectPairs sizes and labels the two station matrices, marks the other
 * pairs, writes the listed ones over them, then rebuilds the channel list and fills in the counts.
 */
#include "tests/support/directpairs.h"

#include "compute/texts.h"
#include "grid/numtext.h"

void makeDirectPairs(compute::Design &design, int n, const std::vector<DirectPair> &pairs,
                     const std::vector<std::string> &types)
{
    const auto station = [&](int k) { return design.TipeStation_tabl.cell(0, k); };
    design.fields.Ntipestation = grid::fromInt(n);
    // Stations are numbered from 1, so n of them need n + 1 rows: with n = 3 they are rows 1 to 3.
    design.TipeStation_tabl.setRowCount(n + 1);
    for (size_t k = 0; k < types.size(); ++k)
        design.TipeStation_tabl.setCell(2, static_cast<int>(k) + 1, types[k]);
    for (grid::TextGrid *g : {&design.Sviaznost_tabl, &design.Rez_tabl}) {
        g->setColCount(n + 1);
        g->setRowCount(n + 1);
        for (int k = 1; k <= n; ++k) {
            g->setCell(0, k, station(k));
            g->setCell(k, 0, station(k));
            for (int l = 1; l <= n; ++l)
                g->setCell(k, l, k == l ? compute::kDash : "");
        }
    }
    for (int k = 1; k <= n; ++k)
        for (int l = 1; l <= n; ++l)
            if (k != l) {
                design.Sviaznost_tabl.setCell(k, l, compute::kDash);
                design.Rez_tabl.setCell(k, l, compute::kNotRequired);
            }
    // Comes after the general fill above, which would otherwise wipe out the listed pairs.
    for (const DirectPair &p : pairs) {
        const std::string via = p.via == 0 ? std::string(compute::kNone) : station(p.via);
        setPair(design.Sviaznost_tabl, p.i, p.j, compute::kDirect);
        setPair(design.Rez_tabl, p.i, p.j, via);
    }
    compute::RebuildEmcostPairs(design);
    // Rows are matched by the station names in the order i, j; a pair that matches no row changes
    // no count.
    for (int r = 1; r < design.Emcost_tabl.rowCount(); ++r)
        for (const DirectPair &p : pairs)
            if (design.Emcost_tabl.cell(0, r) == station(p.i) &&
                design.Emcost_tabl.cell(1, r) == station(p.j))
                design.Emcost_tabl.setCell(2, r, grid::fromInt(p.channels));
}

void setPair(grid::TextGrid &matrix, int i, int j, const std::string &text)
{
    matrix.setCell(i, j, text);
    matrix.setCell(j, i, text);
}

void setLoadCoefficients(compute::CoefficientResults &coefficients, const char *ko)
{
    for (int row = 1; row <= 3; ++row)
        coefficients.ResultKoef2_tabl.setCell(1, row, ko);
}
