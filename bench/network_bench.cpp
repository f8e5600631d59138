/*
 * Times applying the station list, the connectivity check and the reservation check on a
 * 20-station mesh built before the timed loop. Each benchmark builds its own mesh, so none sees
 * another's changes, but the iterations within one share it. The abort on a warning covers the
 * set-up as well as the timed calls.
 */
#include "compute/design.h"
#include "compute/network.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Fails the run loudly: a check that warns here would be timing a different path.
class NoWarnings : public compute::Warnings
{
public:
    void show(const std::string &) override { std::abort(); }
};

// Twenty stations, every pair direct, reservation filled in.
compute::Design fullMesh()
{
    compute::Design d;
    NoWarnings warnings;
    d.fields.Ntipestation = "19";
    compute::resetForStationStep(d);
    d.fields.Ntipestation = "20";
    compute::applyStationList(d, warnings);
    compute::checkReservation(d, warnings);
    return d;
}

void BM_ApplyStationList(benchmark::State &state)
{
    compute::Design d = fullMesh();
    NoWarnings warnings;
    for (auto _ : state) {
        // The count is already 20 here, so this times reapplying the list to a built mesh, not the
        // step from 19.
        compute::applyStationList(d, warnings);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ApplyStationList)->Unit(benchmark::kMicrosecond);

void BM_CheckConnectivity(benchmark::State &state)
{
    compute::Design d = fullMesh();
    NoWarnings warnings;
    for (auto _ : state) {
        compute::checkConnectivity(d, warnings);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CheckConnectivity)->Unit(benchmark::kMicrosecond);

void BM_CheckReservationNotSet(benchmark::State &state)
{
    compute::Design d = fullMesh();
    NoWarnings warnings;
    for (auto _ : state) {
        // The check fills the matrix in, so without this reset only the first iteration would meet
        // an unset one; marking it stays off the clock.
        state.PauseTiming();
        compute::markReservationNotSet(d);
        state.ResumeTiming();
        compute::checkReservation(d, warnings);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CheckReservationNotSet)->Unit(benchmark::kMicrosecond);

void BM_CheckReservationSet(benchmark::State &state)
{
    compute::Design d = fullMesh();
    NoWarnings warnings;
    for (auto _ : state) {
        compute::checkReservation(d, warnings);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CheckReservationSet)->Unit(benchmark::kMicrosecond);

} // namespace
