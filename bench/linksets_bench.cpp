#include "compute/comparison.h"
#include "compute/design.h"
#include "compute/linksets.h"
#include "compute/session.h"
#include "compute/warnings.h"
#include "tests/support/fullmesh.h"

#include <benchmark/benchmark.h>

namespace {

// A 20-station full mesh with 300 voice channels a pair, the heaviest network the program takes,
// computed from end to end: 190 link sets.
compute::Session fullMesh(const char *channels)
{
    compute::Session s;
    makeFullMesh(s.design);
    for (int r = 1; r <= 190; ++r)
        s.design.Emcost_tabl.setCell(2, r, channels);
    compute::RecordedWarnings warnings;
    compute::runCoefficients(s);
    compute::runStructure(s, compute::LinkSource::WithReservation, warnings);
    compute::runOptimisation(s, compute::LinkSource::WithReservation, compute::Criterion::Load);
    return s;
}

// The rows of "Сводка по пучкам" with their check by E.733 and their table, as the window shows
// them after a computation.
void BM_LinkSetSummaryFullMesh20(benchmark::State &state)
{
    const compute::Session s = fullMesh("300");
    for (auto _ : state) {
        const compute::LinkSetSummary summary = compute::summariseLinkSets(
            s.design, s.structure, &s.optimisation, compute::kRhoDefault);
        grid::TextGrid table = compute::linkSetTable(summary);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_LinkSetSummaryFullMesh20)->Unit(benchmark::kMicrosecond);

// A comparison of two full meshes that differ in every channel count, both variants computed
// from end to end (coefficients, structure, optimisation, check, summary) as the window does
// after a computation of A, with its four tables.
void BM_CompareFullMeshes20(benchmark::State &state)
{
    compute::Design other;
    makeFullMesh(other);
    for (int r = 1; r <= 190; ++r)
        other.Emcost_tabl.setCell(2, r, "400");
    const compute::Session a0 = fullMesh("300");
    const compute::VariantSettings settings;
    for (auto _ : state) {
        const compute::Variant a = compute::computeVariant(a0.design, settings);
        const compute::Comparison c = compute::compareWithVariant(
            a.session.design, a.linkSets ? &*a.linkSets : nullptr, other, settings, "b.json");
        grid::TextGrid tables[] = {
            compute::comparisonLinkSetTable(c), compute::comparisonTotalsTable(c),
            compute::comparisonFieldTable(c), compute::comparisonCellTable(c)};
        benchmark::DoNotOptimize(tables);
    }
}
BENCHMARK(BM_CompareFullMeshes20)->Unit(benchmark::kMillisecond);

} // namespace
