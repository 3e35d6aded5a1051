#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that a desktop finds everything there.
set -euo pipefail
build=$1
prefix=$(mktemp -d); trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
status=0
need() { [ -s "$prefix/$1" ] || { echo "missing: $1"; status=1; }; }
need bin/wiretach2
need share/wiretach2/Wiretach2.chm
need share/applications/wiretach2.desktop
need share/metainfo/wiretach2.metainfo.xml
for size in 16 32 48 64 128 256; do
  need "share/icons/hicolor/${size}x${size}/apps/wiretach2.png"
  got=$(file -b "$prefix/share/icons/hicolor/${size}x${size}/apps/wiretach2.png" 2>/dev/null | grep -o "$size x $size" || true)
  [ "$got" = "$size x $size" ] || { echo "icon ${size}x${size} has the wrong size"; status=1; }
done
grep -q '^Exec=wiretach2$' "$prefix/share/applications/wiretach2.desktop" || { echo "desktop entry: Exec"; status=1; }
grep -q '^Icon=wiretach2$' "$prefix/share/applications/wiretach2.desktop" || { echo "desktop entry: Icon"; status=1; }
# The help file holds its pages.
for page in index.html figures.html menu.html options.html; do
  grep -qa "$page" "$prefix/share/wiretach2/Wiretach2.chm" || { echo "help file without $page"; status=1; }
done
exit $status
