#!/usr/bin/env bash
# The window program started for real (offscreen) where its settings cannot be kept: a FIFO in
# place of the settings file, HOME unset, empty, relative or missing. Each run comes up, opens
# a design named on the command line and closes its main window as the user would
# (SS7PLAN_QUIT_WHEN_READY); it ends with status 0, says once on standard error that nothing
# is kept, and creates nothing anywhere. A usable home, for contrast, gets its settings file.
set -u
# SS7_TIMEOUT (seconds, 60) is how long a run may take before it counts as hung.
program=$1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
design="$work/design.json"
# A design to open, so that the recent files are written too.
cp "$(dirname "$0")/../docs/examples/belarus-nine-stations.json" "$design" || exit 1

# Everything below the folder, with the kind of each entry.
listing() { (cd "$1" && find . -printf '%y %p\n' | sort); }

# run NAME EXPECTED-STDERR-LINE -- ENV-ASSIGNMENTS...: runs the program in a folder of its own
# (its working folder too, for a relative HOME) and checks what it did.
run() {
    local name=$1 expected=$2
    shift 3
    local here="$work/$name"
    local before after err status
    before=$(listing "$here")
    err=$(cd "$here/cwd" && env -i PATH="$PATH" XDG_RUNTIME_DIR="$work/runtime" \
        QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-}" SS7PLAN_QUIT_WHEN_READY=1 \
        "$@" timeout ${SS7_TIMEOUT:-60} "$program" "$design" 2>&1 >/dev/null)
    status=$?
    # The offscreen platform's own notes are not the program's.
    err=$(grep -v '^This plugin does not support ' <<<"$err")
    after=$(listing "$here")
    [ "$status" -eq 0 ] || fail "$name: status $status (124: it hung)"
    [ "$err" = "$expected" ] || fail "$name: standard error: «$err», expected «$expected»"
    [ "$before" = "$after" ] || fail "$name: the folder changed: $(diff <(echo "$before") \
        <(echo "$after") | grep '^[<>]' | tr '\n' ' ')"
    # Qt's own fallback for a home it cannot use is the root folder.
    [ "$rootBefore" = "$(ls -d /.config/ss7plan 2>/dev/null)" ] ||
        fail "$name: settings were created below /"
}
rootBefore=$(ls -d /.config/ss7plan 2>/dev/null)

nothing="расположение окон и последние файлы не сохраняются"
for name in fifo unset empty relative missing notutf8 usable; do
    mkdir -p "$work/$name/cwd" "$work/$name/home"
done
mkdir -p "$work/fifo/home/.config/ss7plan"
mkfifo "$work/fifo/home/.config/ss7plan/ss7plan.conf"

run fifo "ss7plan: файл настроек «$work/fifo/home/.config/ss7plan/ss7plan.conf» — это не обычный \
файл, а именованный канал (FIFO): $nothing" -- HOME="$work/fifo/home"
[ -p "$work/fifo/home/.config/ss7plan/ss7plan.conf" ] || fail "fifo: the FIFO is gone"
# The same FIFO named by XDG_CONFIG_HOME, HOME unset.
run fifo "ss7plan: файл настроек «$work/fifo/home/.config/ss7plan/ss7plan.conf» — это не обычный \
файл, а именованный канал (FIFO): $nothing" -- XDG_CONFIG_HOME="$work/fifo/home/.config"
run unset "ss7plan: домашний каталог не задан (HOME): $nothing" --
run empty "ss7plan: домашний каталог не задан (HOME): $nothing" -- HOME=
run relative "ss7plan: домашний каталог не задан (HOME): $nothing" -- HOME=home
run missing "ss7plan: домашнего каталога «$work/missing/home/gone» нет: $nothing" -- \
    HOME="$work/missing/home/gone"
# A byte of the name that is not UTF-8 is shown as its escape.
run notutf8 "ss7plan: домашнего каталога «$work/notutf8/home/h\\xffme» нет: $nothing" -- \
    HOME="$work/notutf8/home/h"$'\xff'"me"

# A usable home keeps the main window's place and the opened design, and nothing is said.
here="$work/usable"
err=$(cd "$here/cwd" && env -i PATH="$PATH" XDG_RUNTIME_DIR="$work/runtime" HOME="$here/home" \
    QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-}" SS7PLAN_QUIT_WHEN_READY=1 \
    timeout ${SS7_TIMEOUT:-60} "$program" "$design" 2>&1 >/dev/null)
status=$?
err=$(grep -v '^This plugin does not support ' <<<"$err")
[ "$status" -eq 0 ] || fail "usable: status $status"
[ -z "$err" ] || fail "usable: standard error: $err"
grep -q '^\[MainForm\]' "$here/home/.config/ss7plan/ss7plan.conf" 2>/dev/null ||
    fail "usable: no settings file with the main window's place"
grep -qF "recentFiles=$design" "$here/home/.config/ss7plan/ss7plan.conf" 2>/dev/null ||
    fail "usable: the opened design is not among the recent files"
exit $failed
