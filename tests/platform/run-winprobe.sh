#!/usr/bin/env bash
# Cross-builds the Windows table probe with MinGW-w64 and runs it under wine, with the wine
# prefix in the build folder. Exits 77 (skipped) where MinGW-w64 or wine is not installed.
#   run-winprobe.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
out=$2
cxx=x86_64-w64-mingw32-g++-posix
command -v "$cxx" >/dev/null && command -v wine >/dev/null ||
  { echo "MinGW-w64 or wine not installed: skipped"; exit 77; }
mkdir -p "$out"
"$cxx" -std=c++20 -O1 -Wall -Wextra -Werror -static -I"$src/src" \
  "$src/tests/platform/winprobe.cpp" "$src/src/platform/IfTableRows.cpp" \
  "$src/src/platform/WinIfTable.cpp" "$src/src/platform/WinIfCounterReader.cpp" \
  -liphlpapi -o "$out/winprobe.exe"
# No display, no Mono or Gecko installers: a console program only.
export WINEPREFIX="$out/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
timeout 240 wine "$out/winprobe.exe"
