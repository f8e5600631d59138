#!/usr/bin/env bash
# The window program started for real (offscreen) with a design named on its command line, and
# closed as soon as it is ready (SS7PLAN_QUIT_WHEN_READY). A box raised on the way is closed as
# the user would close it, its text on standard error, "Сохранить изменения?" answered "Не
# сохранять"; so every run ends with status 0 instead of waiting for a box nobody closes. A file
# name that is not UTF-8 opens byte for byte and is named with its escapes.
set -u
# SS7_TIMEOUT (seconds, 60) is how long a run may take before it counts as hung.
program=$1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
example="$(dirname "$0")/../docs/examples/belarus-nine-stations.json"

# run NAME FILE EXPECTED-STDERR: runs the program on FILE with a home of its own and checks
# that it ended, and what it said.
run() {
    local name=$1 file=$2 expected=$3
    local err status
    mkdir -p "$work/$name"
    err=$(cd "$work" && env -i PATH="$PATH" HOME="$work/$name" XDG_RUNTIME_DIR="$work/runtime" \
        QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-}" SS7PLAN_QUIT_WHEN_READY=1 \
        timeout "${SS7_TIMEOUT:-60}" "$program" "$file" 2>&1 >/dev/null)
    status=$?
    # The offscreen platform's own notes are not the program's.
    err=$(grep -v '^This plugin does not support ' <<<"$err")
    [ "$status" -eq 0 ] || fail "$name: status $status (124: it hung)"
    [ "$err" = "$expected" ] || fail "$name: standard error: «$err», expected «$expected»"
}

printf '{ not json' >"$work/refused.json"
run refused "$work/refused.json" \
    "ss7plan: Файл не является документом JSON: объект не закрыт скобкой «}» (байт 3)"
run missing "$work/none.json" \
    "ss7plan: Не удалось открыть файл «$work/none.json»: нет такого файла или каталога"

# A file without Kisp and with a transit that the connectivity check mends: the warning, then
# the question when the window closes; the file stays as it was.
sed -e '/"Kisp"/d' -e '0,/\["АМТС-2", "прямой", "-"/s//["АМТС-2", "xyz", "-"/' "$example" \
    >"$work/mended.json"
cp "$work/mended.json" "$work/mended.before"
run mended "$work/mended.json" "ss7plan: В файле нет ключей «fields.Kisp»: для них взяты значения \
по умолчанию
ss7plan: Сохранить изменения?"
cmp -s "$work/mended.json" "$work/mended.before" || fail "mended: the file was written"

# Names that are not UTF-8: the design opens (nothing to say), a refused one is read (the
# parser's message, not a missing file), a missing one is named with the byte's escape.
odd="$work/h"$'\xff'"me.json"
cp "$example" "$odd"
run notutf8 "$odd" ""
grep -qs recentFiles "$work/notutf8/.config/ss7plan/ss7plan.conf" &&
    fail "notutf8: a name the recent files cannot hold was listed"
printf '{ not json' >"$work/b"$'\xff'"d.json"
run notutf8-refused "$work/b"$'\xff'"d.json" \
    "ss7plan: Файл не является документом JSON: объект не закрыт скобкой «}» (байт 3)"
run notutf8-missing "$work/g"$'\xff'"ne.json" \
    "ss7plan: Не удалось открыть файл «$work/g\\xffne.json»: нет такого файла или каталога"
exit $failed
