#include "compute/coefficients.h"
#include "compute/design.h"
#include "compute/itucheck.h"
#include "compute/structure.h"
#include "compute/warnings.h"
#include "tests/support/fullmesh.h"

#include <benchmark/benchmark.h>

namespace {

// The check of every one of the 190 link sets of a 20-station full mesh (300 voice channels a
// pair), the heaviest network the program takes.
void BM_ItuCheckFullMesh20(benchmark::State &state)
{
    compute::Design design;
    makeFullMesh(design, "300");
    compute::CoefficientResults coefficients;
    compute::findCoefficients(compute::Design(), coefficients);
    compute::StructureResults results;
    compute::RecordedWarnings warnings;
    compute::computeStructure(design, coefficients, compute::LinkSource::WithReservation, results,
                              warnings);
    if (compute::checkByItuMethod(results, compute::kRhoDefault).linkSets.size() != 190)
        state.SkipWithError("unexpected link sets");
    for (auto _ : state) {
        compute::ItuCheck check = compute::checkByItuMethod(results, compute::kRhoDefault);
        benchmark::DoNotOptimize(check.links);
    }
}
BENCHMARK(BM_ItuCheckFullMesh20)->Unit(benchmark::kMicrosecond);

} // namespace
