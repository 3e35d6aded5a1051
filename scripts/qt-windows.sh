#!/usr/bin/env bash
# Builds Qt 6.4.2 for 64-bit Windows from Debian's own source packages, with Debian's MinGW-w64
# (posix threads), into a prefix outside the clone. The host's moc, rcc and uic serve the cross
# build, which is why the version must be the host's. 20 minutes to an hour on two cores.
#
#   scripts/qt-windows.sh              build unless the prefix already holds this recipe
#   scripts/qt-windows.sh --pack FILE  the same, then write the prefix as a tarball
#   scripts/qt-windows.sh --find       print the prefix if it holds this recipe (unpacking
#                                      WT_QT_WIN_TARBALL if given), else say so and exit 3
#   WT_QT_WIN=DIR                      the prefix (default ~/.cache/wiretach2/qt-6.4.2-win64)
#   WT_QT_WIN_TARBALL=FILE             unpack a tarball made by --pack instead of building
#
# Programs built with Qt 6.5 and later crash at start under Debian 12's wine 8.0: stay on 6.4.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/packages.sh"

cache=${XDG_CACHE_HOME:-$HOME/.cache}/wiretach2
prefix=${WT_QT_WIN:-$cache/qt-6.4.2-win64}
work=$cache/qt-windows-build
pack=
find_only=
case ${1:-} in
  --pack) pack=${2:?--pack needs a file name}; pack=$(realpath -m "$pack") ;;
  --find) find_only=1 ;;
  "") ;;
  *) echo "usage: $0 [--pack FILE | --find]" >&2; exit 2 ;;
esac

# Upstream versions; Debian's revision (its patches) is whatever bookworm ships.
qt_version=6.4.2
sqlite_version=3.40.1
toolchain=$root/cmake/mingw-w64-posix.cmake
# Only what the program and its tests use: Core, Gui, Widgets, Network (the local socket), Sql
# with SQLite, Test. The dfsg tarball lacks wintab, hence no tablet events; Gui compiles its
# DirectWrite font database only with Direct2D, so without Direct2D there is no DirectWrite 3.
qt_configure=(-release -shared -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
  -qt-host-path /usr -nomake examples -nomake tests -no-pkg-config -no-opengl
  -no-feature-vulkan -no-feature-direct2d -no-feature-directwrite3 -no-dbus -no-icu -no-glib
  -no-freetype -no-fontconfig -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz -qt-doubleconversion
  -no-libjpeg -no-gif -no-zstd -no-feature-printsupport -no-feature-concurrent
  -no-feature-tabletevent -no-openssl -no-feature-sql-odbc -sql-sqlite -system-sqlite)
sqlite_cflags=(-O2 -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_COLUMN_METADATA
  -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_FOREIGN_KEYS=0)

# Everything that changes the result; a prefix or tarball of another recipe is built again.
recipe() {
  printf 'qt6-base %s\nsqlite3 %s\nconfigure %s\nsqlite %s\n' "$qt_version" "$sqlite_version" \
    "${qt_configure[*]}" "${sqlite_cflags[*]}"
  cat "$toolchain"
}
key=$(recipe | sha256sum | cut -c1-16)
stamp=wiretach-recipe-$key

have_recipe() { [ -f "$prefix/$stamp" ] && [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; }

do_pack() {
  [ -n "$pack" ] || return 0
  mkdir -p "$(dirname "$pack")"
  tar -C "$prefix" -cJf "$pack.partial" . && mv "$pack.partial" "$pack"
  echo "packed: $pack ($(du -h "$pack" | cut -f1))"
}

found() { # the prefix on stdout for --find, a line for people otherwise
  if [ -n "$find_only" ]; then echo "$prefix"; else echo "Qt for Windows (recipe $key)$1: $prefix"; fi
  do_pack
  exit 0
}
have_recipe && found ""

if [ -n "${WT_QT_WIN_TARBALL:-}" ]; then
  if tar -tJf "$WT_QT_WIN_TARBALL" "./$stamp" >/dev/null 2>&1; then
    rm -rf "$prefix" && mkdir -p "$prefix"
    tar -C "$prefix" -xJf "$WT_QT_WIN_TARBALL"
    echo "Qt for Windows unpacked from $WT_QT_WIN_TARBALL" >&2
    found ""
  fi
  # Its own key is the stamp's name inside it.
  theirs=$(tar -tJf "$WT_QT_WIN_TARBALL" 2>/dev/null | sed -n 's|^\./wiretach-recipe-||p' | head -1)
  mismatch="$WT_QT_WIN_TARBALL holds recipe ${theirs:-none}, this tree's recipe is $key"
  [ -n "$find_only" ] || echo "note: $mismatch; building" >&2
fi

if [ -n "$find_only" ]; then
  if [ -n "${mismatch:-}" ]; then
    echo "$mismatch: scripts/qt-windows.sh --pack FILE makes a tarball of this recipe (20 to 60 minutes)" >&2
  else
    echo "no Qt for Windows of this recipe in $prefix: scripts/qt-windows.sh builds it (20 to 60 minutes)" >&2
  fi
  exit 3
fi
ensure_packages "${QTWIN_PACKAGES[@]}" || exit 1

# Debian's source packages: a deb-src entry for bookworm main, once.
if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
  [ "$(id -u)" -eq 0 ] || { echo "error: add a deb-src entry for bookworm main (as root)" >&2; exit 1; }
  cat >/etc/apt/sources.list.d/wiretach2-src.sources <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  apt-get update -q >/dev/null
fi

jobs=$(nproc 2>/dev/null || echo 2)
rm -rf "$work" && mkdir -p "$work/src"
log=$work/build.log
echo "building Qt for Windows (recipe $key) in $work; log: $log"
fail() { tail -40 "$log" >&2; echo "error: $1; see $log" >&2; exit 1; }

cd "$work/src"
apt-get source -q --download-only qt6-base sqlite3 >>"$log" 2>&1 || fail "apt-get source failed"
ls qt6-base_"$qt_version"+*.dsc sqlite3_"$sqlite_version"-*.dsc >>"$log" 2>&1 ||
  fail "bookworm no longer ships qt6-base $qt_version and sqlite3 $sqlite_version"
dpkg-source -q -x qt6-base_*.dsc qtbase >>"$log" 2>&1 || fail "unpacking qt6-base failed"
dpkg-source -q -x sqlite3_*.dsc sqlite >>"$log" 2>&1 || fail "unpacking sqlite3 failed"

# SQLite: the amalgamation (made with tclsh), compiled static for Windows.
sqlite=$work/sqlite-win
mkdir -p "$work/sqlite-host" "$sqlite/include" "$sqlite/lib"
(cd "$work/sqlite-host" && "$work/src/sqlite/configure" --disable-tcl >>"$log" 2>&1 &&
  make sqlite3.c >>"$log" 2>&1) || fail "the SQLite amalgamation failed"
x86_64-w64-mingw32-gcc-posix "${sqlite_cflags[@]}" -c "$work/sqlite-host/sqlite3.c" \
  -o "$work/sqlite-host/sqlite3.o" >>"$log" 2>&1 || fail "compiling SQLite failed"
x86_64-w64-mingw32-gcc-ar-posix rcs "$sqlite/lib/libsqlite3.a" "$work/sqlite-host/sqlite3.o"
cp "$work/sqlite-host/sqlite3.h" "$sqlite/include/"

rm -rf "$prefix" && mkdir -p "$prefix" "$work/build"
cd "$work/build"
"$work/src/qtbase/configure" -prefix "$prefix" "${qt_configure[@]}" -- \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DWT_WIN_ROOTS="$sqlite;$prefix" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DSQLite3_INCLUDE_DIR="$sqlite/include" -DSQLite3_LIBRARY="$sqlite/lib/libsqlite3.a" \
  >>"$log" 2>&1 || fail "Qt's configure failed"
cmake --build . --parallel "$jobs" >>"$log" 2>&1 || fail "the Qt build failed"
cmake --install . >>"$log" 2>&1 || fail "installing Qt failed"
recipe >"$prefix/$stamp"
found ""
