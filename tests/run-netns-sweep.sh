#!/usr/bin/env bash
# What a test run ended by SIGKILL leaves behind is removed by the next start: two runs make
# their namespaces and veth pair as the end-to-end tests do (with the UDP sinks running in them);
# one is killed with SIGKILL, whose traps never run, the other keeps going. A new start removes
# the killed run's namespaces and ends the processes left in them, and keeps the other run's.
#   run-netns-sweep.sh
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "$(id -u)" -ne 0 ]; then echo "SKIP: needs root for network namespaces"; exit 77; fi
. "$here/netns-lib.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
# Polls a command until it succeeds, for up to $1 seconds.
wait_for() { local t=$1; shift; local end=$((SECONDS + t)); until "$@" >/dev/null 2>&1; do
  [ $SECONDS -ge $end ] && return 1; sleep 0.2; done; }
has_ns() { ip netns list 2>/dev/null | awk '{print $1}' | grep -qx "$1"; }

# run LOG: a run that makes its namespaces (wt-sweep-PID and wt-sweepp-PID) and waits until
# $work/stop exists, then ends normally.
run() {
  bash -c '. "$1/e2e/desktop-lib.sh"
    veth_pair "$(netns_name sweep)" "$(netns_name sweepp)" 10.95.0 05
    echo ready; until [ -e "$2/stop" ]; do sleep 0.2; done' run "$here" "$work" >"$1" 2>&1 &
}
# ended PID...: none of the processes runs any more (gone, or a zombie not yet reaped).
ended() { local p; for p in "$@"; do
  [ -d "/proc/$p" ] && ! grep -q '^State:.*Z' "/proc/$p/status" 2>/dev/null && return 1; done; return 0; }
work=$(mktemp -d)
run "$work/killed.log"; killed=$!
run "$work/live.log"; live=$!
trap 'kill -9 $killed 2>/dev/null; touch "$work/stop"; wait; netns_remove "wt-sweep-$killed"
  netns_remove "wt-sweepp-$killed"; rm -rf "$work"' EXIT
# Making namespaces is quick, but a loaded machine can take long: a generous wait.
for log in killed live; do
  wait_for 120 grep -q '^ready' "$work/$log.log" ||
    { echo "FAIL: the $log run made no namespaces in 120 s: $(cat "$work/$log.log")"; exit 1; }
done
grep -q '^SKIP' "$work/killed.log" && { cat "$work/killed.log"; exit 77; }
left=$(ip netns pids "wt-sweep-$killed" | wc -l)
[ "$left" -gt 0 ] && ok "processes in the run's namespace: $left" || fail "no process in the run's namespace"
pids=$(ip netns pids "wt-sweep-$killed"; ip netns pids "wt-sweepp-$killed")

kill -9 "$killed"; wait "$killed" 2>/dev/null
has_ns "wt-sweep-$killed" && has_ns "wt-sweepp-$killed" &&
  ok "SIGKILL left the run's namespaces behind" || fail "the killed run's namespaces are already gone"

echo "== a new start"
netns_sweep
has_ns "wt-sweep-$killed" || has_ns "wt-sweepp-$killed" &&
  fail "the killed run's namespaces are still there" || ok "the killed run's namespaces are removed"
# shellcheck disable=SC2086
wait_for 30 ended $pids && ok "the processes it left are ended ($(echo $pids))" ||
  fail "processes left by the killed run still run after 30 s: $(ps -o pid=,args= -p "$(echo $pids | tr ' ' ,)")"
has_ns "wt-sweep-$live" && has_ns "wt-sweepp-$live" && [ "$(ip netns pids "wt-sweep-$live" | wc -l)" -gt 0 ] &&
  ok "the running run's namespaces and processes are kept" || fail "the running run lost its namespaces"

touch "$work/stop"; wait "$live"
! has_ns "wt-sweep-$live" && ! has_ns "wt-sweepp-$live" && ok "a run that ends removes its own" ||
  fail "the run that ended left its namespaces"
[ $failures -eq 0 ] && echo "all checks passed" || echo "$failures checks failed"
[ $failures -eq 0 ]
