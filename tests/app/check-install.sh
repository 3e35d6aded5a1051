#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that a desktop finds everything there.
set -euo pipefail
build=$1
id=io.github.wiretach.wiretach2
prefix=$(mktemp -d); trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
status=0
need() { [ -s "$prefix/$1" ] || { echo "missing: $1"; status=1; }; }
need bin/wiretach2
need share/wiretach2/Wiretach2.chm
for lang in de fr es zh_CN; do need "share/wiretach2/translations/wiretach2_$lang.qm"; done
need share/applications/$id.desktop
need share/metainfo/$id.metainfo.xml
for size in 16 32 48 64 128 256; do
  need "share/icons/hicolor/${size}x${size}/apps/$id.png"
  got=$(file -b "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" 2>/dev/null | grep -o "$size x $size" || true)
  [ "$got" = "$size x $size" ] || { echo "icon ${size}x${size} has the wrong size"; status=1; }
done
entry=$prefix/share/applications/$id.desktop
grep -q '^Exec=wiretach2$' "$entry" || { echo "desktop entry: Exec"; status=1; }
grep -q "^Icon=$id\$" "$entry" || { echo "desktop entry: Icon"; status=1; }
# Both validators must have nothing to say, not even hints.
out=$(desktop-file-validate "$entry" 2>&1) && [ -z "$out" ] || { echo "desktop-file-validate: $out"; status=1; }
out=$(appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) ||
  { echo "appstreamcli validate: $out"; status=1; }
grep -q 'Validation was successful.$' <<<"$out" || { echo "appstreamcli validate: $out"; status=1; }
# The help file holds its pages.
for page in index.html figures.html menu.html options.html; do
  grep -qa "$page" "$prefix/share/wiretach2/Wiretach2.chm" || { echo "help file without $page"; status=1; }
done
exit $status
