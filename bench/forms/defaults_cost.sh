#!/usr/bin/env bash
# The meter at its defaults (window shown) beside a plain Qt meter that repaints a 1600 x 300
# graph once a second, in one run of the desktop benchmark (same desktop, same traffic), each
# case twice and interleaved against the machine's drift; prints the ratio of the program's CPU
# (the goal is 0.5 at most), and the same against the label meter for reference. At its defaults
# the graph steps twice a second, so the meter wakes twice as often as the graph meter: a Qt
# program with only a tray icon and an empty timer waking every 500 ms runs beside them, and its
# ratio is the floor for that many wakeups.
#   defaults_cost.sh PROGRAM MINIMAL_METER [SECONDS_PER_CASE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$("$here/desktop_cost.sh" "$1" "$2" "${3:-120}" defaults graph minimal tray2 defaults graph minimal tray2)
echo "$out"
echo "$out" | awk -F'|' '$2 ~ /defaults/ {d += $3} $2 ~ /graph/ {g += $3} $2 ~ /minimal/ {m += $3}
  $2 ~ /tray2/ {q += $3}
  END { if (g > 0) printf "defaults : graph meter = %.2f (goal <= 0.5)\n", d / g
        if (g > 0) printf "idle Qt tray program waking every 500 ms : graph meter = %.2f (the floor)\n", q / g
        if (m > 0) printf "defaults : label meter = %.2f\n", d / m }'
