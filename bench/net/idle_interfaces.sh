#!/usr/bin/env bash
# The whole program idle with 5 interfaces beside the same program with 1,001, over the same
# minutes: each in a network namespace of its own (lo, the adapter wt0 and its peer, and 1 or
# 499 more veth pairs; this kernel has no dummy driver) on a desktop of its own (Xvfb, openbox,
# the tray host trayer), both running at once, so that the machine's drift hits both alike. CPU
# time comes from the scheduler's per-thread accounting; the usage history reads every adapter
# once a minute, so a run should span a few minutes (default 300 s after 8 s of start-up). A
# ping every 5 s out of wt0 (its peer wt1 has no address and drops it) moves two adapters a
# minute, as a real card always does, so each minute writes the history.
#   idle_interfaces.sh PROGRAM [SECONDS]
# Prints each case's CPU seconds an hour and the ratio 1,001 : 5 (the goal is 1.15 at most).
set -euo pipefail
if [ "${1:-}" != "--inside" ]; then
  program=$(readlink -f "$1"); seconds=${2:-300}
  [ "$(id -u)" -eq 0 ] || { echo "needs root (network namespaces)" >&2; exit 1; }
  work=$(mktemp -d); namespaces=()
  cleanup() { for n in "${namespaces[@]}"; do ip netns pids "$n" 2>/dev/null | xargs -r kill -9 2>/dev/null || true
              ip netns del "$n" 2>/dev/null || true; done; rm -rf "$work"; }
  trap cleanup EXIT
  for count in 5 1001; do
    ns=wt-ibench-$count-$$; namespaces+=("$ns"); ip netns add "$ns"
    ip netns exec "$ns" sysctl -qw net.ipv6.conf.default.disable_ipv6=1 net.ipv6.conf.all.disable_ipv6=1
    batch=$work/batch-$count
    { echo "link set lo up"
      echo "link add wt0 type veth peer name wt1 address 02:00:00:00:03:02"
      echo "link set wt0 up"; echo "link set wt1 up"; echo "addr add 10.98.0.1/24 dev wt0"
      echo "neigh replace 10.98.0.2 lladdr 02:00:00:00:03:02 dev wt0 nud permanent"
      for ((i = 1; i < (count - 1) / 2; i++)); do
        echo "link add wtb${i}a type veth peer name wtb${i}b"; echo "link set wtb${i}a up"; echo "link set wtb${i}b up"
      done; } >"$batch"
    ip -n "$ns" -batch "$batch"
    have=$(ip -n "$ns" -o link show | wc -l)
    [ "$have" -eq "$count" ] || { echo "namespace has $have interfaces, not $count" >&2; exit 1; }
  done
  for count in 5 1001; do
    ip netns exec "wt-ibench-$count-$$" "$0" --inside "$program" "$seconds" "$work/$count" >"$work/result-$count" &
  done
  wait
  p5=$(cat "$work/result-5"); p1001=$(cat "$work/result-1001")
  awk -v a="$p5" -v b="$p1001" -v s="$seconds" 'BEGIN {
    printf "| interfaces | program CPU s/h |\n|------:|------:|\n| 5 | %.2f |\n| 1001 | %.2f |\n", a / 1e9 * 3600 / s, b / 1e9 * 3600 / s
    printf "ratio 1001 : 5 = %.2f (goal <= 1.15), over the same %d s\n", b / a, s }'
  exit 0
fi

# ---- inside one namespace: one desktop and the program; prints its CPU nanoseconds ----
program=$2; seconds=$3; home=$4
. "$(dirname "$0")/../bench-desktop.sh"
bench_desktop "$home"
ping -q -i 5 10.98.0.2 >/dev/null 2>&1 &
"$program" >"$home/program.log" 2>&1 & pid=$!
sleep 8 # the start (the first read learns every link) is not the steady cost
p0=$(cpu_ns "$pid")
sleep "$seconds"
p1=$(cpu_ns "$pid")
kill "$pid"; wait "$pid" 2>/dev/null || true
echo $((p1 - p0))
