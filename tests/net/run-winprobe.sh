#!/usr/bin/env bash
# Cross-builds the Windows table probe with MinGW-w64 and runs it under wine, with the wine
# prefix in the build folder: here, then (as root) in a namespace of its own whose links are
# named outside the ANSI code page, which the list, the stored choice and the tick must all name
# alike. Exits 77 (skipped) where MinGW-w64 or wine is not installed.
#   run-winprobe.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
out=$2
. "$src/tests/net/winprobe-build.sh"
win_build winprobe.exe tests/net/winprobe.cpp src/net/IfTableRows.cpp \
  src/net/WinIfTable.cpp src/net/WinIfCounterReader.cpp src/net/WinAdapterCounters.cpp
timeout 240 wine "$out/winprobe.exe"

if [ "$(id -u)" -ne 0 ] || ! command -v ip >/dev/null; then
  echo "not root: the namespace part is skipped"
  exit 0
fi
# The wine server and its network driver answer from the namespace they started in: let this
# prefix's server end, so that the next one starts inside the test namespace.
wineserver -w
ns=wtwp$$
ip netns add "$ns"
trap 'wineserver -k 2>/dev/null || true; ip netns del "$ns"' EXIT
ip -n "$ns" link set lo up
# Greek and an arrow: in no Western code page.
ip -n "$ns" link add "wtλ$$" type veth peer name "wt→$$"
ip -n "$ns" link set "wtλ$$" up
ip netns exec "$ns" timeout 240 wine "$out/winprobe.exe"
