#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each for SECONDS (default 60),
# both at once. Fails on any crash, sanitizer report, finding or input slower than one second.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ss7_install_missing clang libclang-rt-14-dev

seconds=${1:-60}
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
      -DCMAKE_CXX_COMPILER=clang++ -DSS7_FUZZ=ON -DSS7_WERROR="$werror" -DSS7_TESTS=OFF \
      -DSS7_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$(ss7_jobs)" --target fuzz_design_read fuzz_batch fuzz_seed_builtin

# Seeds: the built-in design and the saved designs of fuzz/corpus; the batch target reads an
# options byte before the file, so its seeds carry each of the eight choices.
seeds=build/fuzz/seeds
rm -rf "$seeds"
mkdir -p "$seeds/design_read" "$seeds/batch"
build/fuzz/fuzz/fuzz_seed_builtin >"$seeds/design_read/builtin.json"
cp fuzz/corpus/*.json "$seeds/design_read/"
for f in "$seeds"/design_read/*.json; do
    for o in 0 1 2 3 4 5 6 7; do
        { printf "\\$(printf %03o "$o")"; cat "$f"; } >"$seeds/batch/$o-$(basename "$f")"
    done
done

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=0
pids=()
for target in design_read batch; do
    corpus=build/fuzz/corpus/$target
    mkdir -p "$corpus" build/fuzz/findings
    # New inputs go to the corpus in the build folder; the seeds are only read.
    build/fuzz/fuzz/fuzz_$target "$corpus" "$seeds/$target" -dict=fuzz/design.dict \
        -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix=build/fuzz/findings/$target- \
        >build/fuzz/$target.log 2>&1 &
    pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
    target=$([ "$i" = 0 ] && echo design_read || echo batch)
    if wait "${pids[$i]}"; then
        echo "fuzz_$target: $(grep -E '^#[0-9]+.*DONE' build/fuzz/$target.log | tail -1)"
        grep -E '^stat::number_of_executed_units' build/fuzz/$target.log || true
    else
        status=1
        echo "fuzz_$target FAILED; the input is in build/fuzz/findings/, the log:" >&2
        tail -60 build/fuzz/$target.log >&2
    fi
done
exit $status
