#!/usr/bin/env bash
# The meter's ways of keeping out of the way, on a real X desktop (Xvfb, openbox, the tray host
# trayer, the compositor xcompmgr): its opacity on the window and in the picture, clicks passing
# through to the window below (an xev window that logs them), hiding while a window is full
# screen on its screen (not for a maximised one), and a locked place that a drag does not move.
# Screenshots go to ARTIFACT_DIR.
#   run-window.sh PROGRAM ARTIFACT_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/desktop-lib.sh"

if [ "${1:-}" != "--inside" ]; then
  for tool in Xvfb openbox trayer xcompmgr xdotool xwininfo xprop xev wmctrl dbus-run-session import; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
  done
  program=$(readlink -f "$1"); artifacts=$(mkdir -p "$2" && cd "$2" && pwd)
  dbus-run-session -- "$0" --inside "$program" "$artifacts" 2>&1 | grep --line-buffered -vE 'dbus-daemon|SpiRegistry'
  exit "${PIPESTATUS[0]}"
fi

inside_start "$@"
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
ini=$XDG_CONFIG_HOME/Wiretach2/Wiretach2.ini
mkdir -p "$(dirname "$ini")"
failures=0
step() { echo "== $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
check() { local what=$1; shift; if "$@"; then ok "$what"; else fail "$what"; fi; }

start_desktop
xcompmgr >"$work/xcompmgr.log" 2>&1 &

# The meter at 300,200 px (15 twips a pixel), 181 x 304 px, over the loopback adapter, with the
# settings given as KEY=VALUE lines.
settings() { printf '[Adapter]\nInterfaceDescription=lo\n\n[Settings]\nLeft=4500\nTop=3000\nWidth=2715\nHeight=4560\n%s\n' "$1" >"$ini"; }
start_program() { "$program" >"$work/program.log" 2>&1 & program_pid=$!; wait_for 20 window_visible ||
  { fail "the meter did not show"; cat "$work/program.log"; }; }
stop_program() { kill -TERM "$program_pid"; wait "$program_pid"; }
main_window() { xdotool search --name '^Wiretach2$' | while read -r w; do
  xwininfo -id "$w" | grep -q 'Map State: IsViewable' && [ "$(xwininfo -id "$w" | awk '/Width:/{print $2}')" -gt 50 ] && echo "$w"; done | head -1; }
window_visible() { [ -n "$(main_window)" ]; }
window_hidden() { ! window_visible; }
# "X Y W H" of the meter on the root window (xwininfo without an id would wait for a click).
window_rect() { local w; w=$(main_window); [ -n "$w" ] || return 1
  xwininfo -id "$w" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'; }
# The window below: xev, which logs every event it receives; sets below_id.
start_below() { xev -geometry "$1" -name below >"$work/below.log" 2>&1 & below_pid=$!
  wait_for 10 xdotool search --name '^below$' >/dev/null || fail "the window below did not show"
  below_id=$(xdotool search --name '^below$' | head -1); }
stop_below() { kill "$below_pid" 2>/dev/null; wait "$below_pid" 2>/dev/null; }
presses_below() { grep -c '^ButtonPress event' "$work/below.log"; }
more_presses() { [ "$(presses_below)" -gt "$1" ]; }
# at "X Y W H": the meter is there now.
at() { [ "$(window_rect)" = "$1" ]; }
moved_from() { ! at "$1"; }
# stays "X Y W H" WHAT: the meter does not leave its place within 2 s.
stays() { if poll_for 2 moved_from "$1"; then fail "$2 ($(window_rect))"; else ok "$2"; fi; }
# The tray menu's popup window.
menu_shown() { xwininfo -root -tree | grep '"wiretach2" "Wiretach2"' | grep -qE ' 2[0-9][0-9]x[12][0-9][0-9]\+'; }
# A pixel of the screen as "R G B".
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | awk 'NR==2{gsub(/[()]/, "", $2); split($2, c, ","); print int(c[1]), int(c[2]), int(c[3])}'; }

# ---------------------------------------------------------------------------------------------
step "opacity"
start_below 300x400+390+150
settings "Opacity=50"
start_program
w=$(main_window)
# The frame's (the window manager's) and the client's property: Qt sets it on its window.
opacity=$(xprop -id "$w" _NET_WM_WINDOW_OPACITY 2>/dev/null)
half() { awk '{v = $NF / 4294967295; exit !(v > 0.49 && v < 0.51)}' <<<"$1"; }
check "the window carries _NET_WM_WINDOW_OPACITY at 50 % ($opacity)" half "$opacity"
read -r x y ww wh <<<"$(window_rect)"
# The compositor draws on its own time.
grey_at() { local r; read -r r _ _ <<<"$(pixel "$1" "$2")"; [ "${r:-0}" -ge 115 ] && [ "$r" -le 140 ]; }
wait_for 10 grey_at $((x + ww / 2 + 40)) $((y + 20))
import -window root "$artifacts/window-opacity-50.png"
# The graph's black at the meter's top, half over the white window below and half over the
# root (which the compositor paints grey): each shows through at half its brightness.
over_white=$(pixel $((x + ww / 2 + 40)) $((y + 20))); over_root=$(pixel $((x + 40)) $((y + 20)))
root=$(pixel 100 100)
read -r r g b <<<"$over_white"
check "over the white window the black graph shows grey ($over_white)" test "$r" -ge 115 -a "$r" -le 140
read -r r g b <<<"$over_root"; read -r rr rg rb <<<"$root"
check "over the root at half the root's brightness ($over_root over $root)" \
  test $((2 * r - rr)) -ge -12 -a $((2 * r - rr)) -le 12 -a "$rr" -ge 40
stop_program
settings ""
start_program
opacity=$(xprop -id "$(main_window)" _NET_WM_WINDOW_OPACITY 2>/dev/null)
check "fully opaque by default: no opacity property ($opacity)" grep -q 'not found' <<<"$opacity"
read -r r g b <<<"$(pixel $((x + ww / 2 + 40)) $((y + 20)))"
check "and the graph is black over the white window ($r $g $b)" test "$r" -le 30
stop_program
stop_below

# ---------------------------------------------------------------------------------------------
step "clicks pass through"
start_below 400x500+250+150
settings "ClickThrough=True"
start_program
read -r x y ww wh <<<"$(window_rect)"
before=$(presses_below)
xdotool mousemove $((x + ww / 2)) $((y + wh / 2)) click 1
check "a click on the meter reaches the window below" wait_for 5 more_presses "$before"
xdotool mousemove $((x + ww / 2)) $((y + wh / 2)) mousedown 1 mousemove $((x + ww / 2 + 60)) $((y + wh / 2 + 40)) mouseup 1
xdotool mousemove $((x + ww / 2)) $((y + wh / 2)) click 3
stays "$x $y $ww $wh" "neither a drag nor the right press acts on the meter"
import -window root "$artifacts/window-click-through.png"
# The tray menu's item, the 9th below Restore, takes the clicks back.
click_tray 3
wait_for 5 menu_shown || fail "the tray menu did not open"
import -window root "$artifacts/window-click-through-menu.png"
for _ in $(seq 1 9); do xdotool key Down; done
xdotool key Return
check "the tray menu's item stores the change" wait_for 10 grep -qx 'ClickThrough=False' "$ini"
before=$(presses_below)
xdotool mousemove $((x + ww / 2)) $((y + wh / 2)) click 3
check "then the right press hides the meter" wait_for 10 window_hidden
check "and the window below got nothing" test "$(presses_below)" -eq "$before"
stop_program
stop_below

# ---------------------------------------------------------------------------------------------
step "hidden while a program is full screen"
start_below 300x300+600+300
settings "HideFullScreen=True"
start_program
place=$(window_rect)
wmctrl -i -a "$below_id"
wmctrl -i -r "$below_id" -b add,maximized_vert,maximized_horz
wait_for 10 sh -c "xprop -id $below_id _NET_WM_STATE | grep -q MAXIMIZED_HORZ" || fail "the window was not maximised"
if poll_for 3 window_hidden; then fail "a maximised window hid the meter"; else ok "a maximised window leaves the meter (3 s)"; fi
wmctrl -i -r "$below_id" -b remove,maximized_vert,maximized_horz
wmctrl -i -r "$below_id" -b add,fullscreen
wait_for 10 sh -c "xprop -id $below_id _NET_WM_STATE | grep -q FULLSCREEN" || fail "the window did not go full screen"
start=$(date +%s%N)
check "a full-screen window on its screen hides the meter" wait_for 10 window_hidden
echo "   (hidden after $((($(date +%s%N) - start) / 1000000)) ms)"
import -window root "$artifacts/window-full-screen.png"
wmctrl -i -r "$below_id" -b remove,fullscreen
check "the end of full screen brings it back" wait_for 10 window_visible
check "where it was ($(window_rect), was $place)" test "$(window_rect)" = "$place"
# The user's own show wins during a spell.
wmctrl -i -r "$below_id" -b add,fullscreen
check "hidden again" wait_for 10 window_hidden
# (The full-screen window covers the tray too: a second start is the user's way to the meter.)
"$program" >"$work/second.log" 2>&1 & second_pid=$!
check "a second start shows it during the spell" wait_for 10 window_visible
kill -TERM "$second_pid"; wait "$second_pid"
if poll_for 3 window_hidden; then fail "the meter hid again during the same spell"; else ok "and it stays (3 s)"; fi
stop_program
stop_below

# ---------------------------------------------------------------------------------------------
step "a locked position"
settings "LockPosition=True"
start_program
read -r x y ww wh <<<"$(window_rect)"
xdotool mousemove $((x + ww / 2)) $((y + wh / 2)) mousedown 1 mousemove $((x + ww / 2 + 30)) $((y + wh / 2 + 20)) \
  mousemove $((x + ww / 2 + 80)) $((y + wh / 2 + 60)) mouseup 1
xdotool mousemove $((x + ww - 2)) $((y + wh - 2)) mousedown 1 mousemove $((x + ww + 60)) $((y + wh + 60)) mouseup 1
stays "$x $y $ww $wh" "a drag and an edge move nothing"
stop_program
settings ""
start_program
xdotool mousemove $((x + ww / 2)) $((y + wh / 2)) mousedown 1 mousemove $((x + ww / 2 + 30)) $((y + wh / 2 + 20)) \
  mousemove $((x + ww / 2 + 80)) $((y + wh / 2 + 60)) mouseup 1
check "unlocked, the same drag moves it" wait_for 5 at "$((x + 80)) $((y + 60)) $ww $wh"
stop_program

[ $failures -eq 0 ] && echo "all window cases passed" || { echo "$failures failure(s)"; exit 1; }
