#!/usr/bin/env bash
# A hidden meter (window hidden, only the tray) beside a terminal meter that reads the counters
# once a second and prints them, in one run of the desktop benchmark (same desktop, same
# traffic), each case twice and interleaved against the machine's drift; prints the ratio of
# the program's CPU (the goal is 1.0 at most). A Qt program with only a tray icon and an empty
# 1 s timer runs beside them: its ratio is the floor that no Qt tray meter goes below here.
#   hidden_cost.sh PROGRAM MINIMAL_METER [SECONDS_PER_CASE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$("$here/desktop_cost.sh" "$1" "$2" "${3:-120}" hidden terminal tray hidden terminal tray)
echo "$out"
echo "$out" | awk -F'|' '$2 ~ /hidden/ {h += $3} $2 ~ /terminal/ {t += $3} $2 ~ /tray/ {q += $3}
  END { if (t > 0) printf "hidden : terminal = %.2f (goal <= 1.0)\n", h / t
        if (t > 0) printf "idle Qt tray program : terminal = %.2f (the floor)\n", q / t
        if (q > 0) printf "hidden - idle Qt tray program = %.2f s/h (what the meter adds)\n", (h - q) / 2 }'
