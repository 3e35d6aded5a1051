#!/usr/bin/env bash
# A hidden meter (window hidden, only the tray) beside a terminal meter that reads the counters
# once a second and prints them, in one run of the desktop benchmark (same desktop, same
# traffic), each case twice and interleaved against the machine's drift; prints the ratio of
# the program's CPU (the goal is 1.0 at most).
#   hidden_cost.sh PROGRAM MINIMAL_METER [SECONDS_PER_CASE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$("$here/desktop_cost.sh" "$1" "$2" "${3:-120}" hidden terminal hidden terminal)
echo "$out"
echo "$out" | awk -F'|' '$2 ~ /hidden/ {h += $3} $2 ~ /terminal/ {t += $3}
  END { if (t > 0) printf "hidden : terminal = %.2f (goal <= 1.0)\n", h / t }'
