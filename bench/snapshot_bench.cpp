#include "compute/design.h"
#include "compute/snapshot.h"
#include "tests/support/fullmesh.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <vector>

namespace {

// The largest design the program holds: 20 stations in a full mesh, every channel count and
// distance written.
compute::Design largestDesign()
{
    compute::Design d;
    makeFullMesh(d);
    for (int r = 1; r <= 400; ++r)
        d.Emcost_tabl.setCell(2, r, "300");
    for (int c = 1; c <= 20; ++c)
        for (int r = 1; r <= 20; ++r)
            d.Km_tabl.setCell(c, r, c == r ? "0" : std::to_string(100 + c * r));
    return d;
}

void BM_TakeSnapshot20(benchmark::State &state)
{
    const compute::Design design = largestDesign();
    for (auto _ : state)
        benchmark::DoNotOptimize(compute::takeSnapshot(design));
}
BENCHMARK(BM_TakeSnapshot20)->Unit(benchmark::kMicrosecond);

void BM_RestoreSnapshot20(benchmark::State &state)
{
    compute::Design design = largestDesign();
    const compute::DesignSnapshot before = compute::takeSnapshot(design);
    design.Sviaznost_tabl.setCell(1, 2, "АМТС-3");
    const compute::DesignSnapshot after = compute::takeSnapshot(design);
    bool back = true;
    for (auto _ : state) {
        compute::restoreSnapshot(back ? before : after, design);
        back = !back;
        benchmark::DoNotOptimize(design.Sviaznost_tabl.cell(1, 2));
    }
}
BENCHMARK(BM_RestoreSnapshot20)->Unit(benchmark::kMicrosecond);

// Deciding whether a step changed anything: the design against the last snapshot, equal.
void BM_SameDesign20(benchmark::State &state)
{
    const compute::Design design = largestDesign();
    const compute::DesignSnapshot snapshot = compute::takeSnapshot(design);
    for (auto _ : state)
        benchmark::DoNotOptimize(compute::sameDesign(design, *snapshot));
}
BENCHMARK(BM_SameDesign20)->Unit(benchmark::kMicrosecond);

// A history of 100 steps keeps 101 snapshots (each step shares its ends with its neighbours).
// Reports the memory they hold and fails above 50 MB.
void BM_HundredUndoSteps20(benchmark::State &state)
{
    constexpr double kLimit = 50.0 * 1024 * 1024;
    compute::Design design = largestDesign();
    double bytes = 0;
    for (auto _ : state) {
        const size_t start = mallinfo2().uordblks;
        std::vector<compute::DesignSnapshot> history;
        history.push_back(compute::takeSnapshot(design));
        for (int step = 1; step <= 100; ++step) {
            design.Emcost_tabl.setCell(2, step, std::to_string(step));
            history.push_back(compute::takeSnapshot(design));
        }
        bytes = static_cast<double>(mallinfo2().uordblks - start);
        benchmark::DoNotOptimize(history.data());
    }
    state.counters["MB"] = bytes / (1024 * 1024);
    if (bytes > kLimit)
        state.SkipWithError("100 undo steps hold more than 50 MB");
}
BENCHMARK(BM_HundredUndoSteps20)->Unit(benchmark::kMillisecond);

} // namespace
