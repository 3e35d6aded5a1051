#!/usr/bin/env bash
# Cross-builds the Windows route probe with MinGW-w64 and runs it under wine: here, then (as
# root) in a namespace of its own: no default route, a default route on a veth, the route moved
# to a second veth while the probe runs, the route removed. Nothing is sent.
#   run-winrouteprobe.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
out=$2
. "$src/tests/net/winprobe-build.sh"
. "$src/tests/support/wait.sh"
. "$src/tests/netns-lib.sh"
win_build winrouteprobe.exe tests/route/winrouteprobe.cpp src/net/IfTableRows.cpp \
  src/net/WinIfTable.cpp src/net/WinIfCounterReader.cpp \
  src/route/BestInterfaceSource.cpp src/route/WinBestInterface.cpp \
  src/route/WinRouteNotification.cpp
probe() { timeout 120 wine "$out/winrouteprobe.exe" "$@"; }
probe

if [ "$(id -u)" -ne 0 ] || ! command -v ip >/dev/null; then
  echo "not root: the namespace part is skipped"
  exit 0
fi
# The wine server and its network driver answer from the namespace they started in: let this
# prefix's server end, so that the next one starts inside the test namespace.
wineserver -w
ns=$(netns_name route) a=wra$$ b=wrb$$
netns_sweep
ip netns add "$ns"
trap 'wineserver -k 2>/dev/null || true; netns_remove "$ns"' EXIT
probe_ns() { ip netns exec "$ns" timeout 120 wine "$out/winrouteprobe.exe" "$@"; }
ip -n "$ns" link set lo up
ip -n "$ns" link add "$a" type veth peer name "$b"
ip -n "$ns" addr add 10.231.0.1/24 dev "$a"
ip -n "$ns" addr add 10.231.1.1/24 dev "$b"
ip -n "$ns" link set "$a" up
ip -n "$ns" link set "$b" up
probe_ns expect ""
ip -n "$ns" route add default dev "$a"
probe_ns expect "$a"
# Moved while the probe runs: it sees the new interface by asking again, as the watcher does.
log=$out/follow.log
probe_ns follow "$a" "$b" >"$log" 2>&1 &
follower=$!
wait_for 0 grep -q '^ready' "$log" || { cat "$log"; exit 1; }
ip -n "$ns" route replace default dev "$b"
wait "$follower" || { cat "$log"; exit 1; }
cat "$log"
ip -n "$ns" route del default
probe_ns expect ""
