#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer, checks the package,
# fuzzes the design reading and the batch run for a while (./fuzz.sh), then runs the tests with
# ctest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
# pdftotext reads the PDF report back in the report tests.
ss7_install_missing poppler-utils

# Every source file laid out as .clang-format says, before anything is built.
scripts/check-format.sh
# The manual in its own words, spelt right.
scripts/check-manual-spelling.sh

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
      -DSS7_SANITIZE=ON -DSS7_WERROR="$werror" -DSS7_BENCH=OFF >/dev/null
cmake --build build/test -j "$(ss7_jobs)"
scripts/check-package.sh
# A short fuzzing run of each target (clang, its own build folder); any crash fails the tests.
./fuzz.sh "${SS7_FUZZ_SECONDS:-30}"
# The suite runs last, so that its summary closes the output.
cd build/test
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j "$(ss7_jobs)"
