#!/usr/bin/env bash
# End-to-end test of the real program: a desktop (Xvfb, openbox, the tray host trayer, a D-Bus
# session with accessibility) inside a network namespace of its own, whose adapter wt0 is one
# end of a veth pair; the other end lives in a second namespace. Traffic of known size crosses
# the pair; the figures are read through the accessibility tree and compared with it.
#   run-e2e.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/desktop-lib.sh"

if [ "${1:-}" != "--inside" ]; then
  /usr/bin/python3 -c 'import pyatspi' || { echo "missing python3-pyatspi" >&2; exit 1; }
  run_in_namespaces e2e 10.98.0 01 "$1" "$2" \
    Xvfb openbox trayer xdotool xwininfo dbus-run-session import ip xchm xdg-open
fi

# ---- inside the namespace and the session ----
inside_start "$@"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 LC_ALL=C.UTF-8
ini=$XDG_CONFIG_HOME/Wiretach2/Wiretach2.ini
failures=0
step() { echo "== $*"; }
dump() { a11y dump >"$artifacts/a11y-$1.txt" 2>&1; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
a11y() { /usr/bin/python3 "$here/a11y.py" "$@"; }

start_desktop

start_program() { "$program" >"$work/program.log" 2>&1 & program_pid=$!; }
main_window() { xdotool search --name '^Wiretach2$' | while read -r w; do
  xwininfo -id "$w" | grep -q 'Map State: IsViewable' && [ "$(xwininfo -id "$w" | awk '/Width:/{print $2}')" -gt 50 ] && echo "$w"; done | head -1; }
window_visible() { [ -n "$(main_window)" ]; }
window_hidden() { ! window_visible; }
# (xwininfo without a window id waits for a click: never call it with an empty one.)
window_pos() { local w; w=$(main_window); [ -n "$w" ] || { echo ","; return; }
  xwininfo -id "$w" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x","y}'; }
# No key held down in the X server (a key left down repeats by itself).
keys_released() { [ -z "$(/usr/bin/python3 "$here/keys-down.py")" ]; }
# The tray menu's popup window.
menu_shown() { xwininfo -root -tree | grep '"wiretach2" "Wiretach2"' | grep -qE ' 2[0-9][0-9]x[12][0-9][0-9]\+'; }
# Opens the tray menu with a right click and chooses the item so many places down (separators
# are skipped): 1 Restore, 2 Exit, 3 Help, 4 Options, 5 Reset Totals, 6 Use Windows Session
# Totals, 7 Usage History..., 8 Applications..., 9 Let clicks pass through, 10 About Wiretach.
menu_choose() {
  click_tray 3
  wait_for 5 menu_shown || { fail "the tray menu did not open"; import -window root "$artifacts/no-menu.png"
    xwininfo -root -tree >"$artifacts/no-menu-tree.txt"; tray_icon >>"$artifacts/no-menu-tree.txt"; return 1; }
  sleep 0.2
  [ -n "${2:-}" ] && import -window root "$artifacts/$2.png"
  for _ in $(seq 1 "$1"); do xdotool key Down; done
  xdotool key Return
}
# Ends the program through Exit and checks how it ended.
exit_program() {
  menu_choose 2
  if wait_for 10 sh -c "! kill -0 $program_pid 2>/dev/null || grep -q zombie /proc/$program_pid/status"; then
    ok "Exit ends the program"
    wait "$program_pid"; local rc=$?
    [ $rc -eq 0 ] && ok "exit code 0" || fail "exit code $rc"
  else
    fail "still running after Exit"; kill -9 "$program_pid"; wait "$program_pid"
  fi
}
# A figure in bytes (per second for rates) from a strip: figure STRIP LABEL.
figure() { a11y describe "$1" | /usr/bin/python3 -c '
import re, sys
label = sys.argv[1]
units = {"Bytes": 1, "KB": 1024, "MB": 1024**2, "GB": 1024**3, "TB": 1024**4}
for line in sys.stdin.read().split("\n"):
    m = re.match(r"\s*" + re.escape(label) + r"\s+([-\d,.]+) (Bytes|KB|MB|GB|TB)", line)
    if m:
        print(float(m.group(1).replace(",", "")) * units[m.group(2)]); break' "$2"; }
within() { /usr/bin/python3 -c 'import sys; v, t, p = map(float, sys.argv[1:]); sys.exit(0 if abs(v - t) <= t * p / 100 else 1)' "$@"; }
# send_in/send_out PAYLOAD_BYTES PER_SECOND SECONDS (payloads up to 1458 bytes: one frame each)
send_in() { ip netns exec "$WT_PEER_NS" /usr/bin/python3 "$here/send.py" 10.98.0.1 9000 "$@" >/dev/null; }
send_out() { /usr/bin/python3 "$here/send.py" 10.98.0.2 9000 "$@" >/dev/null; }
# Checks that the rates shown reach the true rates within 1 % while traffic flows.
check_rates() { # label, in bytes/s, out bytes/s
  local label=$1 tin=$2 tout=$3 got_in= got_out= i cin cout seen_in= seen_out=
  for i in $(seq 1 12); do
    sleep 0.5
    cin=$(figure Download-\(in\) Current); cout=$(figure Upload-\(out\) Current)
    seen_in="$seen_in ${cin:-?}"; seen_out="$seen_out ${cout:-?}"
    [ -z "$got_in" ] && within "${cin:-0}" "$tin" 1 && got_in=$cin
    [ -z "$got_out" ] && within "${cout:-0}" "$tout" 1 && got_out=$cout
    [ -n "$got_in" ] && [ -n "$got_out" ] && break
  done
  [ -n "$got_in" ] && ok "$label: download $got_in B/s for $tin" || fail "$label: download showed$seen_in B/s, true $tin"
  [ -n "$got_out" ] && ok "$label: upload $got_out B/s for $tout" || fail "$label: upload showed$seen_out B/s, true $tout"
}

# ---------------------------------------------------------------------------------------------
step "first run with an empty configuration"
# The active connection here: a default route through the test's own link, to the peer the test
# made (nothing is sent beyond the test's namespaces).
ip route replace default via 10.98.0.2 dev wt0
start_program
wait_for 10 xdotool search --name '^Please select LAN adapter$' && ok "the missing-adapter message shows" ||
  fail "no missing-adapter message"
tree=$(a11y dump); grep -q "No adapter selected or adapter is no longer available" <<<"$tree" && ok "its text" || fail "its text"
# Typed apart from the search: "key" chained to a window that the key press closes dies on the
# gone window before it sends the release, and the X server then repeats Return for ever, into
# whatever has the keyboard next (the tray menu closed as soon as it opened).
xdotool search --name '^Please select LAN adapter$' windowactivate --sync >/dev/null 2>&1
xdotool key Return
wait_for 2 keys_released || fail "a key stayed down after answering the message"
wait_for 10 xdotool search --name '^Wiretach Options$' && ok "the options dialog opens" || fail "no options dialog"
dump options; import -window root "$artifacts/e2e-options.png"
sel=$(a11y inside "Select Lan Adapter:" "combo box")
[ "$sel" = "Automatic (active connection)" ] && ok "the active connection preselected" ||
  fail "preselected '$sel', not the active connection"
a11y press Close
wait_for 5 sh -c '! xdotool search --name "^Wiretach Options$"' && ok "Close saves and closes" || fail "dialog still open"
grep -q '^Automatic=True' "$ini" && ok "Automatic is stored" || fail "Automatic not stored"
send_in 1000 1000 4 & s1=$!; send_out 500 250 4 & s2=$!; sleep 0.5
check_rates "first run" $(((1000 + 42) * 1000)) $(((500 + 42) * 250))
wait $s1 $s2
exit_program
grep -q '^InterfaceDescription=wt0' "$ini" && ok "the interface followed is kept" ||
  fail "the interface followed is not kept"
ip route del default

# ---------------------------------------------------------------------------------------------
step "start with a stored configuration"
cat >"$ini" <<INI
[Adapter]
InterfaceDescription=wt0
[Settings]
Left=3000
Top=1500
Width=2715
Height=4560
RefTime=1
INI
start_program
wait_for 10 window_visible && ok "the window appears" || fail "no window"
strips_written() { a11y describe Download-\(in\) | grep -q Current; }
wait_for 5 strips_written
[ "$(window_pos)" = "200,100" ] && ok "at the stored place" || fail "placed at $(window_pos), not 200,100"
tree=$(a11y dump)
grep -q '| Upload-(out) | Current' <<<"$tree" && grep -q '| Download-(in) | Current' <<<"$tree" &&
  ok "both strips with their figures" || fail "strips missing"
wait_for 10 test -n "$(tray_icon)" && ok "the tray icon appears" || fail "no tray icon"

send_in 1400 1500 4 & s1=$!; send_out 250 1400 4 & s2=$!; sleep 0.5
check_rates "traffic" $(((1400 + 42) * 1500)) $(((250 + 42) * 1400))
wait $s1 $s2
import -window root "$artifacts/e2e-meter.png"

step "totals"
tot=$(figure Download-\(in\) Total)
[ "${tot%.*}" -gt 0 ] && ok "download total $tot" || fail "download total ${tot:-?}"
menu_choose 5 e2e-menu && ok "the tray menu opens"
sleep 1.5
tot=$(figure Download-\(in\) Total)
[ "$tot" = "0.0" ] && ok "Reset Totals zeroes the total" || fail "total after reset: ${tot:-?}"

step "help"
menu_choose 3
wait_for 15 pgrep -x xchm && ok "Help opens the help file in the desktop's viewer" || fail "no help viewer"
grep -q Wiretach2.chm "/proc/$(pgrep -x xchm | head -1)/cmdline" 2>/dev/null && ok "with Wiretach2.chm" ||
  fail "the viewer shows something else"
pkill -x xchm
# Its window must be gone before the next click, which would otherwise land on it.
wait_for 5 sh -c "! pgrep -x xchm"

step "mouse on the window"
read -r wx wy <<<"$(window_pos | tr , ' ')"
xdotool mousemove $((wx + 90)) $((wy + 60)) click 3
wait_for 5 window_hidden && ok "right click on the graph hides the window" || fail "right click did not hide the window"
click_tray 1
wait_for 5 window_visible && ok "a left click on the tray icon restores it" || fail "not restored"
read -r wx wy <<<"$(window_pos | tr , ' ')"
xdotool mousemove $((wx + 90)) $((wy + 250)) mousedown 1
for i in 1 2 3 4 5; do xdotool mousemove_relative 10 8; sleep 0.05; done
xdotool mouseup 1; sleep 0.3
[ "$(window_pos)" = "$((wx + 50)),$((wy + 40))" ] && ok "a left drag moves the window by the drag" ||
  fail "after the drag at $(window_pos), expected $((wx + 50)),$((wy + 40))"

step "a second copy"
read -r wx wy <<<"$(window_pos | tr , ' ')"
xdotool mousemove $((wx + 90)) $((wy + 60)) click 3
wait_for 5 window_hidden || fail "right click did not hide the window"
boxes() { xwininfo -root -tree | grep -c '"Wiretach2": ("wiretach2" "Wiretach2")'; }
before=$(boxes)
"$program" >"$work/second.log" 2>&1 & second=$!
wait_for 10 sh -c "[ \$(xwininfo -root -tree | grep -c '\"Wiretach2\": (\"wiretach2\" \"Wiretach2\")') -gt $before ]" &&
  ok "the second copy shows its message" || fail "no message from the second copy"
[ "$(xwininfo -root -tree | grep -cE '"wiretach2" "Wiretach2"\)  2[0-9]x2[0-9]\+')" -eq 1 ] &&
  ok "still one tray icon" || fail "a second tray icon"
xdotool key Return
wait_for 10 sh -c "! kill -0 $second 2>/dev/null || grep -q zombie /proc/$second/status" &&
  ok "the second copy ends when the message is answered" || { fail "second copy still running"; kill "$second"; }
kill -0 "$program_pid" && ok "the first copy runs on" || fail "the first copy ended"
window_visible && ok "and shows its window again" || fail "the first copy's window stayed hidden"

step "exit"
exit_program
[ -z "$(tray_icon)" ] && ok "the tray icon is gone" || fail "tray icon left behind"

# ---------------------------------------------------------------------------------------------
step "without a tray"
kill "$trayer_pid"
wait_for 5 sh -c '! xdotool search --class trayer' || fail "the tray host did not end"
start_program
wait_for 10 window_visible && ok "the window appears" || fail "no window"
read -r wx wy <<<"$(window_pos | tr , ' ')"
xdotool mousemove $((wx + 90)) $((wy + 60)) click 3
wait_for 5 menu_shown && ok "a right click opens the menu" || fail "no menu on a right click without a tray"
window_visible && ok "and leaves the window shown" || fail "the window was hidden with no tray to restore it"
import -window root "$artifacts/e2e-no-tray-menu.png"
xdotool key Down Down Return
if wait_for 10 sh -c "! kill -0 $program_pid 2>/dev/null || grep -q zombie /proc/$program_pid/status"; then
  ok "Exit in it ends the program"; wait "$program_pid"
else
  fail "still running after Exit"; kill -9 "$program_pid"; wait "$program_pid"
fi

echo "== $failures failure(s)"
[ "$failures" -eq 0 ]
