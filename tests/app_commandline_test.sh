#!/usr/bin/env bash
# The window program's command line: --help and --version need no display; a wrong command
# line ends with status 2 and a message before any window opens.
set -u
program=$1
version=$2
failed=0
fail() { echo "FAIL: $*"; failed=1; }

out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program" --version 2>&1); status=$?
[ "$status" -eq 0 ] || fail "--version: status $status"
[ "$out" = "ss7plan $version" ] || fail "--version printed: $out"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program" -platform xcb --help 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "--help: status $status"
for text in "Использование: ss7plan [FILE]" "  FILE  " "  -h, --help  " "  -v, --version  " \
            "встроенного проекта из девяти станций." "-platform ИМЯ" "Коды завершения:" \
            "  2  неверна командная строка"; do
    grep -qF -- "$text" <<<"$out" || fail "--help lacks «$text»"
done

for args in "--frob" "a.json b.json" "--version=1" "-v --version"; do
    # shellcheck disable=SC2086
    err=$(QT_QPA_PLATFORM=offscreen "$program" $args 2>&1 >/dev/null); status=$?
    [ "$status" -eq 2 ] || fail "$args: status $status"
    grep -q "^ss7plan: " <<<"$err" || fail "$args: message: $err"
    grep -qF "Подробнее: ss7plan --help" <<<"$err" || fail "$args: no pointer to --help: $err"
done
exit $failed
