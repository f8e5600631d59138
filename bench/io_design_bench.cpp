/*
 * Times writing a design to JSON, reading one back at two sizes, and a batch run whose output goes
 * to string streams.
 */
#include "cli/batch.h"
#include "compute/design.h"
#include "io/designfile.h"
#include "tests/support/largedesign.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

void BM_DesignToJson(benchmark::State &state)
{
    const compute::Design design;
    for (auto _ : state)
        benchmark::DoNotOptimize(io::designToJson(design));
}
BENCHMARK(BM_DesignToJson);

void BM_DesignFromJson(benchmark::State &state)
{
    // Made once before the loop, so only the reading is timed, each pass into the same design.
    const QByteArray json = io::designToJson(compute::Design());
    compute::Design design;
    for (auto _ : state)
        benchmark::DoNotOptimize(io::designFromJson(json, design));
}
BENCHMARK(BM_DesignFromJson);

// Reading the largest design a file may hold, about 4 MB.
void BM_DesignFromJsonLarge(benchmark::State &state)
{
    const QByteArray json = largeDesignJson();
    compute::Design design;
    for (auto _ : state)
        if (!io::designFromJson(json, design).isEmpty()) {
            // A non-empty result is a refusal; the run then ends as an error instead of reporting
            // a time.
            state.SkipWithError("the design was refused");
            break;
        }
}
BENCHMARK(BM_DesignFromJsonLarge)->Unit(benchmark::kMillisecond);

// The whole batch run on the built-in design with the JSON report.
void BM_BatchJson(benchmark::State &state)
{
    for (auto _ : state) {
        // New streams for each pass, so the reports do not pile up in memory.
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(cli::runBatch({"--format", "json"}, out, err));
    }
}
BENCHMARK(BM_BatchJson);

} // namespace
