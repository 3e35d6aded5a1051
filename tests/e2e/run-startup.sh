#!/usr/bin/env bash
# End-to-end start-up cases of the real program: the command line without a display, a settings
# file that is a FIFO, stale lock files, and SIGTERM ending the program as Exit does.
#   run-startup.sh PROGRAM ARTIFACT_DIR
set -uo pipefail
program=$(readlink -f "$1"); artifacts=$(mkdir -p "$2" && cd "$2" && pwd)
. "$(cd "$(dirname "$0")" && pwd)/../support/wait.sh"
for tool in Xvfb openbox xdotool xwininfo import; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done
work=$(mktemp -d); trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config HOME=$work/home
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Wiretach2" "$HOME"; chmod 700 "$XDG_RUNTIME_DIR"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
ini=$XDG_CONFIG_HOME/Wiretach2/Wiretach2.ini
lock=$XDG_RUNTIME_DIR/wiretach2.lock
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
check() { local what=$1; shift; if "$@"; then ok "$what"; else fail "$what"; fi; }

echo "== the command line without a display"
out=$(env -u DISPLAY "$program" --help); rc=$?
check "--help prints and ends with 0" test "$rc" = 0 -a "${out%%$'\n'*}" = "Usage: wiretach2 [options]"
out=$(env -u DISPLAY "$program" --version); rc=$?
check "--version prints and ends with 0" test "$rc" = 0 -a "$out" = "Wiretach 2.0.5"
err=$(env -u DISPLAY "$program" 2>&1 >/dev/null); rc=$?
check "no display: one line and 1 (got $rc: $err)" test "$rc" = 1 -a "$err" = "wiretach2: no display to show the meter on (DISPLAY is not set)"
err=$(DISPLAY=:64997 "$program" 2>&1 >/dev/null); rc=$?
check "unreachable display: one line and 1 (got $rc: $err)" test "$rc" = 1 -a "$err" = "wiretach2: cannot connect to the display :64997"
check "nothing was written without a display" test ! -e "$ini" -a ! -e "$lock"

exec 3<>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
wait_for 10 test -s "$work/display" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$work/display")
openbox >"$work/openbox.log" 2>&1 &
sleep 0.5

start() { "$program" >"$work/program.log" 2>&1 & pid=$!; }
# The program's viewable windows wider than 50 px, by title.
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | while read -r w; do
  xwininfo -id "$w" | awk -v w="$w" '/xwininfo:/{sub(/^[^"]*"/,""); sub(/"$/,""); t=$0} /Width:/{if ($2 > 50) print w, t}'; done; }
# grep reads all the lines: with -q it would end early and the list would fail on a closed pipe.
has_window() { windows | grep "$1" >/dev/null; }
# Ends the program with a signal; rc tells how it ended.
stop() { kill -"$1" "$pid"; if wait_for 10 sh -c "! kill -0 $pid 2>/dev/null || grep -q zombie /proc/$pid/status"; then
  wait "$pid"; rc=$?; else kill -9 "$pid"; wait "$pid"; rc=hung; fi; }

echo "== a settings file that is a FIFO"
rm -f "$ini"; mkfifo "$ini"
start
if wait_for 10 has_window "Wiretach2"; then
  ok "the program comes up"
  import -window root "$artifacts/startup-fifo.png"
  windows >"$artifacts/startup-fifo-windows.txt"
else
  fail "no window with a FIFO for settings"; cat "$work/program.log"
fi
stop TERM; check "SIGTERM ends it with 0 (got $rc)" test "$rc" = 0
check "the FIFO is left as it was" test -p "$ini"
check "the lock is released" test ! -e "$lock"
rm -f "$ini"

echo "== stale locks"
for kind in dead-process empty; do
  if [ "$kind" = dead-process ]; then printf '999999999\nwiretach2\n%s\n' "$(hostname)" >"$lock"; else : >"$lock"; fi
  touch -d '1 minute ago' "$lock"
  start
  if wait_for 10 has_window "Please select LAN adapter"; then ok "a $kind lock is taken over"
  else fail "a $kind lock refused the start"; windows; cat "$work/program.log"; fi
  stop TERM; check "ends with 0 (got $rc)" test "$rc" = 0
done

echo "== SIGTERM saves the window's place as Exit does"
printf '[Adapter]\nInterfaceDescription=lo\n\n[Settings]\nLeft=3000\nTop=1500\nSpeed=abc\n' >"$ini"
start
if wait_for 10 has_window "Wiretach2"; then ok "the meter runs"; else fail "no meter window"; fi
w=$(windows | awk '$2 == "Wiretach2" {print $1}' | head -1)
[ -n "$w" ] && xdotool windowmove "$w" 300 220
sleep 0.5
import -window root "$artifacts/startup-moved.png"
stop TERM; check "SIGTERM ends it with 0 (got $rc)" test "$rc" = 0
check "Left and Top saved (300,220 px)" grep -qx 'Left=4500' "$ini"
check "Top saved" grep -qx 'Top=3300' "$ini"
check "an untouched bad value stays as the user left it" grep -qx 'Speed=abc' "$ini"
cp "$ini" "$artifacts/startup-saved.ini"

[ $failures -eq 0 ] && echo "all start-up cases passed" || { echo "$failures failure(s)"; exit 1; }
