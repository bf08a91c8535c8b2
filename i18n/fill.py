#!/usr/bin/env python3
"""Fills unfinished translations of a .ts file from a Python dict file (source -> English).

Used once to bring hand-made translations into the .ts; Qt Linguist edits it afterwards."""
import html, re, runpy, sys

ts_path, table_path = sys.argv[1], sys.argv[2]
table = runpy.run_path(table_path)["T"]
text = open(ts_path, encoding="utf-8").read()
missing = []

def fill(match):
    source = html.unescape(match.group(1))
    if source not in table:
        missing.append(source)
        return match.group(0)
    english = html.escape(table[source], quote=False).replace("'", "&apos;").replace('"', "&quot;")
    return match.group(0).split("<translation")[0] + "<translation>" + english + "</translation>"

text = re.sub(r'<source>([^<]*)</source>(\s*(?:<comment>.*?</comment>\s*)?)<translation type="unfinished"></translation>',
              fill, text, flags=re.S)
open(ts_path, "w", encoding="utf-8").write(text)
for m in missing:
    print("missing:", m)
