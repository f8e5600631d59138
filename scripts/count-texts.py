#!/usr/bin/env python3
"""Counts the Russian string literals of the sources and those that stand in more than one file.

Usage: scripts/count-texts.py [--with-tests] [--list] [ROOT]
"""
import os
import re
import sys

args = [a for a in sys.argv[1:] if not a.startswith("--")]
with_tests = "--with-tests" in sys.argv
listing = "--list" in sys.argv
root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

literal = re.compile(r'(?:u8)?"((?:[^"\\\n]|\\.)*)"')
cyrillic = re.compile("[\u0400-\u04ff]")
skip_dirs = {"build", ".git", "Testing", "docs", "data"}
if not with_tests:
    skip_dirs |= {"tests", "bench"}

files_of = {}
for folder, dirs, names in os.walk(root):
    dirs[:] = [d for d in dirs if d not in skip_dirs and not d.startswith("build")]
    for name in names:
        if not name.endswith((".cpp", ".h")):
            continue
        path = os.path.join(folder, name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        text = re.sub(r"//[^\n]*", "", text)
        # Adjacent literals form one text.
        text = re.sub(r'"\s*\n\s*"', "", text)
        for m in literal.finditer(text):
            s = m.group(1)
            if cyrillic.search(s):
                files_of.setdefault(s, set()).add(os.path.relpath(path, root))

shared = {s: f for s, f in files_of.items() if len(f) > 1}
print(f"{len(shared)} of {len(files_of)} distinct Russian texts stand in more than one file")
if listing:
    for s, f in sorted(shared.items()):
        print(f"{s!r}: {', '.join(sorted(f))}")
