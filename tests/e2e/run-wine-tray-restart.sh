#!/usr/bin/env bash
# The shell's notification area ends and starts again while the Windows program runs under wine:
# the icon comes back, and a right click on it opens its menu, whose Exit ends the program.
# Wine's own tray lives as long as its desktop, whose end takes the program's windows along; the
# tray here is the test's wintray, a Shell_TrayWnd of its own that Shell_NotifyIcon finds first,
# and that knows no icon when started again (wine sends no "TaskbarCreated").
#   run-wine-tray-restart.sh STAGE_DIR ARTIFACT_DIR WINTRAY_EXE
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/wait.sh"
stage=$(readlink -f "$1"); artifacts=$2; wintray=$(readlink -f "$3")
for tool in Xvfb xdotool xwininfo import wine wineboot wineserver; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done
mkdir -p "$artifacts"
work=$(mktemp -d); trap 'wineserver -k 2>/dev/null; kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home LANG=C.UTF-8 LC_ALL=C.UTF-8
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"; chmod 700 "$XDG_RUNTIME_DIR"
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
shot() { import -window root "$artifacts/wine-tray-$1.png"; }

exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
wait_for 120 test -s "$work/display" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$work/display")
wineboot -i >"$work/wineboot.log" 2>&1 || { echo "wineboot failed"; exit 1; }
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
wineserver -w
# Automatic: the meter starts straight away, without the first run's questions.
ini=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Wiretach2/Wiretach2.ini
mkdir -p "$(dirname "$ini")"; printf '[Adapter]\nAutomatic=True\n' >"$ini"

start_tray() { wine "$wintray" >>"$work/wintray.log" 2>&1 & tray_pid=$!; wait_for 120 xdotool search --name '^Test tray: '; }
tray_window() { xdotool search --name '^Test tray: ' | head -1; }
icons() { xdotool getwindowname "$(tray_window)" 2>/dev/null | sed -n 's/^Test tray: //p'; }
has_icon() { [ "$(icons)" = 1 ]; }
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'; }
# The icon's 16 pixels square, 4 from the tray's top left, holds more than the window's white.
icon_drawn() { local x y w h; read -r x y w h <<<"$(geometry "$(tray_window)")"; import -window root "$work/t.png" &&
  [ "$(/usr/bin/convert "$work/t.png" -crop "16x16+$((x + 4))+$((y + 4))" +repage -format %c histogram:info:- |
    awk '!/#FFFFFF/ {gsub(":", "", $1); n += $1} END{print n + 0}')" -gt 40 ]; }
main_window() { xdotool search --name '^Wiretach2$' | while read -r w; do
  xwininfo -id "$w" | grep -q 'Map State: IsViewable' && [ "$(xwininfo -id "$w" | awk '/Width:/{print $2}')" -gt 50 ] && echo "$w"; done | head -1; }
menu_window() { xdotool search --name '^Wiretach2$' | while read -r w; do
  [ "$w" != "$meter" ] && xwininfo -id "$w" | grep -q 'Map State: IsViewable' && echo "$w"; done | head -1; }
menu_shown() { [ -n "$(menu_window)" ]; }
click_icon() { local x y w h; read -r x y w h <<<"$(geometry "$(tray_window)")"; xdotool mousemove $((x + 12)) $((y + 12))
  sleep 0.5; xdotool mousedown 3; sleep 0.1; xdotool mouseup 3; }

echo "== the tray, then the program"
start_tray || fail "no test tray"
(cd "$stage" && exec wine ./wiretach2.exe) >"$work/program.log" 2>&1 & program_pid=$!
wait_for 120 sh -c '[ -n "$(xdotool search --name "^Wiretach2\$")" ]' || fail "no meter window"
wait_for 120 main_window && meter=$(main_window) || fail "the meter's window is not shown"
wait_for 120 has_icon && ok "the icon is added to the tray" || fail "no icon in the tray ($(icons))"
wait_for 120 icon_drawn && ok "the icon is drawn" || fail "the icon is not drawn"
shot before

echo "== the tray ends and starts again"
kill "$tray_pid"; wait "$tray_pid" 2>/dev/null
wait_for 120 sh -c '! xdotool search --name "^Test tray: "' && ok "the tray is gone" || fail "the tray did not end"
start_tray || fail "the tray did not start again"
[ "$(main_window)" = "$meter" ] && ok "the meter's window survived" || fail "the meter's window is gone"
# A tick is a second: the icon is back within a few.
wait_for 120 has_icon && ok "the icon is added again ($(icons) icon)" || fail "the icon did not come back ($(icons) icons)"
wait_for 120 icon_drawn && ok "the icon is drawn again" || fail "the icon is not drawn again"
shot after

echo "== its menu, Exit"
end=$((SECONDS + 120))
until { click_icon; poll_for 5 menu_shown; }; do [ $SECONDS -ge $end ] && break; done
if menu_shown; then
  ok "a right click on the icon opens its menu"; sleep 0.5; shot menu
  read -r mx my mw mh <<<"$(geometry "$(menu_window)")"
  # Exit: the second item, after Restore and a separator (as in run-wine-e2e.sh).
  xdotool mousemove $((mx + mw / 2)) $((my + mh * 45 / 241)) click 1
  wait_for 120 sh -c "! kill -0 $program_pid 2>/dev/null" && ok "Exit from the menu ends the program" ||
    fail "still running after Exit"
else
  fail "the menu did not open"; shot no-menu
fi
[ $failures -eq 0 ] && echo "all checks passed" || echo "$failures checks failed"
[ $failures -eq 0 ]
