#include "tests/support/fullmesh.h"

#include "compute/texts.h"

#include <string>

void makeFullMesh(compute::Design &d)
{
    const int n = 20;
    d.fields.Ntipestation = "20";
    for (grid::TextGrid *g : {&d.Sviaznost_tabl, &d.Rez_tabl}) {
        g->setColCount(n + 1);
        g->setRowCount(n + 1);
    }
    d.TipeStation_tabl.setRowCount(n + 1);
    for (int k = 1; k <= n; ++k) {
        const std::string index = d.TipeStation_tabl.cell(0, k);
        for (grid::TextGrid *g : {&d.Sviaznost_tabl, &d.Rez_tabl}) {
            g->setCell(0, k, index);
            g->setCell(k, 0, index);
        }
        for (int j = 1; j <= n; ++j) {
            d.Sviaznost_tabl.setCell(k, j, k == j ? compute::kDash : compute::kDirect);
            d.Rez_tabl.setCell(k, j, k == j ? compute::kDash : compute::kNotSet);
        }
    }
    compute::RebuildEmcostPairs(d);
}
