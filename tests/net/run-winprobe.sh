#!/usr/bin/env bash
# Cross-builds the Windows table probe with MinGW-w64 and runs it under wine, with the wine
# prefix in the build folder. Exits 77 (skipped) where MinGW-w64 or wine is not installed.
#   run-winprobe.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
out=$2
. "$src/tests/net/winprobe-build.sh"
win_build winprobe.exe tests/net/winprobe.cpp src/net/IfTableRows.cpp \
  src/net/WinIfTable.cpp src/net/WinIfCounterReader.cpp src/net/WinAdapterCounters.cpp
timeout 240 wine "$out/winprobe.exe"
