#!/usr/bin/env bash
# Cross-builds the Windows socket table probe with MinGW-w64 and runs it under wine, with the wine
# prefix in the build folder. Exits 77 (skipped) where MinGW-w64 or wine is not installed.
#   run-winsocketprobe.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
out=$2
. "$src/tests/net/winprobe-build.sh"
"$cxx" -std=c++20 -O1 -Wall -Wextra -Werror -static -I"$src/src" \
  "$src/tests/apps/winsocketprobe.cpp" "$src/src/apps/WinSocketTable.cpp" "$src/src/apps/WinProcessOwner.cpp" \
  -liphlpapi -lws2_32 -o "$out/winsocketprobe.exe"
timeout 240 wine "$out/winsocketprobe.exe"
