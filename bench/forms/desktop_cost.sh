#!/usr/bin/env bash
# What the real meter costs on a desktop: CPU seconds an hour of the program and of its X server,
# and the program's peak memory, per case, with a minimal Qt meter measured the same way as the
# yardstick. Each case runs on a desktop of its own (Xvfb 1920x1080, openbox, the tray host
# trayer) inside a network namespace whose adapter wt0 carries steady paced traffic (2 MiB/s
# down, 256 KiB/s up, to addresses inside the namespaces only). CPU time is read from the
# scheduler's own per-thread accounting (nanoseconds), so short runs are exact enough.
#   desktop_cost.sh PROGRAM MINIMAL_METER [SECONDS_PER_CASE] [CASE...]
# Cases: defaults hidden wide minimal terminal graph tray tray2 (the first four by default;
# terminal is a terminal meter, wt_terminal_meter beside MINIMAL_METER, printing to a file as
# ifstat would; graph is a plain Qt meter repainting a 1600 x 300 graph, wt_graph_meter beside it;
# tray and tray2 are a Qt program with only a tray icon and an empty timer, wt_idle_tray, waking
# once and twice a second: the floor under a hidden meter and under the meter at its defaults).
# The meter writes its usage history first
# 60 s after its start, and that first write opens the database and loads SQLite (about 1.6 MB
# resident): a run of 53 s or more per case counts it, a shorter one does not. WT_BENCH_WRAP prefixes the program's
# command (e.g. "valgrind --tool=callgrind --callgrind-out-file=/tmp/cg.%p") to profile a case.
# "in kernel" comes from the process's clock ticks (10 ms each): with fewer than 20 ticks in the
# run it would be a guess, so it shows "-".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
e2e=$(cd "$here/../../tests/e2e" && pwd)

if [ "${1:-}" != "--inside" ]; then
  program=$(readlink -f "$1"); minimal=$(readlink -f "$2"); seconds=${3:-60}; shift 3 || shift $#
  [ "$(id -u)" -eq 0 ] || { echo "the desktop benchmark needs root (network namespaces)" >&2; exit 1; }
  ns=wt-dbench-$$; peer=wt-dbenchp-$$
  cleanup() { for n in "$ns" "$peer"; do ip netns pids "$n" 2>/dev/null | xargs -r kill -9 2>/dev/null || true
              ip netns del "$n" 2>/dev/null || true; done; }
  trap cleanup EXIT
  ip netns add "$ns"; ip netns add "$peer"
  ip -n "$ns" link set lo up
  ip -n "$ns" link add wt0 address 02:00:00:00:02:01 type veth peer name wt1 address 02:00:00:00:02:02
  ip netns exec "$ns" sysctl -qw net.ipv6.conf.wt0.disable_ipv6=1
  ip -n "$ns" link set wt1 netns "$peer"
  ip netns exec "$peer" sysctl -qw net.ipv6.conf.wt1.disable_ipv6=1
  ip -n "$ns" addr add 10.97.0.1/24 dev wt0; ip -n "$peer" addr add 10.97.0.2/24 dev wt1
  ip -n "$ns" link set wt0 up; ip -n "$peer" link set wt1 up
  ip -n "$ns" neigh replace 10.97.0.2 lladdr 02:00:00:00:02:02 dev wt0 nud permanent
  ip -n "$peer" neigh replace 10.97.0.1 lladdr 02:00:00:00:02:01 dev wt1 nud permanent
  ip netns exec "$ns" /usr/bin/python3 "$e2e/sink.py" 9000 & disown
  ip netns exec "$peer" /usr/bin/python3 "$e2e/sink.py" 9000 & disown
  cases=("$@"); [ ${#cases[@]} -gt 0 ] || cases=(defaults hidden wide minimal)
  total=$(( (seconds + 15) * ${#cases[@]} + 30 ))
  # 2 MiB/s down and 256 KiB/s up on the wire: 1000-byte payloads plus 42 bytes of headers.
  ip netns exec "$peer" /usr/bin/python3 "$e2e/send.py" 10.97.0.1 9000 1000 2013 "$total" >/dev/null 2>&1 & disown
  ip netns exec "$ns" /usr/bin/python3 "$e2e/send.py" 10.97.0.2 9000 1000 252 "$total" >/dev/null 2>&1 & disown
  ip netns exec "$ns" "$0" --inside "$program" "$minimal" "$seconds" "${cases[@]}"
  exit $?
fi

# ---- inside the namespace ----
program=$2; minimal=$3; seconds=$4; shift 4
work=$(mktemp -d); trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
wait_for() { local t=$1; shift; local end=$((SECONDS + t)); until "$@" >/dev/null 2>&1; do
  [ $SECONDS -ge $end ] && return 1; sleep 0.2; done; }
# CPU nanoseconds of every thread of a process. A thread that ends while its file is read makes
# cat fail, which under pipefail would end the whole run: its time is simply not counted.
cpu_ns() { { cat /proc/"$1"/task/*/schedstat 2>/dev/null || true; } | awk '{s += $1} END {printf "%d\n", s}'; }
peak_kib() { awk '/VmHWM/{print $2}' /proc/"$1"/status; }
# Times any thread of the process was switched out (woke up again): how often it wakes.
switches() { { cat /proc/"$1"/task/*/status 2>/dev/null || true; } | awk '/ctxt_switches/{s += $2} END {print s + 0}'; }
# User and system clock ticks of the whole process.
ticks() { awk '{print $14, $15}' /proc/"$1"/stat; }

run_case() { # name
  local name=$1 home=$work/$1
  mkdir -p "$home/runtime" "$home/config/Wiretach2"; chmod 700 "$home/runtime"
  local ini=$home/config/Wiretach2/Wiretach2.ini
  printf '[Adapter]\nInterfaceDescription=wt0\n\n[Settings]\n' >"$ini"
  case $name in
    hidden) printf 'StartMin=True\n' >>"$ini" ;;
    wide) printf 'Left=150\nTop=750\nWidth=24000\nHeight=4560\nSpeed=5\n' >>"$ini" ;;
  esac
  (
    export XDG_RUNTIME_DIR=$home/runtime XDG_CONFIG_HOME=$home/config HOME=$home LANG=C.UTF-8
    export QT_QPA_PLATFORM=xcb
    exec 3<>"$home/display"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >"$home/xvfb.log" 2>&1 & xpid=$!
    wait_for 10 test -s "$home/display" || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=:$(head -1 "$home/display")
    openbox >"$home/openbox.log" 2>&1 &
    for try in 1 2 3; do
      trayer --edge bottom --align right --widthtype request --height 24 --SetDockType true \
        --expand false >>"$home/trayer.log" 2>&1 &
      wait_for 5 xdotool search --class trayer && break
      kill $! 2>/dev/null
    done
    if [ "$name" = minimal ]; then "$minimal" wt0 >"$home/program.log" 2>&1 & pid=$!
    elif [ "$name" = terminal ]; then "$(dirname "$minimal")/wt_terminal_meter" wt0 >"$home/program.log" 2>&1 & pid=$!
    elif [ "$name" = graph ]; then "$(dirname "$minimal")/wt_graph_meter" wt0 >"$home/program.log" 2>&1 & pid=$!
    elif [ "$name" = tray ]; then "$(dirname "$minimal")/wt_idle_tray" 1000 >"$home/program.log" 2>&1 & pid=$!
    elif [ "$name" = tray2 ]; then "$(dirname "$minimal")/wt_idle_tray" 500 >"$home/program.log" 2>&1 & pid=$!
    else ${WT_BENCH_WRAP:-} "$program" >"$home/program.log" 2>&1 & pid=$!; fi
    sleep 8 # start-up and the graph filling its first screen are not the steady cost
    p0=$(cpu_ns "$pid"); x0=$(cpu_ns "$xpid"); t0=$(date +%s.%N); s0=$(switches "$pid"); read -r u0 k0 <<<"$(ticks "$pid")"
    sleep "$seconds"
    p1=$(cpu_ns "$pid"); x1=$(cpu_ns "$xpid"); t1=$(date +%s.%N); s1=$(switches "$pid"); read -r u1 k1 <<<"$(ticks "$pid")"
    rss=$(peak_kib "$pid")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    awk -v n="$name" -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v t0="$t0" -v t1="$t1" -v r="$rss" \
      -v w=$((s1 - s0)) -v u=$((u1 - u0)) -v k=$((k1 - k0)) \
      'BEGIN { h = 3600 / (t1 - t0); kernel = u + k >= 20 ? sprintf("%3.0f %%", 100 * k / (u + k)) : "  -  "
        printf "| %-8s | %6.2f | %6.2f | %6.1f | %5.1f | %s |\n", n, p / 1e9 * h, x / 1e9 * h, r / 1024, w / (t1 - t0), kernel }'
    # This case's desktop ends with it, so that it costs nothing during the next one.
    kill $(jobs -p) 2>/dev/null || true
  )
}

echo "| case     | program s/h | X server s/h | peak RSS MiB | wakeups/s | in kernel |"
echo "|----------|------:|------:|------:|------:|------:|"
for c in "$@"; do run_case "$c"; done
exit 0
