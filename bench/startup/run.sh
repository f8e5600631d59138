#!/usr/bin/env bash
# Start-up to the first window mapped, side by side in one run: a Qt window with one label and
# each ss7plan given, ROUNDS times in turn, under Xvfb; prints the medians and the ratios.
# Usage: bench/startup/run.sh ONELABEL ROUNDS SS7PLAN...   (xvfb-run, libx11-dev, a C compiler)
# waitmap.c comes from ../shared/tools/startup-bench beside the repository, or SS7_STARTUP_BENCH.
set -eu
onelabel=$1; rounds=$2; shift 2
tools=${SS7_STARTUP_BENCH:-$(cd "$(dirname "$0")/../.." && pwd)/../shared/tools/startup-bench}
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
gcc -O2 -o "$work/waitmap" "$tools/waitmap.c" -lX11
for app in "$@"; do echo "$app" >> "$work/apps"; done
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  for i in $(seq 1 '"$rounds"'); do
    echo "onelabel $("'"$work"'/waitmap" "Одна надпись" "'"$onelabel"'" 2>/dev/null)"
    n=0
    while read -r app; do
      n=$((n + 1))
      echo "app$n $("'"$work"'/waitmap" "Разработка междугородней сигнальной сети ОКС №7" "$app" 2>/dev/null)"
    done < "'"$work"'/apps"
  done' | python3 -c '
import sys, statistics
apps = open(sys.argv[1]).read().split("\n")[:-1]
rows = {}
for line in sys.stdin:
    w = line.split()
    if len(w) >= 5: rows.setdefault(w[0], []).append((float(w[1]), float(w[3])))
base = statistics.median(x[0] for x in rows["onelabel"])
print(f"one-label window: {base:.1f} ms")
for i, app in enumerate(apps, 1):
    runs = rows.get(f"app{i}", [])
    if not runs: sys.exit(f"no runs of {app}")
    t = statistics.median(x[0] for x in runs)
    m = statistics.median(x[1] for x in runs)
    print(f"{app}: {t:.1f} ms, x{t / base:.2f} the one-label window, peak memory {m / 1024:.0f} MiB")
' "$work/apps"
