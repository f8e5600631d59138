#include "compute/coefficients.h"
#include "compute/design.h"
#include "compute/forecast.h"
#include "compute/itucheck.h"
#include "tests/support/fullmesh.h"

#include <benchmark/benchmark.h>

namespace {

// The longest forecast of the heaviest network: 20 years of a 20-station full mesh (300 voice
// channels a pair, 5 % a year), a structure computation and an E.733 check a year.
void BM_ForecastFullMesh20Years20(benchmark::State &state)
{
    compute::Design design;
    makeFullMesh(design, "300");
    compute::CoefficientResults coefficients;
    compute::findCoefficients(compute::Design(), coefficients);
    compute::ForecastInputs inputs;
    inputs.growthFixed = 50;
    inputs.growthGsm = 50;
    inputs.growthNmt = 50;
    inputs.years = 20;
    const compute::Forecast check =
        compute::computeForecast(design, coefficients, inputs, compute::kRhoDefault);
    if (check.linkSets.size() != 190 || check.lastYear() != 20)
        state.SkipWithError("unexpected forecast");
    for (auto _ : state) {
        compute::Forecast forecast =
            compute::computeForecast(design, coefficients, inputs, compute::kRhoDefault);
        benchmark::DoNotOptimize(forecast.years.back().links);
    }
}
BENCHMARK(BM_ForecastFullMesh20Years20)->Unit(benchmark::kMillisecond);

} // namespace
