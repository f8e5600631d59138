#include "compute/coefficients.h"
#include "compute/design.h"
#include "compute/structure.h"
#include "compute/warnings.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 20 stations, every pair direct with 300 voice channels; the reservation matrix not set, so the
// first computation fills it.
compute::Design fullMesh()
{
    const int n = 20;
    compute::Design d;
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
            d.Sviaznost_tabl.setCell(k, j, k == j ? "-" : "прямой");
            d.Rez_tabl.setCell(k, j, k == j ? "-" : "Не задано");
        }
    }
    compute::RebuildEmcostPairs(d);
    for (int r = 1; r <= 190; ++r)
        d.Emcost_tabl.setCell(2, r, "300");
    return d;
}

void BM_StructureFullMesh20(benchmark::State &state)
{
    compute::Design design = fullMesh();
    compute::CoefficientResults coefficients;
    compute::findCoefficients(compute::Design(), coefficients);
    compute::StructureResults results;
    compute::RecordedWarnings warnings;
    compute::computeStructure(design, coefficients, compute::LinkSource::WithReservation, results,
                              warnings);
    if (results.Marshrut_tabl.rowCount() != 780)
        state.SkipWithError("unexpected routing table");
    for (auto _ : state) {
        compute::computeStructure(design, coefficients, compute::LinkSource::WithReservation,
                                  results, warnings);
        benchmark::DoNotOptimize(results.Zveno_tabl.cell(1, 2));
    }
}
BENCHMARK(BM_StructureFullMesh20)->Unit(benchmark::kMicrosecond);

} // namespace
