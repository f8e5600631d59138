#!/usr/bin/env bash
# A plain run of the batch runner loads Qt Core and no other part of Qt; a run that draws the
# picture or writes the report is handed over to the drawing program, which writes them with
# the runner's own command line, messages and exit status; without that program the runner
# says so and ends with status 2.
set -u
cli=$1
failed=0
fail() { echo "FAIL: $*"; failed=1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The Qt libraries the dynamic loader opens for a run with these arguments.
qt_loaded() {
    LD_DEBUG=libs LD_DEBUG_OUTPUT="$dir/ld" "$cli" "$@" >/dev/null 2>&1
    cat "$dir"/ld.* | grep -o 'calling init: .*libQt6[A-Za-z]*' | grep -o 'libQt6[A-Za-z]*' |
        sort -u | tr '\n' ' '
    rm -f "$dir"/ld.*
}

for args in "" "--format json" "--check --format json" "--csv $dir"; do
    # shellcheck disable=SC2086
    loaded=$(qt_loaded $args)
    [ "$loaded" = "libQt6Core " ] || fail "«$args» loads $loaded"
done
loaded=$(qt_loaded --report "$dir/r.html")
grep -q libQt6Gui <<<"$loaded" || fail "--report does not load Qt Gui: $loaded"

# The same output, status and files as the plain run, and the files asked for.
plain=$("$cli" --format json)
out=$(QT_QPA_PLATFORM= "$cli" --format json --diagram "$dir/n.svg" --report "$dir/r.html")
status=$?
[ "$status" -eq 0 ] || fail "--diagram --report: status $status"
[ "$out" = "$plain" ] || fail "--diagram --report: the JSON report differs from the plain run's"
grep -q '<svg' "$dir/n.svg" || fail "--diagram: no picture in $dir/n.svg"
grep -q 'Схема сети' "$dir/r.html" || fail "--report: no report in $dir/r.html"

err=$("$cli" --report "$dir/no/r.html" 2>&1 >/dev/null); status=$?
[ "$status" -eq 2 ] || fail "report into a missing folder: status $status"
grep -q '^ss7plan-cli: Не удалось записать файл' <<<"$err" || fail "missing folder: $err"

# A wrong command line is answered by the runner itself.
err=$("$cli" --report x.txt 2>&1 >/dev/null); status=$?
[ "$status" -eq 2 ] || fail "--report x.txt: status $status"
grep -q '^ss7plan-cli: «--report»: «x.txt» — ожидается файл .pdf или .html' <<<"$err" ||
    fail "--report x.txt: $err"

# A runner copied away from its drawing program.
cp "$cli" "$dir/ss7plan-cli"
err=$("$dir/ss7plan-cli" --diagram "$dir/m.svg" 2>&1 >/dev/null); status=$?
[ "$status" -eq 2 ] || fail "without the drawing program: status $status"
grep -q '^ss7plan-cli: не найдена программа «.*ss7plan-draw», которая рисует схему' <<<"$err" ||
    fail "without the drawing program: $err"
[ ! -e "$dir/m.svg" ] || fail "without the drawing program: a picture was written"
"$dir/ss7plan-cli" --format json >/dev/null || fail "without the drawing program: a plain run fails"
exit $failed
