#!/usr/bin/env bash
# Builds wiretach2.exe for 64-bit Windows from this tree with MinGW-w64 and the Qt for Windows
# that scripts/qt-windows.sh makes, then the portable zip and the setup:
#   build/windows/wiretach2-<version>-win64.zip
#   build/windows/wiretach2-<version>-setup.exe
# The tests of the Windows build run under wine: `ctest --test-dir build/windows`.
#   WT_HOST_MAKEICONS=FILE  the icon tool of a native build (else one is built in build/host-tools)
#   WT_WINDOWS_BUILD=DIR    the build folder (default build/windows)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${QTWIN_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" || exit 1

qt=$("$root/scripts/qt-windows.sh" --find) || exit 3
out=${WT_WINDOWS_BUILD:-$root/build/windows}
jobs=$(nproc 2>/dev/null || echo 2)
mkdir -p "$out"
fail() { grep -E 'error|Error' "$1" | head -40 >&2; echo "error: $2; see $1" >&2; exit 1; }

# The icon is drawn at build time by a program that must run here.
makeicons=${WT_HOST_MAKEICONS:-}
if [ -z "$makeicons" ]; then
  host=$root/build/host-tools
  cmake -S "$root" -B "$host" -DCMAKE_BUILD_TYPE=Release -DWT_TESTS=OFF -DWT_BENCH=OFF \
    >"$host.configure.log" 2>&1 || fail "$host.configure.log" "configuring the host tools failed"
  cmake --build "$host" -j"$jobs" --target wiretach2_makeicons >"$host.build.log" 2>&1 ||
    fail "$host.build.log" "building the host tools failed"
  makeicons=$host/desktop/wiretach2_makeicons
fi

cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Release -DWT_WERROR=ON -DWT_BENCH=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-posix.cmake" -DWT_WIN_ROOTS="$qt" \
  -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DWT_HOST_MAKEICONS="$makeicons" -DWT_QT_WIN="$qt" \
  >"$out.configure.log" 2>&1 || { cat "$out.configure.log" >&2; echo "error: configuring the Windows build failed" >&2; exit 1; }
cmake --build "$out" -j"$jobs" >"$out.build.log" 2>&1 || fail "$out.build.log" "the Windows build failed"
[ -n "${WT_NO_PACKAGE:-}" ] || cmake --build "$out" --target windows_package >"$out.package.log" 2>&1 ||
  { tail -30 "$out.package.log" >&2; echo "error: packaging failed; see $out.package.log" >&2; exit 1; }
ls "$out"/wiretach2-*-win64.zip "$out"/wiretach2-*-setup.exe
