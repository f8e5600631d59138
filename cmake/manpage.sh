#!/bin/sh
# Writes a gzipped manual page from a program's --help with help2man: the Russian headings of the
# help become the page's sections, and the include file adds the name, synopsis and the rest.
# Usage: manpage.sh HELP2MAN PROGRAM INCLUDE OUTPUT DATE
set -eu
help2man=$1
program=$2
include=$3
output=$4
date=$5
LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen \
    "$help2man" --no-info --locale=C.UTF-8 --include="$include" --output="$output.tmp" "$program"
# The usage lines are the synopsis, which the include file gives.
LC_ALL=C.UTF-8 sed -e '/^Использование:/,/^\.PP$/d' \
    -e 's/^\.SH NAME$/.SH ИМЯ/' \
    -e 's/^\.SH SYNOPSIS$/.SH ОБЗОР/' \
    -e 's/^\.SH DESCRIPTION$/.SH ОПИСАНИЕ/' \
    -e 's/^\.SS "\(.*\):"$/.SH "\U\1"/' \
    -e 's/^\(\.TH [^ ]* "1"\) "[^"]*"/\1 "'"$date"'"/' \
    -e 's/"User Commands"$/"Команды пользователя"/' \
    "$output.tmp" | gzip -9n >"$output"
rm -f "$output.tmp"
