#!/usr/bin/env bash
# What the rates in the tray cost: the hidden meter showing the activity pictures beside the same
# meter showing the rates in its icon and as a label beside it, over the same minutes, each in a
# network namespace of its own with traffic whose rate keeps changing (so that the figures
# change), all three at once against the machine's drift:
#   activity        the activity pictures, no label;
#   defaults        the activity pictures and the label on (the defaults);
#   rates-label     "Tray icon shows: Rates" and the label on;
#   xembed-activity, xembed-rates  the activity pictures and the rates in Qt's XEmbed tray, where
#                   no watcher runs (there is no label there).
# Each desktop is Xvfb and openbox with a session bus whose StatusNotifierWatcher takes the
# meter's own StatusNotifierItem and reads it as a panel does (fake-watcher.py), or without a
# watcher for the XEmbed cases. CPU
# time comes from the scheduler's per-thread accounting, after 10 s of start-up.
#   tray_cost.sh PROGRAM [SECONDS] [varying|steady]   (root; 300 s of varying traffic by default;
#                                                    steady: 2 MiB/s down and 256 KiB/s up)
# Prints each case's CPU seconds an hour and the ratios (the goal: rates-label at most 1.10x).
# WT_BENCH_WRAP prefixes the program's command (e.g. "perf record -g -o /tmp/p.data") to profile.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench-desktop.sh"
if [ "${1:-}" != "--inside" ]; then
  program=$(readlink -f "$1"); seconds=${2:-300}; traffic=${3:-varying}
  [ "$(id -u)" -eq 0 ] || { echo "needs root (network namespaces)" >&2; exit 1; }
  work=$(mktemp -d); namespaces=()
  cleanup() { for n in "${namespaces[@]}"; do ip netns pids "$n" 2>/dev/null | xargs -r kill -9 2>/dev/null || true
              ip netns del "$n" 2>/dev/null || true; done; rm -rf "$work"; }
  trap cleanup EXIT
  cases=(activity defaults rates-label xembed-activity xembed-rates)
  n=0; runs=()
  for c in "${cases[@]}"; do
    n=$((n + 1)); ns=wt-tbench-$c-$$; peer=wt-tbenchp-$c-$$; namespaces+=("$ns" "$peer")
    bench_pair "$ns" "$peer" 10.92.$n
    # Down and up, each changing on its own, to sinks that answer nothing.
    ip netns exec "$ns" /usr/bin/python3 "$here/../../tests/e2e/sink.py" 9000 >/dev/null 2>&1 &
    ip netns exec "$peer" /usr/bin/python3 "$here/../../tests/e2e/sink.py" 9000 >/dev/null 2>&1 &
    if [ "$traffic" = steady ]; then
      send=$here/../../tests/e2e/send.py
      ip netns exec "$peer" /usr/bin/python3 "$send" 10.92.$n.1 9000 1000 2013 $((seconds + 60)) >/dev/null 2>&1 &
      ip netns exec "$ns" /usr/bin/python3 "$send" 10.92.$n.2 9000 1000 252 $((seconds + 60)) >/dev/null 2>&1 &
    else
      ip netns exec "$peer" /usr/bin/python3 "$here/varying_traffic.py" 10.92.$n.1 9000 $((seconds + 60)) >/dev/null 2>&1 &
      ip netns exec "$ns" /usr/bin/python3 "$here/varying_traffic.py" 10.92.$n.2 9000 $((seconds + 60)) >/dev/null 2>&1 &
    fi
    ip netns exec "$ns" dbus-run-session -- "$0" --inside "$program" "$seconds" "$work/$c" "$c" \
      >"$work/result-$c" 2>"$work/log-$c" &
    runs+=($!)
  done
  wait "${runs[@]}"
  for c in "${cases[@]}"; do
    [ -s "$work/result-$c" ] || { echo "case $c failed:" >&2; cat "$work/log-$c" >&2; exit 1; }
  done
  awk -v s="$seconds" -v a="$(tail -1 "$work/result-activity")" -v d="$(tail -1 "$work/result-defaults")" \
      -v r="$(tail -1 "$work/result-rates-label")" -v xa="$(tail -1 "$work/result-xembed-activity")" \
      -v xr="$(tail -1 "$work/result-xembed-rates")" -v t="$traffic" 'BEGIN {
    h = 3600 / s / 1e9
    printf "| case | program CPU s/h |\n|---|---:|\n"
    printf "| activity pictures, no label | %.2f |\n| defaults (activity, label on) | %.2f |\n", a * h, d * h
    printf "| rates in the icon, label on | %.2f |\n", r * h
    printf "| XEmbed: activity pictures | %.2f |\n| XEmbed: rates in the icon | %.2f |\n", xa * h, xr * h
    printf "rates-label : activity = %.2f, rates-label : defaults = %.2f (goal <= 1.10), over the same %d s of %s traffic\n", r / a, r / d, s, t
    printf "XEmbed: rates : activity = %.2f\n", xr / xa }'
  for c in activity defaults rates-label; do echo "$c: $(grep "reads of the pictures" "$work/log-$c")"; done
  exit 0
fi

# ---- inside one namespace and its session bus: the watcher, a desktop and the program ----
program=$2; seconds=$3; home=$4; case=$5
case $case in
  activity) settings='StartMin=True\nTrayRates=0\nTrayLabel=False\n' ;;
  defaults) settings='StartMin=True\n' ;;
  rates-label) settings='StartMin=True\nTrayRates=1\nTrayLabel=True\n' ;;
  xembed-activity) settings='StartMin=True\n' ;;
  xembed-rates) settings='StartMin=True\nTrayRates=1\n' ;;
esac
bench_desktop "$home" "$(printf "$settings")
"
sni=true
case $case in xembed-*) sni=false ;; esac
if $sni; then
  /usr/bin/python3 "$here/fake-watcher.py" >"$home/watcher.log" 2>&1 &
  bench_wait 10 dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetNameOwner string:org.kde.StatusNotifierWatcher ||
    { echo "the watcher did not start: $(cat "$home/watcher.log")" >&2; exit 1; }
fi
${WT_BENCH_WRAP:-} "$program" >"$home/program.log" 2>&1 & pid=$!
sleep 10
p0=$(cpu_ns "$pid")
sleep "$seconds"
p1=$(cpu_ns "$pid")
names=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames)
if $sni; then
  # The item was the meter's own: the label went over D-Bus.
  grep -q StatusNotifierItem <<<"$names" || { echo "the meter put no StatusNotifierItem on the bus" >&2; exit 1; }
  # And the watcher read it as a panel does: all of it once, the pictures again as they changed.
  grep -q "^read" "$home/watcher.log" || { echo "the watcher read nothing: $(cat "$home/watcher.log")" >&2; exit 1; }
  echo "$(grep -c "^read IconPixmap" "$home/watcher.log") reads of the pictures" >&2
else
  # Qt's tray: the icon went to trayer, not onto the bus.
  ! grep -q StatusNotifierItem <<<"$names" || { echo "an item went on the bus without a watcher" >&2; exit 1; }
  xdotool search --class trayer >/dev/null || { echo "no trayer" >&2; exit 1; }
fi
kill "$pid"; wait "$pid" 2>/dev/null || true
echo $((p1 - p0))
