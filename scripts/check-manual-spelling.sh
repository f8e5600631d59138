#!/usr/bin/env bash
# Spell-checks the user's manual in its own words with hunspell's Russian dictionary. The texts
# the program itself shows are quoted in the manual as they stand, misspellings included, so
# they are left out: everything in «…» or "…", in <code>, <kbd>, <pre> and <tt>, and in elements of
# class "shown". Words of two or more Cyrillic letters are checked; docs/manual-words.txt lists the
# terms the dictionary lacks. Names the unknown words and fails when there are any. Run by
# test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

manual=docs/manual.html
accepted=docs/manual-words.txt

words=$(perl -CSD -Mutf8 -0777 -ne '
    s{<style\b.*?</style>}{ }gs;
    s{<(code|kbd|pre|tt)\b[^>]*>.*?</\1>}{ }gs;
    s{<(\w+)\b[^>]*\bclass="shown"[^>]*>.*?</\1>}{ }gs;
    s{<[^>]*>}{ }gs;
    s{&nbsp;|&#160;}{ }g; s{&mdash;|&ndash;}{ }g; s{&laquo;}{«}g; s{&raquo;}{»}g;
    s{&lt;|&gt;|&amp;|&quot;}{ }g;
    s{«[^»]*»}{ }gs;
    s{"[^"\n]*"}{ }g;
    print "$_\n" for /([\x{0400}-\x{04FF}]{2,})/g;
' "$manual")

unknown=$(hunspell -d ru_RU -l <<<"$words" | sort -u | grep -vxF -f <(grep -v '^#' "$accepted") || true)
if [ -n "$unknown" ]; then
    echo "$manual: words the Russian dictionary does not know (mend them, or list a real term in $accepted):"
    echo "$unknown"
    exit 1
fi
echo "Manual spelling checked: $manual"
