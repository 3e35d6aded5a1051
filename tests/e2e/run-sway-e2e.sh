#!/usr/bin/env bash
# End-to-end test on a Wayland desktop: headless sway with XWayland and waybar's StatusNotifier
# tray. Sway refuses to run as root, so the desktop, its D-Bus session and the program run as a
# user made for this run. Checks: the icon registers with the watcher, the menu exported over
# com.canonical.dbusmenu lists the commands in order, the item's label (XAyatanaLabel) carries the
# rates the window shows (read over AT-SPI) and its tooltip the averages, the item registers
# again when waybar restarts, a left click on waybar's icon brings the hidden window back, a
# right click on it shows the menu, Exit chosen there ends the program and removes
# the icon, and the window sits at its stored position (the program runs through XWayland when
# the session offers it). As a native Wayland window at Opacity 50, sway shows the desktop half
# through it, also after it was hidden and shown again. Then at 200 % with the rates in the icon, in English and in German:
# waybar draws the item's 64-pixel picture as it is, with the traffic's figures in the strips'
# colours, the label carries the window's rates (in German with its decimal comma), and the
# exported menu has the German commands.
#   run-sway-e2e.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != "--inside" ]; then
  if [ "$(id -u)" -ne 0 ]; then echo "SKIP: needs root to make a desktop user"; exit 77; fi
  for tool in sway waybar Xwayland grim swaymsg gdbus dbus-run-session runuser useradd userdel setsid \
      xdotool xwininfo xev mkfifo; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
  done
  # XWayland's socket folder must belong to root (or the user): made by a test user, it would
  # keep every later desktop from starting its X server.
  mkdir -p /tmp/.X11-unix
  [ "$(stat -c %u /tmp/.X11-unix)" = 0 ] || chown root:root /tmp/.X11-unix
  chmod 1777 /tmp/.X11-unix
  . "$here/desktop-user.sh"
  as_desktop_user sway "$here/run-sway-e2e.sh" "$1" "$2" "$here/screen.py" "$here/virtual-pointer.py" "$here/a11y.py" \
    "$here/icon-figures.py" "$here/tray-picture.py"
fi

# ---- as the desktop user, inside its D-Bus session ----
set +e +o pipefail
program=$2; artifacts=$3; here=$(cd "$(dirname "$0")" && pwd)
. "$here/desktop-user.sh"
inside_desktop
trap 'kill $(jobs -p) 2>/dev/null' EXIT
screen() { /usr/bin/python3 "$here/screen.py" "$@"; }
shot() { grim -t ppm "$HOME/$1.ppm"; }
bar_height=32

cat >"$HOME/sway.conf" <<CONF
output HEADLESS-1 resolution 1024x768 position 0 0
xwayland force
default_border none
default_floating_border none
focus_follows_mouse no
for_window [class="Wiretach2"] floating enable
for_window [app_id="io.github.wiretach.wiretach2"] floating enable
for_window [title="^below$"] floating enable
exec env >"$HOME/sway.env.part" && mv "$HOME/sway.env.part" "$HOME/sway.env"
CONF
cat >"$HOME/waybar.json" <<CONF
{ "layer": "top", "position": "top", "height": $bar_height, "modules-right": ["tray"],
  "tray": { "icon-size": 32, "spacing": 4 } }
CONF
cat >"$HOME/waybar.css" <<CONF
* { border: none; border-radius: 0; min-height: 0; font-size: 12px; }
window#waybar { background: #203040; }
#tray { padding: 0 8px; }
CONF

step "sway, XWayland and waybar"
WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
  sway -c "$HOME/sway.conf" >"$artifacts/sway.log" 2>&1 &
wait_for 15 test -s "$HOME/sway.env" || { echo "sway did not start:"; tail -20 "$artifacts/sway.log"; exit 1; }
eval "$(grep -E '^(WAYLAND_DISPLAY|SWAYSOCK|DISPLAY)=' "$HOME/sway.env" | sed 's/^/export /')"
[ -n "${DISPLAY:-}" ] || { echo "sway started without XWayland:"; cat "$HOME/sway.env"; tail "$artifacts/sway.log"; exit 1; }
start_waybar() { waybar -c "$HOME/waybar.json" -s "$HOME/waybar.css" >>"$artifacts/waybar.log" 2>&1 & waybar_pid=$!; }
start_waybar
watcher_up() { gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
  --method org.freedesktop.DBus.NameHasOwner org.kde.StatusNotifierWatcher | grep -q true; }
wait_for 15 watcher_up && ok "waybar's StatusNotifierWatcher is on the bus" || { fail "no watcher"; exit 1; }
# A headless compositor has no pointer of its own; without one no client gets clicks.
mkfifo "$HOME/pointer.in"
/usr/bin/python3 "$here/virtual-pointer.py" <"$HOME/pointer.in" >"$HOME/pointer.log" 2>&1 &
exec 5>"$HOME/pointer.in"
pointer_move() { echo "move $1 $2" >&5; }
wait_for 5 grep -q ready "$HOME/pointer.log" || { echo "no virtual pointer:"; cat "$HOME/pointer.log"; exit 1; }
sleep 0.5

ini=$XDG_CONFIG_HOME/Wiretach2/Wiretach2.ini
# The settings, the window at 200,100 (181 x 304) watching the loopback, with KEY=VALUE lines.
# write_ini [KEY=VALUE...]
write_ini() {
  printf '[Adapter]\nInterfaceDescription=lo\n[Settings]\nLeft=3000\nTop=1500\nWidth=2715\nHeight=4560\n' >"$ini"
  printf '%s\n' "$@" >>"$ini"
}
write_ini RefTime=1 UseWindowsTotals=True

step "the program in a Wayland session"
XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$program" >"$artifacts/sway-program.log" 2>&1 &
program_pid=$!
items() { gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher \
  --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems; }
registered() { items | grep -q "'"; }
wait_for 15 registered && ok "the icon is registered with the watcher: $(items)" || fail "no icon registered: $(items)"
# The first registered item's bus name, object path and menu path: service, path, menu_path.
find_item() {
  local item
  item=$(items | grep -o "'[^']*'" | head -1 | tr -d "'")
  service=${item%%/*}; path=/${item#*/}
  menu_path=$(gdbus call --session --dest "$service" --object-path "$path" \
    --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem Menu | grep -o "'[^']*'" | tr -d "'")
}
find_item
[ -n "$menu_path" ] && [ "$menu_path" != /NO_DBUSMENU ] && ok "the icon exports a menu at $menu_path" ||
  fail "no menu exported ($menu_path)"
# The exported menu's entries as a panel reads them: "Label|-|Label (greyed)|Label [x]|...";
# its layout goes to the artifacts as sway-menu-layout-NAME.txt. menu_items NAME
menu_items() {
  local layout
  layout=$(gdbus call --session --dest "$service" --object-path "$menu_path" \
    --method com.canonical.dbusmenu.GetLayout -- 0 -1 '[]')
  echo "$layout" >"$artifacts/sway-menu-layout-$1.txt"
  /usr/bin/python3 - "$layout" <<'PY'
import re, sys
out = []
for props in re.findall(r"<\(\d+, \{(.*?)\}, (?:@av )?\[\]\)>", sys.argv[1]):
    if "'separator'" in props:
        out.append("-"); continue
    label = re.search(r"'label': <'(.*?)'>", props)
    text = label.group(1) if label else "?"
    if "'enabled': <false>" in props: text += " (greyed)"
    if "'toggle-type': <'checkmark'>" in props:
        text += " [x]" if "'toggle-state': <1>" in props else " [ ]"
    out.append(text)
print("|".join(out))
PY
}
items_text=$(menu_items en)
expected="Restore|-|Exit|-|Help|-|Options|Reset Totals (greyed)|Use Windows Session Totals [x]|Usage History...|Applications...|Let clicks pass through [ ]|-|About Wiretach"
[ "$items_text" = "$expected" ] && ok "the exported menu lists the commands in order: $items_text" ||
  fail "exported menu: '$items_text', expected '$expected'"

step "the label beside the icon"
read_guide() { gdbus call --session --dest "$service" --object-path "$path" \
  --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem XAyatanaLabelGuide; }
# The first tick sends the label.
guide_sent() { ! read_guide | grep -qF "<''>"; }
wait_for 10 guide_sent
guide=$(read_guide)
[[ "$guide" == *"'↓ 88.8 MB/s ↑ 88.8 MB/s'"* ]] && ok "the guide is the widest label: $guide" ||
  fail "guide: $guide"
# Traffic on the loopback that the meter watches, a bounded stream to the discard port, for
# SECONDS; sets traffic_pid. traffic SECONDS
traffic() { /usr/bin/python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
end = time.time() + float(sys.argv[1])
while time.time() < end:
    for _ in range(20):
        s.sendto(b"x" * 1000, ("127.0.0.1", 9))
    time.sleep(0.02)' "$1" 2>/dev/null & traffic_pid=$!; }
traffic 40
# The label against the window's Current lines, both read on one tick: the strips are read before
# and after the label, and a pair that differs is read again. Prints "ok LABEL | window: RATES",
# or what differs.
label_against_window() { /usr/bin/python3 - "$here" "$service" "$path" <<'PY'
import re, subprocess, sys, time
sys.path.insert(0, sys.argv[1])
import a11y
units = {"Bytes": 1, "B": 1, "KB": 1024, "MB": 1024**2, "GB": 1024**3, "TB": 1024**4}
def bytes_of(number, unit):
    return float(number.replace(",", "")) * units[unit]
def strips():
    out = []
    for name in ("Download-(in)", "Upload-(out)"):
        node = a11y.find(name)
        m = node and re.search(r"Current\s+([\d,.]+) (Bytes|KB|MB|GB|TB)/s", node.description or "")
        out.append(bytes_of(*m.groups()) if m else None)
    return out
def label():
    out = subprocess.run(["gdbus", "call", "--session", "--dest", sys.argv[2], "--object-path",
                          sys.argv[3], "--method", "org.freedesktop.DBus.Properties.Get",
                          "org.kde.StatusNotifierItem", "XAyatanaLabel"],
                         capture_output=True, text=True).stdout
    m = re.search(r"'(↓ ([\d.]+) (B|KB|MB|GB|TB)/s ↑ ([\d.]+) (B|KB|MB|GB|TB)/s)'", out)
    return (m.group(1), [bytes_of(m.group(2), m.group(3)), bytes_of(m.group(4), m.group(5))]) if m else (out.strip(), None)
deadline = time.time() + 120
seen = None
while time.time() < deadline:
    while a11y.app() is None and time.time() < deadline:
        time.sleep(0.2)
    before = strips()
    text, shown = label()
    after = strips()
    seen = (text, before, after)
    if None in before or before != after or shown is None or before[0] < 1024:
        time.sleep(0.2)
        continue
    # Three figures against the strip's two decimals: well within one per cent.
    same = all(abs(a - b) <= 0.01 * max(a, b) + 0.5 for a, b in zip(shown, before))
    print(("ok" if same else "differs"), text, "| window:", before)
    sys.exit(0)
print("never read on one tick with traffic:", seen)
PY
}
label_check=$(label_against_window)
case "$label_check" in
  ok*) ok "the item's label shows the window's current rates: ${label_check#ok }" ;;
  *) fail "label against the window: $label_check" ;;
esac
kill "$traffic_pid" 2>/dev/null
tip=$(gdbus call --session --dest "$service" --object-path "$path" \
  --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem ToolTip)
[[ "$tip" == *"'In: "*"  Out: "* ]] && ok "its tooltip has the averages: $tip" || fail "tooltip: $tip"

step "waybar restarts"
kill "$waybar_pid"; wait "$waybar_pid" 2>/dev/null
wait_for 10 sh -c "! gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
  --method org.freedesktop.DBus.NameHasOwner org.kde.StatusNotifierWatcher | grep -q true" &&
  ok "the watcher is gone with waybar" || fail "the watcher stayed"
start_waybar
wait_for 15 watcher_up || { fail "waybar did not come back"; exit 1; }
registered_again() { items | grep -q "'$service/"; }
wait_for 15 registered_again && ok "the item registered again with the new watcher: $(items)" ||
  fail "not registered again: $(items)"
sleep 1
grim "$artifacts/sway-bar-after-restart.png"

step "the window through XWayland"
# The meter's X11 window: viewable, larger than the tray's, at "X Y W H" on the root window.
window_rect() { xdotool search --name '^Wiretach2$' | while read -r w; do
  xwininfo -id "$w" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2}
    /Height:/{h=$2} /Map State: IsViewable/{v=1} END{if (v && w > 50) print x, y, w, h}'; done | head -1; }
has_window() { [ -n "$(window_rect)" ]; }
wait_for 10 has_window && ok "the window is an X11 client under XWayland: $(window_rect)" ||
  fail "no X11 window"
sleep 0.5
read -r wx wy ww wh <<<"$(window_rect)"
[ "$wx,$wy" = "200,100" ] && ok "at its stored position 200,100" || fail "at $wx,$wy, not 200,100"
[ "$ww,$wh" = "181,304" ] && ok "of its stored size 181x304" || fail "size $ww x $wh, not 181x304"
# What the compositor shows there: the graph's black inside the window, the desktop left of it.
# After fast traffic the grid lines stand two pixels apart: one of four pixels is black then.
shot meter
graph_black() { local x y
  for x in 260 261; do for y in 180 181; do
    [ "$(screen pixel "$HOME/meter.ppm" $x $y)" = "0 0 0" ] && return 0
  done; done; return 1; }
graph_black && [ "$(screen pixel "$HOME/meter.ppm" 190 180)" != "0 0 0" ] &&
  ok "the compositor shows it there" || fail "the screen does not show the window at 200,100"
grim "$artifacts/sway-meter.png"
# A right click on the window hides it; a left click on waybar's icon brings it back.
swaymsg -q seat - cursor set 260 180; swaymsg -q seat - cursor move 1 0; sleep 0.3
swaymsg -q seat - cursor press BTN_RIGHT; swaymsg -q seat - cursor release BTN_RIGHT
hidden() { [ -z "$(window_rect)" ]; }
wait_for 10 hidden && ok "a right click on the window hides it" || fail "still shown after a right click"
shot bar
read -r ix iy <<<"$(screen icon "$HOME/bar.ppm" 512 0 1024 $bar_height)"
swaymsg -q seat - cursor set "${ix:-1000}" "${iy:-16}"; swaymsg -q seat - cursor move 1 0; sleep 0.3
swaymsg -q seat - cursor press BTN_LEFT; swaymsg -q seat - cursor release BTN_LEFT
wait_for 10 has_window && ok "a left click on the icon shows it again: $(window_rect)" ||
  fail "no window after a left click on the icon"

# Right-clicks waybar's icon, checks the menu on the screen and chooses Exit in it; then checks
# that the program ended and its icon went away. menu_exit SCREENSHOT_PREFIX
menu_exit() {
  local p=$1 ix iy mx my mw mh ex ey rows rc
  shot bar
  read -r ix iy <<<"$(screen icon "$HOME/bar.ppm" 512 0 1024 $bar_height)"
  [ -n "$ix" ] && ok "the icon is on the bar at $ix,$iy" || fail "no icon on the bar"
  swaymsg -q seat - cursor set "${ix:-1000}" "${iy:-16}"; sleep 0.3
  shot before
  swaymsg -q seat - cursor press BTN_RIGHT; swaymsg -q seat - cursor release BTN_RIGHT
  menu_open() { shot after && [ -n "$(screen menu "$HOME/before.ppm" "$HOME/after.ppm")" ]; }
  if wait_for 5 menu_open; then
    sleep 0.5; shot after; grim "$artifacts/$p-menu.png"
    read -r mx my mw mh <<<"$(screen menu "$HOME/before.ppm" "$HOME/after.ppm")"
    ok "a right click shows the menu at $mx,$my (${mw}x$mh)"
    mapfile -t rows < <(screen rows "$HOME/after.ppm" "$mx" "$my" "$mw" "$mh")
    [ ${#rows[@]} -eq 10 ] && ok "with ten commands" || fail "the menu shows ${#rows[@]} lines of text, not 10"
    read -r ex ey <<<"${rows[1]:-}"
    if [ -n "$ex" ]; then
      # A warp alone does not tell the menu where the pointer is; a small move does.
      swaymsg -q seat - cursor set "$((ex - 1))" "$ey"; swaymsg -q seat - cursor move 1 0; sleep 0.3
      grim "$artifacts/$p-menu-exit.png"
      swaymsg -q seat - cursor press BTN_LEFT; swaymsg -q seat - cursor release BTN_LEFT
      if wait_for 10 sh -c "! kill -0 $program_pid 2>/dev/null"; then
        wait "$program_pid"; rc=$?
        [ $rc -eq 0 ] && ok "Exit in it ends the program with code 0" || fail "Exit ended the program with code $rc"
      else
        fail "still running after Exit"
      fi
    fi
  else
    fail "no menu after a right click on the icon"; grim "$artifacts/$p-no-menu.png"
  fi
  wait_for 5 sh -c "! gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher \
    --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems | grep -q \"'\"" &&
    ok "the icon is gone from the watcher" || fail "the icon is still registered: $(items)"
  sleep 0.5; shot gone; grim "$artifacts/$p-after-exit.png"
  [ -z "$(screen icon "$HOME/gone.ppm" 512 0 1024 $bar_height)" ] && ok "and from the bar" || fail "the icon is still on the bar"
  kill "$program_pid" 2>/dev/null
}

step "the menu from waybar's icon, Exit"
menu_exit sway
grep -q '^Left=3000$' "$ini" && grep -q '^Top=1500$' "$ini" && ok "Exit stored the position" ||
  fail "stored position: $(grep -E '^(Left|Top)=' "$ini" | tr '\n' ' ')"

step "out of the way under XWayland: clicks pass through, hidden for a full-screen window"
write_ini ClickThrough=True HideFullScreen=True
XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway "$program" >"$artifacts/sway-window-program.log" 2>&1 &
program_pid=$!
wait_for 10 has_window || fail "no X11 window with clicks passing through"
# An X11 window below the meter that logs what it receives; sway centres it (600 x 600).
xev -geometry 600x600 -name below >"$HOME/below.log" 2>&1 &
below_pid=$!
below_shown() { xdotool search --name '^below$' >/dev/null; }
wait_for 10 below_shown || fail "the window below did not show"
presses() { grep -c '^ButtonPress event' "$HOME/below.log"; }
more_presses() { [ "$(presses)" -gt "$1" ]; }
sleep 0.5
before=$(presses)
swaymsg -q seat - cursor set 290 250; swaymsg -q seat - cursor move 1 0
swaymsg -q seat - cursor press BTN_LEFT; swaymsg -q seat - cursor release BTN_LEFT
wait_for 5 more_presses "$before" && ok "a click on the meter reaches the window below" ||
  fail "the window below got no click ($(presses) presses)"
grim "$artifacts/sway-click-through.png"
place=$(window_rect)
swaymsg -q '[title="^below$"] focus'
swaymsg -q '[title="^below$"] fullscreen enable'
hidden() { ! has_window; }
wait_for 10 hidden && ok "a full-screen X11 window hides the meter" || fail "the meter stays over a full-screen window"
grim "$artifacts/sway-full-screen.png"
swaymsg -q '[title="^below$"] fullscreen disable'
wait_for 10 has_window && ok "and comes back when it leaves full screen" || fail "the meter did not come back"
[ "$(window_rect)" = "$place" ] && ok "where it was: $place" || fail "back at $(window_rect), was $place"
kill "$below_pid"; kill -TERM "$program_pid"; wait "$program_pid"

step "native Wayland, when the user asks for it"
write_ini ClickThrough=True HideFullScreen=True Opacity=50
QT_QPA_PLATFORM=wayland "$program" >"$artifacts/sway-native-program.log" 2>&1 &
program_pid=$!
native_rect() { swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(n):
    yield n
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        yield from walk(c)
for n in walk(json.load(sys.stdin)):
    if n.get("app_id") == "io.github.wiretach.wiretach2" and n["rect"]["width"] > 50:
        r = n["rect"]; print(r["x"], r["y"], r["width"], r["height"]); break'; }
has_native() { [ -n "$(native_rect)" ]; }
wait_for 10 has_native && ok "a Wayland window with the application id: $(native_rect)" ||
  fail "no Wayland window with app_id io.github.wiretach.wiretach2"
wait_for 10 registered
sleep 0.5
read -r nx ny nw nh <<<"$(native_rect)"
# Opacity 50: sway draws the graph's black over the desktop at half, i.e. half the desktop's
# colour (one of four pixels, as the grid may cross the others). sway 1.7's tree does not tell
# a container's opacity: the screen does.
half_drawn() { local x y r g b br bg bb
  shot half
  read -r br bg bb <<<"$(screen pixel "$HOME/half.ppm" $((nx - 10)) $((ny + 80)))"
  [ "${br:-0}" -ge 40 ] || return 1
  for x in $((nx + 60)) $((nx + 61)); do for y in $((ny + 80)) $((ny + 81)); do
    read -r r g b <<<"$(screen pixel "$HOME/half.ppm" $x $y)"
    for d in $((r - br / 2)) $((g - bg / 2)) $((b - bb / 2)); do
      [ "$d" -ge -3 ] && [ "$d" -le 3 ] || continue 2
    done
    half_seen="$r $g $b over $br $bg $bb"; return 0
  done; done; return 1; }
wait_for 10 half_drawn && ok "at Opacity 50 sway shows the desktop half through the graph: $half_seen" ||
  fail "at Opacity 50 the graph is not half transparent: $(screen pixel "$HOME/half.ppm" $((nx + 60)) $((ny + 80)))"
grim "$artifacts/sway-native-opacity.png"
# Hidden and shown again, the window gets a new container: that one is half transparent too.
swaymsg -q seat - cursor set "$((nx + 60))" "$((ny + 80))"; swaymsg -q seat - cursor move 1 0; sleep 0.3
swaymsg -q seat - cursor press BTN_RIGHT; swaymsg -q seat - cursor release BTN_RIGHT
native_hidden() { ! has_native; }
wait_for 10 native_hidden || fail "the native window stays after a right click"
shot bar
read -r ix iy <<<"$(screen icon "$HOME/bar.ppm" 512 0 1024 $bar_height)"
swaymsg -q seat - cursor set "${ix:-1000}" "${iy:-16}"; swaymsg -q seat - cursor move 1 0; sleep 0.3
swaymsg -q seat - cursor press BTN_LEFT; swaymsg -q seat - cursor release BTN_LEFT
wait_for 10 has_native || fail "no native window after a left click on the icon"
read -r nx ny nw nh <<<"$(native_rect)"
wait_for 10 half_drawn && ok "shown again, it is half transparent again: $half_seen" ||
  fail "shown again, the graph is not half transparent: $(screen pixel "$HOME/half.ppm" $((nx + 60)) $((ny + 80)))"
grim "$artifacts/sway-native-opacity-again.png"
grep -q 'cannot set the window' "$artifacts/sway-native-program.log" &&
  fail "the program says: $(grep 'cannot set' "$artifacts/sway-native-program.log")"
# A left drag on the graph: the compositor moves the window.
swaymsg -q seat - cursor set "$((nx + 90))" "$((ny + 60))"; swaymsg -q seat - cursor move 1 0; sleep 0.2
swaymsg -q seat - cursor press BTN_LEFT; sleep 0.2
for _ in 1 2 3 4 5; do pointer_move 10 8; sleep 0.05; done
swaymsg -q seat - cursor release BTN_LEFT; sleep 0.3
read -r mx2 my2 _ _ <<<"$(native_rect)"
[ "$mx2,$my2" = "$((nx + 50)),$((ny + 40))" ] && ok "a left drag moves it through the compositor" ||
  fail "after the drag at $mx2,$my2, expected $((nx + 50)),$((ny + 40))"
grim "$artifacts/sway-native.png"
menu_exit sway-native
grep -q '^Left=3000$' "$ini" && grep -q '^Top=1500$' "$ini" && ok "the stored position is kept (Wayland tells none)" ||
  fail "stored position changed: $(grep -E '^(Left|Top)=' "$ini" | tr '\n' ' ')"

step "at 200 %, the rates in waybar's icon and in the label beside it, in English and German"
swaymsg -q output HEADLESS-1 scale 2
tray_bottom=$((2 * bar_height))
write_ini RefTime=1 UseWindowsTotals=True TrayRates=1 TrayLabel=True
# Waybar takes the item's largest picture and scales it to the icon's size in the output's
# pixels: at 200 % the 64-pixel one, drawn as it is. Checks until waybar shows the picture the
# item offers (a tick can fall between the screenshot and the read), in icon.ppm.
icon_drawn() {
  shot tray
  read -r bx by bw bh <<<"$(screen box "$HOME/tray.ppm" 512 0 1024 $tray_bottom)"
  [ -n "$bw" ] || { drawn="nothing on the bar"; return 1; }
  drawn=$(/usr/bin/python3 "$here/tray-picture.py" "$HOME/tray.ppm" "$bx" "$by" "$bw" "$bh" \
    "$service" "$path" "$HOME/icon.ppm" | tr '\n' ' ')
  [[ "$drawn" == *" 64 0 " ]]
}
# Runs the meter in the language LANG and checks waybar's icon before and with traffic; leaves
# the meter running (program_pid) with traffic; screenshots sway-NAME-idle-bar.png,
# sway-NAME-screen.png and sway-NAME-bar.png. rates_meter LANG NAME
rates_meter() {
  local di db ui ub
  LANG=$1 LC_ALL=$1 XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$program" >"$artifacts/sway-$2-program.log" 2>&1 &
  program_pid=$!
  wait_for 15 registered || { fail "$2: no icon registered: $(items)"; return 1; }
  find_item
  if wait_for 20 icon_drawn; then
    ok "$2: waybar draws the item's 64-pixel picture as it is, at $bx,$by (${bw}x$bh): $drawn"
  else
    fail "$2: waybar's icon is not one of the item's pictures drawn as it is: ${bw:-?}x${bh:-?}, $drawn"
  fi
  cp "$HOME/icon.ppm" "$HOME/idle.ppm"
  grim -g "256,0 256x$bar_height" "$artifacts/sway-$2-idle-bar.png"
  traffic 30
  moving() { label | grep -qE "↓ [0-9.,]+ (KB|MB)/s ↑ [0-9.,]+ (KB|MB)/s"; }
  wait_for 20 moving || fail "$2: no traffic in the label: $(label)"
  # The figures of the traffic, no longer those of none.
  busy_drawn() { icon_drawn && [ "$(/usr/bin/python3 "$here/icon-figures.py" "$HOME/icon.ppm" "$HOME/idle.ppm")" -ge 50 ]; }
  wait_for 20 busy_drawn && ok "$2: with traffic, waybar draws the item's new picture: $drawn" ||
    fail "$2: with traffic, waybar's icon is not the item's new picture: ${bw:-?}x${bh:-?}, $drawn"
  grim "$artifacts/sway-$2-screen.png"
  grim -g "256,0 256x$bar_height" "$artifacts/sway-$2-bar.png"
  cp "$HOME/icon.ppm" "$artifacts/sway-$2-icon.ppm"
  read -r di db ui ub <<<"$(/usr/bin/python3 "$here/icon-figures.py" "$HOME/icon.ppm")"
  if [ "${di:-0}" -ge 20 ] && [ "${db:-0}" -ge 20 ] && [ "${ui:-0}" -ge 20 ] && [ "${ub:-0}" -ge 20 ]; then
    ok "$2: its figures, download on its strip above ($di ink, $db back), upload below ($ui, $ub)"
  else
    fail "$2: the icon shows no rates (download $di ink $db back, upload $ui ink $ub back)"
  fi
}
end_meter() {
  kill "$traffic_pid" 2>/dev/null
  kill "$program_pid"; wait "$program_pid" 2>/dev/null
  unregistered() { ! registered; }
  wait_for 15 unregistered || fail "the item stays registered after the meter ended: $(items)"
}
label() { gdbus call --session --dest "$service" --object-path "$path" \
  --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem XAyatanaLabel; }

rates_meter C.UTF-8 200-en
label_check=$(label_against_window)
case "$label_check" in
  ok*) ok "200-en: the item's label shows the window's current rates: ${label_check#ok }" ;;
  *) fail "200-en: label against the window: $label_check" ;;
esac
end_meter

rates_meter de_DE.UTF-8 200-de
german_rate='[0-9]+(,[0-9]{1,2})? (B|KB|MB|GB)/s'
german_label() { label | grep -qE "'↓ $german_rate ↑ $german_rate'" && label | grep -qE "↓ [0-9]+,"; }
wait_for 20 german_label && ok "200-de: the label has the decimal comma: $(label)" ||
  fail "200-de: the label: $(label)"
[[ "$(read_guide)" == *"'↓ 88,8 MB/s ↑ 88,8 MB/s'"* ]] && ok "200-de: and so has the guide: $(read_guide)" ||
  fail "200-de: guide: $(read_guide)"
items_text=$(menu_items de)
expected="Wiederherstellen|-|Beenden|-|Hilfe|-|Optionen|Gesamtwerte zurücksetzen (greyed)|Gesamtwerte der Windows-Sitzung verwenden [x]|Nutzungsverlauf...|Anwendungen...|Klicks durchlassen [ ]|-|Über Wiretach"
[ "$items_text" = "$expected" ] && ok "200-de: the exported menu has the German commands: $items_text" ||
  fail "200-de: exported menu: '$items_text', expected '$expected'"
end_meter
swaymsg -q output HEADLESS-1 scale 1

echo "== $failures failure(s)"
[ "$failures" -eq 0 ]
