#include "compute/coefficients.h"
#include "compute/diagram.h"
#include "compute/structure.h"
#include "compute/warnings.h"
#include "diagram/scene.h"
#include "tests/support/fullmesh.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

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

// The structure picture of 20 fully meshed stations: 20 nodes, 190 lines, 190 labels.
compute::Diagram fullMeshDiagram()
{
    compute::Design d;
    makeFullMesh(d);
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

} // namespace
