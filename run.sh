#!/usr/bin/env bash
# Builds the program and starts it on its built-in design.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ss7_install_missing

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSS7_TESTS=OFF -DSS7_BENCH=OFF >/dev/null
if grep -q '^ss7plan:' <(cmake --build build/release --target help 2>/dev/null | sed 's/^\.\.\. //; s/ .*$/:/'); then
    cmake --build build/release -j "$(ss7_jobs)" --target ss7plan
    exec build/release/app/ss7plan "$@"
fi
cmake --build build/release -j "$(ss7_jobs)" --target ss7plan-cli
exec build/release/cli/ss7plan-cli "$@"
