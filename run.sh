#!/usr/bin/env bash
# Builds the program and starts it on its built-in design.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ss7_install_missing

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSS7_TESTS=OFF -DSS7_BENCH=OFF >/dev/null
cmake --build build/release -j "$(ss7_jobs)" --target ss7plan
exec build/release/app/ss7plan "$@"
