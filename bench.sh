#!/usr/bin/env bash
# Builds and runs the benchmarks in an optimised build.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ss7_install_missing

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSS7_TESTS=OFF -DSS7_BENCH=ON >/dev/null
cmake --build build/release -j "$(ss7_jobs)" --target ss7_bench ss7_views_bench ss7_process_bench
build/release/bench/ss7_bench "$@"
# Whole processes of the batch runner; SS7_BENCH_RUNNERS="now=PATH,before=PATH" compares builds.
build/release/bench/ss7_process_bench "$@"
# The windows' share of the commands, on the offscreen platform.
QT_QPA_PLATFORM=offscreen exec build/release/bench/ss7_views_bench "$@"
