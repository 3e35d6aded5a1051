#!/usr/bin/env bash
# Builds the Debian package with scripts/package.sh, checks it with lintian, installs it with
# apt-get, runs the installed program, validates its desktop entry and metadata where they are
# installed, finds its manual page, and removes it again, checking that its files are gone.
#   run-package-test.sh SOURCE_DIR WORK_DIR VERSION
# Exits 77 ("skipped") without root or apt-get, or when wiretach2 is installed already: that
# install is someone's own and the test would remove it.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 SOURCE_DIR WORK_DIR VERSION" >&2; exit 2; }
src=$(cd "$1" && pwd); work=$2; version=$3
app=io.github.wiretach.wiretach2

[ "$(id -u)" -eq 0 ] || { echo "skipped: installing a package needs root"; exit 77; }
for tool in apt-get dpkg dpkg-deb dpkg-query; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (not a Debian system?)"; exit 77; }
done
status=$(dpkg-query -W -f='${db:Status-Status}' wiretach2 2>/dev/null || true)
if [ -n "$status" ] && [ "$status" != not-installed ]; then
  echo "skipped: wiretach2 is on this system already ($status); the test would remove it"
  exit 77
fi

. "$src/scripts/packages.sh"
ensure_packages "${PACKAGE_PACKAGES[@]}" desktop-file-utils appstream || exit 1

passes=0 failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; passes=$((passes + 1)); }
check() { local what=$1; shift; if "$@"; then ok "$what"; else fail "$what"; fi; }
not() { ! "$@" >/dev/null 2>&1; }
export DEBIAN_FRONTEND=noninteractive

echo "== building the package"
mkdir -p "$work"
deb=$(WT_JOBS=2 "$src/scripts/package.sh" "$work" | tail -1) || { echo "FAIL: scripts/package.sh failed"; exit 1; }
arch=$(dpkg --print-architecture)
check "package.sh names the package wiretach2_${version}_$arch.deb ($deb)" \
  test "$(basename "$deb")" = "wiretach2_${version}_$arch.deb" -a -f "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
echo "Depends: $(field Depends)"
echo "Recommends: $(field Recommends)"
has_relation() { # field, package: the field names the package (with or without a version)
  local names; names=$(field "$1" | tr ',' '\n' | sed 's/^ *//; s/ .*//'); grep -qx "$2" <<<"$names"; }
for dep in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6sql6-sqlite; do
  check "Depends names $dep" has_relation Depends "$dep"
done
for rec in xchm qt6-wayland; do
  check "Recommends names $rec" has_relation Recommends "$rec"
done
check "Section is net" test "$(field Section)" = net
check "Priority is optional" test "$(field Priority)" = optional
check "Version is $version" test "$(field Version)" = "$version"

# What the package holds, as paths below / (dpkg-deb lists them as ./usr/...).
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\.||' >"$work/contents.txt"
expected=(/usr/bin/wiretach2 /usr/share/wiretach2/Wiretach2.chm
  /usr/share/applications/$app.desktop /usr/share/metainfo/$app.metainfo.xml
  /usr/share/man/man1/wiretach2.1.gz /usr/share/doc/wiretach2/copyright
  /usr/share/doc/wiretach2/changelog.gz)
for size in 16 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x$size/apps/$app.png")
done
for path in "${expected[@]}"; do
  check "the package holds $path" grep -qx "$path" "$work/contents.txt"
done

echo "== lintian"
rc=0; lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 || rc=$?
cat "$work/lintian.txt"
check "lintian passes (exit $rc)" test "$rc" = 0
check "lintian reports no error and no warning" not grep -qE '^[EW]: ' "$work/lintian.txt"

echo "== installing"
# From here on a failure must not leave the package behind.
remove() { apt-get remove --purge -y -q wiretach2 >"$work/remove.log" 2>&1; }
trap 'dpkg-query -W wiretach2 >/dev/null 2>&1 && remove' EXIT
trap 'exit 1' INT TERM
if ! apt-get install -y -q "$deb" >"$work/install.log" 2>&1; then
  cat "$work/install.log"; echo "FAIL: apt-get install $deb"; exit 1
fi
check "dpkg reports wiretach2 installed" \
  test "$(dpkg-query -W -f='${db:Status-Status} ${Version}' wiretach2)" = "installed $version"
dpkg-query -L wiretach2 >"$work/installed.txt"
rc=0; out=$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/wiretach2 --version 2>&1) || rc=$?
check "/usr/bin/wiretach2 --version prints 'Wiretach $version' and ends with 0 (got $rc: $out)" \
  test "$rc" = 0 -a "$out" = "Wiretach $version"
rc=0; out=$(env -u DISPLAY -u WAYLAND_DISPLAY wiretach2 --help 2>&1) || rc=$?
check "wiretach2 --help is found on PATH and prints its usage" \
  test "$rc" = 0 -a "${out%%$'\n'*}" = "Usage: wiretach2 [options]"
ldd /usr/bin/wiretach2 >"$work/ldd.txt" 2>&1 || true
check "ldd finds every library of the installed program" not grep -q 'not found' "$work/ldd.txt"
rc=0; out=$(desktop-file-validate "/usr/share/applications/$app.desktop" 2>&1) || rc=$?
check "the installed desktop entry validates (exit $rc) $out" test "$rc" = 0 -a -z "$out"
rc=0; out=$(appstreamcli validate --no-net "/usr/share/metainfo/$app.metainfo.xml" 2>&1) || rc=$?
check "the installed metadata validates (exit $rc) $out" test "$rc" = 0
page=$(man -w wiretach2 2>&1) || true
check "man -w finds the manual page ($page)" test "$page" = /usr/share/man/man1/wiretach2.1.gz
out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || true
check "man reports nothing about the page: $out" test -z "$out"
check "the help file is where the program looks for it" test -s /usr/share/wiretach2/Wiretach2.chm

echo "== removing"
if remove; then ok "apt-get remove --purge wiretach2"; else cat "$work/remove.log"; fail "apt-get remove --purge wiretach2"; fi
check "dpkg no longer knows wiretach2" not dpkg-query -W wiretach2
check "/usr/bin/wiretach2 is gone" test ! -e /usr/bin/wiretach2
left=0
while read -r path; do
  # Folders such as /usr/share/icons stay: other packages own them too.
  if [ -e "$path" ] && [ ! -d "$path" ]; then echo "left behind: $path"; left=$((left + 1)); fi
done <"$work/installed.txt"
check "every file the package installed is gone ($left left)" test "$left" = 0
check "its own folders are gone" test ! -e /usr/share/wiretach2 -a ! -e /usr/share/doc/wiretach2

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
