#!/usr/bin/env bash
# Fails when a text of the sources has no English: when lupdate would change the translation file
# (a text added, changed or gone) or when an entry is left unfinished.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$root/i18n/varnok_en.ts" "$tmp/varnok_en.ts"
"$root/i18n/lupdate.sh" "$tmp/varnok_en.ts"
if ! cmp -s "$tmp/varnok_en.ts" "$root/i18n/varnok_en.ts"; then
  echo "i18n/varnok_en.ts is behind the sources: run 'make translations' and translate what it" \
       "marks unfinished. The difference:" >&2
  diff -u "$root/i18n/varnok_en.ts" "$tmp/varnok_en.ts" | head -60 >&2
  exit 1
fi
if grep -n 'type="unfinished"' "$root/i18n/varnok_en.ts" >&2; then
  echo "i18n/varnok_en.ts has unfinished translations (above)" >&2
  exit 1
fi
echo "every text has its English translation"
