/*
 * Times repeated structure computations of a 20-station mesh, with the coefficients found once
 * beforehand and one results object reused by every pass.
 */
#include "compute/coefficients.h"
#include "compute/design.h"
#include "compute/structure.h"
#include "compute/warnings.h"
#include "tests/support/fullmesh.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 20 stations, every pair direct with 300 voice channels; the reservation matrix not set, so the
// first computation fills it.
compute::Design fullMesh()
{
    compute::Design d;
    makeFullMesh(d, "300");
    return d;
}

void BM_StructureFullMesh20(benchmark::State &state)
{
    compute::Design design = fullMesh();
    compute::CoefficientResults coefficients;
    compute::findCoefficients(compute::Design(), coefficients);
    compute::StructureResults results;
    compute::RecordedWarnings warnings;
    // This untimed pass fills the reservation matrix, so the loop times only computations that
    // find it set.
    compute::computeStructure(design, coefficients, compute::LinkSource::WithReservation, results,
                              warnings);
    // The size is checked once, ahead of the loop: after SkipWithError the loop body does not run,
    // so a wrong network yields an error, not a time.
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
