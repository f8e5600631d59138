#include "compute/coefficients.h"
#include "compute/diagram.h"
#include "compute/structure.h"
#include "compute/warnings.h"
#include "diagram/scene.h"
#include "tests/support/fullmesh.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Text in the picture needs a GUI application; one for the whole run, on no display. It is
// never destroyed: taking it down among the static destructors would outlive Qt's own globals.
void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 3;
    static char program[] = "ss7_bench";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char *argv[] = {program, option, platform, nullptr};
    new QApplication(argc, argv);
}

// The structure picture of 20 fully meshed stations: 20 nodes, 190 lines, 190 labels; with
// towns, the stations at the places of twenty towns and drawn by their coordinates.
compute::Diagram fullMeshDiagram(bool towns = false)
{
    compute::Design d;
    makeFullMesh(d);
    if (towns) {
        placeTwentyTowns(d);
        d.pictureLayout = compute::PictureLayout::Coordinates;
    }
    for (int r = 1; r <= 190; ++r)
        d.Emcost_tabl.setCell(2, r, std::to_string(100 + 37 * r % 900));
    compute::CoefficientResults coefficients;
    compute::findCoefficients(d, coefficients);
    compute::StructureResults structure;
    compute::RecordedWarnings warnings;
    compute::computeStructure(d, coefficients, compute::LinkSource::WithReservation, structure,
                              warnings);
    return compute::structureDiagram(d, structure, compute::LinkSource::WithReservation);
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_DiagramSceneFullMesh20(benchmark::State &state)
{
    ensureApplication();
    const compute::Diagram diagram = fullMeshDiagram();
    {
        // Fonts and glyph caches are loaded once per program, not per picture.
        diagram::NetworkScene warm;
        warm.setDiagram(diagram, {}, {});
    }
    double grown = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        auto scene = std::make_unique<diagram::NetworkScene>();
        scene->setDiagram(diagram, {}, {});
        benchmark::DoNotOptimize(scene->lines().size());
        grown = static_cast<double>(heapInUse() - before);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["heapMB"] = grown / (1024.0 * 1024.0);
}
BENCHMARK(BM_DiagramSceneFullMesh20)->Unit(benchmark::kMillisecond);

// The same mesh at the places of twenty towns, by coordinates, one station picked and the
// relations below the median load hidden: what the picture window draws after each change.
void BM_DiagramSceneTwentyTownsPickedAndFiltered(benchmark::State &state)
{
    ensureApplication();
    const compute::Diagram diagram = fullMeshDiagram(true);
    std::vector<int32_t> loads;
    for (const compute::DiagramRelation &r : diagram.relations)
        loads.push_back(r.load.value_or(0));
    std::nth_element(loads.begin(), loads.begin() + loads.size() / 2, loads.end());
    diagram::SceneOptions options;
    options.minLoad = loads[loads.size() / 2];
    options.picked = 1;
    options.movableNodes = true;
    {
        diagram::NetworkScene warm;
        warm.setDiagram(diagram, {}, options);
    }
    size_t lines = 0;
    for (auto _ : state) {
        auto scene = std::make_unique<diagram::NetworkScene>();
        scene->setDiagram(diagram, {}, options);
        lines = scene->lines().size();
        benchmark::DoNotOptimize(lines);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_DiagramSceneTwentyTownsPickedAndFiltered)->Unit(benchmark::kMillisecond);

// Picking another station in a picture already drawn: the opacities and pens alone change.
void BM_DiagramPickTwentyTowns(benchmark::State &state)
{
    ensureApplication();
    diagram::NetworkScene scene;
    diagram::SceneOptions options;
    options.movableNodes = true;
    scene.setDiagram(fullMeshDiagram(true), {}, options);
    int station = 0;
    for (auto _ : state) {
        station = station % 20 + 1;
        scene.pick(station);
    }
}
BENCHMARK(BM_DiagramPickTwentyTowns)->Unit(benchmark::kMicrosecond);

} // namespace
