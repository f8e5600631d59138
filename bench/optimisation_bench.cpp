#include "compute/optimisation.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kStations = 20;

// A full mesh of 20 stations in which every relation lies below the lower threshold (loads 1 to
// 97, spread so that few legs equal the relation's load), so that the passes go on until the
// legs run out: over a hundred relations move.
struct FullMesh
{
    FullMesh()
    {
        design.fields.Ntipestation = std::to_string(kStations);
        for (int i = 0; i <= kStations; ++i)
            for (int j = 0; j <= kStations; ++j) {
                std::string relation = "прямой";
                std::string reserve = "нет";
                std::string load = std::to_string(1 + (i * i + j * j) % 97);
                if (i == 0 || j == 0)
                    relation = reserve = load = i == j ? "" : "S" + std::to_string(i + j);
                else if (i == j)
                    relation = reserve = load = "-";
                design.Sviaznost_tabl.setCell(i, j, relation);
                design.Rez_tabl.setCell(i, j, reserve);
                structure.Rezerv_tabl.setCell(i, j, load);
                structure.Zveno_tabl.setCell(i, j, load);
            }
    }

    compute::Design design;
    compute::StructureResults structure;
};

int movedRelations(const compute::OptimisationResults &results)
{
    int moved = 0;
    for (int i = 1; i <= kStations; ++i)
        for (int j = i + 1; j <= kStations; ++j)
            if (results.OpRez_tabl.cell(i, j) == "не требуется")
                ++moved;
    return moved;
}

void BM_OptimiseFullMesh(benchmark::State &state)
{
    const FullMesh mesh;
    const auto criterion = static_cast<compute::Criterion>(state.range(0));
    compute::OptimisationResults results;
    for (auto _ : state) {
        compute::optimise(mesh.design, mesh.structure, compute::LinkSource::WithReservation,
                          criterion, results);
        benchmark::DoNotOptimize(results.OpZveno_tabl.cell(1, 2));
    }
    state.counters["moved"] = movedRelations(results);
}
BENCHMARK(BM_OptimiseFullMesh)
    ->ArgName("delay")
    ->Arg(static_cast<int>(compute::Criterion::Load))
    ->Arg(static_cast<int>(compute::Criterion::Delay))
    ->Unit(benchmark::kMicrosecond);

} // namespace
