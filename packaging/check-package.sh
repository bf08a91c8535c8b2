#!/usr/bin/env bash
# Checks the Debian package as a user would meet it: unpacked into a throw-away root (dpkg -x
# needs no root rights), its varnok-run runs a search and its varnok starts on the offscreen
# platform. Usage: packaging/check-package.sh build/varnok_*.deb
set -euo pipefail
deb=${1:?usage: check-package.sh PACKAGE.deb}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

for file in usr/bin/varnok usr/bin/varnok-run usr/share/applications/varnok.desktop \
            usr/share/icons/hicolor/scalable/apps/varnok.svg \
            usr/share/icons/hicolor/48x48/apps/varnok.png usr/share/mime/packages/varnok.xml \
            usr/share/metainfo/io.github.varnok.Varnok.metainfo.xml \
            usr/share/man/man1/varnok-run.1.gz usr/share/man/man1/varnok.1.gz \
            usr/share/doc/varnok/copyright usr/share/doc/varnok/changelog.gz \
            usr/share/varnok/translations/varnok_en.qm \
            usr/share/varnok/mazes/varnok-16x16-seed127.txt; do
  [ -e "$root/$file" ] || { echo "check-package: $file is missing from $deb" >&2; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q fonts-ipafont-gothic ||
  { echo "check-package: the package does not depend on the Japanese font" >&2; exit 1; }
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.varnok.Varnok.metainfo.xml"
fi

# Debian's own checks of a package; every error and warning fails.
if command -v lintian >/dev/null; then
  lintian_out=$(lintian --fail-on error,warning "$deb" 2>&1 | grep -v '^running with root' || true)
  if [ -n "$lintian_out" ]; then
    echo "check-package: lintian finds fault with $deb:" >&2
    echo "$lintian_out" >&2
    exit 1
  fi
fi

# The maze file types as the desktop sees them, with the public archive's own file names: a
# drawing named *.txt is a maze drawing for xdg-mime (its magic outranks the *.txt glob), a
# .maze drawing and Varnok's .maz files everywhere, and other text stays text/plain.
if command -v update-mime-database >/dev/null && command -v xdg-mime >/dev/null; then
  mkdir -p "$root/xdg/mime/packages" "$root/files"
  cp "$root/usr/share/mime/packages/varnok.xml" "$root/xdg/mime/packages/"
  update-mime-database "$root/xdg/mime" 2>/dev/null
  printf 'o---o---o\n|       |\no   o   o\n| S   G |\no---o---o\n' >"$root/files/AAMC15Maze.txt"
  cp "$root/files/AAMC15Maze.txt" "$root/files/japan2016hef.maze"
  printf '0x0000 0x0000\n' >"$root/files/saved.maz"
  printf 'notes, not a maze\n' >"$root/files/notes.txt"
  for expected in AAMC15Maze.txt:text/x-micromouse-maze japan2016hef.maze:text/x-micromouse-maze \
                  saved.maz:application/x-varnok-maze notes.txt:text/plain; do
    file=${expected%%:*}
    type=$(XDG_DATA_HOME="$root/xdg" XDG_CURRENT_DESKTOP= xdg-mime query filetype "$root/files/$file")
    if [ "$type" != "${expected#*:}" ]; then
      echo "check-package: xdg-mime calls $file $type, not ${expected#*:}" >&2
      exit 1
    fi
  done
fi

out=$("$root/usr/bin/varnok-run" --random 1)
case "$out" in
  random:1*探索終了*) ;;
  *) echo "check-package: unexpected output of the installed varnok-run: $out" >&2; exit 1 ;;
esac

out=$("$root/usr/bin/varnok-run" --lang en --random 1)
case "$out" in
  random:1*"Search Finished"*) ;;
  *) echo "check-package: unexpected English output of the installed varnok-run: $out" >&2; exit 1 ;;
esac

# The application runs until it is closed: still running after 3 s means it started. Once in
# Japanese, once in English (its own settings folder), where it must find its translation.
start_varnok() {
  local status=0
  QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$root/config" timeout 3 "$root/usr/bin/varnok" \
    >"$root/varnok.log" 2>&1 || status=$?
  if [ "$status" -ne 124 ] || grep -q 'stays Japanese' "$root/varnok.log"; then
    echo "check-package: the installed varnok did not start cleanly (status $status):" >&2
    cat "$root/varnok.log" >&2
    exit 1
  fi
}
start_varnok
mkdir -p "$root/config/Unknown Organization"
printf '[ui]\nlanguage=en\n' >"$root/config/Unknown Organization/Varnok.conf"
start_varnok
echo "check-package: $deb installs and runs"
