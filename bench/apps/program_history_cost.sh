#!/usr/bin/env bash
# What keeping a history per program costs: the whole program with ProgramHistory on beside the
# same program with it off, over the same minutes, each case in a network namespace of its own
# (lo and the adapter wt0, whose peer in a second namespace runs a server) on a desktop of its own
# (Xvfb, openbox, trayer), all four running at once so that the machine's drift hits them alike:
#   idle  nothing but a ping every 5 s;
#   busy  300 open TCP connections from this side to the server, each moving 2 KB a second both
#         ways (600 KB/s each way in all), held by one client program.
# CPU time comes from the scheduler's per-thread accounting, after 10 s of start-up.
#   program_history_cost.sh PROGRAM [SECONDS]       (root; SECONDS default 300)
# Prints each case's CPU seconds an hour and the ratios on : off (the goal is 1.15 at most).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench-desktop.sh"
if [ "${1:-}" != "--inside" ]; then
  program=$(readlink -f "$1"); seconds=${2:-300}
  [ "$(id -u)" -eq 0 ] || { echo "needs root (network namespaces)" >&2; exit 1; }
  work=$(mktemp -d); namespaces=()
  cleanup() { for n in "${namespaces[@]}"; do ip netns pids "$n" 2>/dev/null | xargs -r kill -9 2>/dev/null || true
              ip netns del "$n" 2>/dev/null || true; done; rm -rf "$work"; }
  trap cleanup EXIT
  cases=(idle-on idle-off busy-on busy-off)
  n=0
  for c in "${cases[@]}"; do
    n=$((n + 1)); ns=wt-pbench-$c-$$; peer=wt-pbenchp-$c-$$; namespaces+=("$ns" "$peer")
    bench_pair "$ns" "$peer" 10.94.$n
    if [ "${c%-*}" = busy ]; then
      ip netns exec "$peer" /usr/bin/python3 "$here/trickle.py" serve 10.94.$n.2 9100 >/dev/null 2>&1 &
    fi
  done
  sleep 1
  n=0; runs=()
  for c in "${cases[@]}"; do
    n=$((n + 1))
    ip netns exec "wt-pbench-$c-$$" "$0" --inside "$program" "$seconds" "$work/$c" "$c" "10.94.$n.2" \
      >"$work/result-$c" 2>"$work/log-$c" &
    runs+=($!)
  done
  wait "${runs[@]}" # the servers run on until the namespaces go
  for c in "${cases[@]}"; do [ -s "$work/result-$c" ] || { echo "case $c failed:" >&2; cat "$work/log-$c" >&2; exit 1; }; done
  awk -v s="$seconds" -v io="$(cat "$work/result-idle-on")" -v ioff="$(cat "$work/result-idle-off")" \
      -v bo="$(cat "$work/result-busy-on")" -v bf="$(cat "$work/result-busy-off")" 'BEGIN {
    h = 3600 / s / 1e9
    printf "| case | ProgramHistory on, CPU s/h | off, CPU s/h | on : off |\n|---|---:|---:|---:|\n"
    printf "| idle | %.2f | %.2f | %.2f |\n", io * h, ioff * h, io / ioff
    printf "| 300 connections moving data | %.2f | %.2f | %.2f |\n", bo * h, bf * h, bo / bf
    printf "goal: on : off <= 1.15, over the same %d s\n", s }'
  exit 0
fi

# ---- inside one namespace: one desktop and the program; prints its CPU nanoseconds ----
program=$2; seconds=$3; home=$4; case=$5; server=$6
history=1; [ "${case#*-}" = off ] && history=0
bench_desktop "$home" "ProgramHistory=$history
"
ping -q -i 5 "$server" >/dev/null 2>&1 &
if [ "${case%-*}" = busy ]; then
  /usr/bin/python3 "$(dirname "$0")/trickle.py" connect "$server" 9100 300 >"$home/trickle.log" 2>&1 &
fi
"$program" >"$home/program.log" 2>&1 & pid=$!
sleep 10 # the start (the first scan of the processes) is not the steady cost
p0=$(cpu_ns "$pid")
sleep "$seconds"
p1=$(cpu_ns "$pid")
kill "$pid"; wait "$pid" 2>/dev/null || true
echo $((p1 - p0))
