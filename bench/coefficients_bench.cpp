/*
 * Times the coefficient computation on a default-constructed design, and the construction of such
 * a design by itself.
 */
#include "compute/coefficients.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Coefficients(benchmark::State &state)
{
    const compute::Design design;
    // Declared outside the loop, so its construction is not timed.
    compute::CoefficientResults results;
    for (auto _ : state) {
        compute::findCoefficients(design, results);
        benchmark::DoNotOptimize(results.Nrc);
    }
}
BENCHMARK(BM_Coefficients);

void BM_DefaultDesign(benchmark::State &state)
{
    for (auto _ : state) {
        compute::Design design;
        benchmark::DoNotOptimize(design.Emcost_tabl.cell(2, 400));
    }
}
BENCHMARK(BM_DefaultDesign);

} // namespace
