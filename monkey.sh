#!/usr/bin/env bash
# Runs the monkey test of the windows: N random user actions (default 2000) from SEED (default
# the fixed seed of ./test.sh), under the sanitizers. A failure prints the seed and the last
# actions; SS7_MONKEY_TRACE=1 prints every action as it is done.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ss7_install_missing

actions=${1:-2000}
seed=${2:-20261224}
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
      -DSS7_SANITIZE=ON -DSS7_BENCH=OFF >/dev/null
cmake --build build/test -j "$(ss7_jobs)" --target forms_monkey_test
echo "monkey: $actions actions, seed $seed"
# A long run may take longer than the five minutes QtTest gives a test function.
QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-36000000} \
    QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    SS7_MONKEY_ACTIONS="$actions" SS7_MONKEY_SEED="$seed" build/test/tests/forms_monkey_test
