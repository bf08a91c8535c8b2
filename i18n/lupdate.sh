#!/usr/bin/env bash
# Brings the texts of the sources into a translation file: i18n/lupdate.sh [FILE.ts]
# (default i18n/varnok_en.ts). Texts are tr() and QCoreApplication::translate in the windows and
# UiText("Context", "...") in the engine and the file readers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ts=$(realpath -m "${1:-$root/i18n/varnok_en.ts}")
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$root"
"$lupdate" -silent -I . -locations none -no-obsolete -source-language ja_JP \
  -target-language en_US -tr-function-alias translate+=UiText core files run program ui app tools -ts "$ts"
