#!/usr/bin/env bash
# End-to-end test of the Windows program under wine: the staged program (as the zip and the
# setup carry it) on wine's own desktop shell (a desktop window with a taskbar whose notification
# area shows the tray icons) on Xvfb, inside a network namespace of its own, whose adapter wt0 is
# one end of a veth pair. The first run's message and Options, the meter under traffic, the tray icon and its
# menu, Exit, then `wiretach2.exe --usage --json` against the kernel's own counters.
# Wine gives no accessibility tree, so what the program shows is read from the X server: window
# titles, the taskbar's window, and the graph's and the tray icon's pixels in the screenshots.
# An X tray host (trayer) is no desktop for this: into it wine 8 now and then docks an icon that
# stays blank and gets no clicks, and every icon it docks again after the host restarted.
#   run-wine-e2e.sh STAGE_DIR ARTIFACT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/desktop-lib.sh"

if [ "${1:-}" != "--inside" ]; then
  # A Windows program that downloads, for the Applications (optional third argument).
  [ -n "${3:-}" ] && export WT_WINPULL=$(readlink -f "$3")
  [ -f "$1/wiretach2.exe" ] || { echo "no staged program in $1 (cmake --build BUILD --target windows_package)" >&2; exit 1; }
  run_in_namespaces wine 10.97.0 07 "$1" "$2" Xvfb xdotool xwininfo dbus-run-session import ip wine wineboot wineserver
fi

# ---- inside the namespace and the session ----
inside_start "$@"
[ -n "${WT_E2E_TRACE:-}" ] && set -x
stage=$program
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# A prefix of the test's own; no Mono or Gecko installers, no menu entries in the home folder.
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
failures=0
step() { echo "== $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
shot() { import -window root "$artifacts/wine-$1.png"; }
counter() { cat "/sys/class/net/wt0/statistics/$1_bytes"; }
send_in() { ip netns exec "$WT_PEER_NS" /usr/bin/python3 "$here/send.py" 10.97.0.1 9000 "$@" >/dev/null; }
send_out() { /usr/bin/python3 "$here/send.py" 10.97.0.2 9000 "$@" >/dev/null; }

start_display
screen=${WT_SCREEN:-1024x768}
wineboot -i >"$work/wineboot.log" 2>&1 || { echo "wineboot failed"; cat "$work/wineboot.log"; exit 1; }
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
# Every program of the prefix on the desktop named "shell", of the screen's size: wine gives the
# desktop of that name its shell, a taskbar with a notification area.
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d shell /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v shell /d "$screen" /f >/dev/null 2>&1
wineserver -w
profile() { winepath -u "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')" 2>/dev/null; }
ini=$(profile LOCALAPPDATA)/Wiretach2/Wiretach2.ini
history=$(profile APPDATA)/Wiretach2/usage.sqlite
# The desktop shell: the desktop's window, and its taskbar (the child as wide as the screen at
# its bottom) as "X Y WIDTH HEIGHT". While wine's desktop process first comes up, a query of the
# X server can stay unanswered for minutes: each is given 5 s, and asked again.
desktop_window() { timeout 5 xwininfo -root -children | awk '/"shell - Wine desktop"/ {print $1; exit}'; }
taskbar() { local d; d=$(desktop_window); [ -n "$d" ] && timeout 5 xwininfo -children -id "$d" |
  awk -v s="$screen" '/"explorer.exe"/ { split(s, wh, "x"); split($NF, g, "+"); split($(NF-1), size, "[x+]")
    if (size[1] == wh[1] && size[2] + size[4] == wh[2]) { print g[2], g[3], size[1], size[2]; exit } }'; }
# Each run of the program gets a new wine session and desktop shell, as after a new login.
new_session() {
  wineserver -k 2>/dev/null; wineserver -w
  start_shell
}
# start_shell: wine's desktop process with its taskbar, up before the program, as at a login.
start_shell() {
  wine explorer /desktop=shell,"$screen" >>"$work/explorer.log" 2>&1 &
  wait_for 120 taskbar_shown || { fail "no taskbar"; shot no-taskbar; }
}
taskbar_shown() { [ -n "$(taskbar)" ]; }

start_program() { (cd "$stage" && exec wine ./wiretach2.exe "$@") >"$work/program.log" 2>&1 & program_pid=$!; }
titled() { xdotool search --name "^$1\$"; }
# The meter's own window: mapped and larger than a tray icon.
main_window() { xdotool search --name '^Wiretach2$' | while read -r w; do
  xwininfo -id "$w" | grep -q 'Map State: IsViewable' && [ "$(xwininfo -id "$w" | awk '/Width:/{print $2}')" -gt 50 ] && echo "$w"; done | head -1; }
meter_shown() { [ -n "$(main_window)" ]; }
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'; }
# The notification area draws the icons from the taskbar's right end, each in a square cell as
# high as the taskbar: the meter's is the only one, the last cell.
tray_icon() { local x y w h; read -r x y w h <<<"$(taskbar)"; [ -n "$h" ] && echo $((x + w - h)) "$y" "$h" "$h"; }
# The icon is drawn: its cell holds more than a few pixels other than the taskbar's white.
icon_pixels() { /usr/bin/convert "$1" -crop "$2" +repage -format %c histogram:info:- 2>/dev/null |
  awk '!/#FFFFFF/ {gsub(":", "", $1); n += $1} END{print n + 0}'; }
tray_docked() { local x y w h; read -r x y w h <<<"$(tray_icon)"; [ -n "$h" ] || return 1
  import -window root "$work/tray.png" && [ "$(icon_pixels "$work/tray.png" "${w}x$h+$x+$y")" -gt 40 ]; }
# The pointer rests on the icon before the press: wine hands the icon its events after a hover.
click_tray() { local x y w h; read -r x y w h <<<"$(tray_icon)"; xdotool mousemove $((x + w / 2)) $((y + h / 2))
  sleep 0.5; xdotool mousedown "$1"; sleep 0.1; xdotool mouseup "$1"; }
# The tray menu: a window of the program's titled as the program, other than the meter's.
menu_window() { xdotool search --name '^Wiretach2$' | while read -r w; do
  [ "$w" != "$meter" ] && xwininfo -id "$w" | grep -q 'Map State: IsViewable' && echo "$w"; done | head -1; }
menu_shown() { [ -n "$(menu_window)" ]; }
# Colour counts of a region of a screenshot: count_colour FILE GEOMETRY HEX
count_colour() { /usr/bin/convert "$1" -crop "$2" +repage -format %c histogram:info:- 2>/dev/null |
  awk -v c="#$3" 'toupper($0) ~ toupper(c) {gsub(":", "", $1); n += $1} END{print n + 0}'; }

# set_settings KEY=VALUE... KEY...: the stored configuration with each KEY=VALUE first in its
# section "Settings" and no other line of those keys (a KEY alone only goes).
set_settings() { /usr/bin/python3 - "$ini" "$@" <<'PY'
import re, sys
path, pairs = sys.argv[1], sys.argv[2:]
text = open(path, newline="").read()
nl = "\r\n" if "\r\n" in text else "\n"
for pair in pairs:
    text = re.sub(r"^" + re.escape(pair.split("=")[0]) + r"=.*\n", "", text, flags=re.M)
lines = "".join(pair + nl for pair in pairs if "=" in pair)
open(path, "w", newline="").write(text.replace("[Settings]" + nl, "[Settings]" + nl + lines, 1))
PY
}

# open_menu: right clicks on the tray icon until its menu shows (a click that wine hands on
# while the pointer's arrival is still on its way is lost): 5 s for each, 120 s in all.
open_menu() {
  local end=$((SECONDS + 120))
  until { click_tray 3; poll_for 5 menu_shown; }; do
    [ $SECONDS -ge $end ] && { echo "waited 120 s for the tray menu after right clicks"; return 1; }
  done
}
# exit_program [SHOT]: opens the tray menu with a right click and chooses Exit, the second item
# (after Restore and a separator: 45 of the menu's 241 pixels down, of its nine items and three
# separators).
exit_program() {
  local mx my mw mh
  if open_menu; then
    ok "a right click on the tray icon opens its menu"
    [ -n "${1:-}" ] && { sleep 0.5; shot "$1"; }
    read -r mx my mw mh <<<"$(geometry "$(menu_window)")"
    xdotool mousemove $((mx + mw / 2)) $((my + mh * 45 / 241)) click 1
  else
    fail "the tray menu did not open"; shot no-menu; xwininfo -root -tree >"$artifacts/wine-tree.txt"
  fi
  if wait_for 120 sh -c "! kill -0 $program_pid 2>/dev/null"; then
    ok "Exit ends the program"
    wait "$program_pid"; local rc=$?
    [ $rc -eq 0 ] && ok "exit code 0" || fail "exit code $rc"
  else
    fail "still running after Exit"; shot not-ended; wineserver -k; wait "$program_pid"
  fi
}

# ---------------------------------------------------------------------------------------------
step "first run with an empty configuration"
ip route replace default via 10.97.0.2 dev wt0
rx0=$(counter rx); tx0=$(counter tx)
new_session
start_program
wait_for 120 titled 'Please select LAN adapter' && ok "the missing-adapter message shows" ||
  fail "no missing-adapter message"
shot first-run
# A key pressed while wine still hands the focus over is lost: pressed again while the box shows
# (10 s for each, 120 s in all).
end=$((SECONDS + 120))
while titled 'Please select LAN adapter' >/dev/null && [ $SECONDS -lt $end ]; do
  xdotool search --name '^Please select LAN adapter$' windowfocus --sync >/dev/null 2>&1
  xdotool key Return
  poll_for 10 titled 'Wiretach Options' && break
done
titled 'Wiretach Options' >/dev/null && ok "the options dialog opens" || fail "no options dialog"
sleep 1; shot options
# Close (bottom right: nine tenths across, the middle of the button row at 8167 of the dialog's
# 8460 twips) applies and closes.
read -r ox oy ow oh <<<"$(geometry "$(titled 'Wiretach Options' | head -1)")"
xdotool mousemove $((ox + ow * 899 / 1000)) $((oy + oh * 9654 / 10000)) click 1
wait_for 120 sh -c '! xdotool search --name "^Wiretach Options$"' && ok "the dialog closes" ||
  fail "the options dialog is still open"
wait_for 60 grep -q '^Automatic=True' "$ini" && ok "Automatic is stored in $(basename "$ini")" ||
  fail "Automatic not stored"

step "the meter under traffic"
wait_for 120 meter_shown && ok "the meter's window shows" || fail "no meter window"
meter=$(main_window)
read -r wx wy ww wh <<<"$(geometry "$meter")"
shot idle
send_in 1400 1500 6 & s1=$!; send_out 500 400 6 & s2=$!
sleep 5; shot meter
wait $s1 $s2
# The graph (the window's top part) draws the download in green (00FF00) and the upload in
# yellow (FFFF00) as the rates rise.
graph="${ww}x$((wh / 2))+$wx+$wy"
green=$(count_colour "$artifacts/wine-meter.png" "$graph" 00FF00)
yellow=$(count_colour "$artifacts/wine-meter.png" "$graph" FFFF00)
[ "$green" -gt 20 ] && ok "the graph shows the download ($green pixels)" || fail "no download in the graph ($green pixels)"
[ "$yellow" -gt 20 ] && ok "the graph shows the upload ($yellow pixels)" || fail "no upload in the graph ($yellow pixels)"


step "the tray icon and its menu"
wait_for 120 tray_docked && ok "the tray icon shows in the taskbar's notification area ($(tray_icon))" ||
  { fail "no tray icon in the notification area"; shot no-tray; xwininfo -root -tree >"$artifacts/wine-no-tray.txt"; }

step "the tray menu, Exit"
exit_program menu

step "the stored configuration, drawn at twice the scale for some seconds"
# Wide pens and the style's anti-aliased shapes through the rasteriser of this Qt build.
# Wine hands WINEQT_* to Windows programs as QT_*, and keeps QT_* of its own.
new_session
export WINEQT_SCALE_FACTOR=2; start_program; unset WINEQT_SCALE_FACTOR
wait_for 120 meter_shown && ok "the window shows again" || fail "no window at twice the scale"
meter=$(main_window)
send_in 1000 1000 6 & s1=$!; send_out 300 300 6 & s2=$!
sleep 6; shot meter-2x
wait $s1 $s2
kill -0 "$program_pid" 2>/dev/null && ok "still running after painting at twice the scale" ||
  fail "the program ended while painting at twice the scale"
wait_for 120 tray_docked && ok "the tray icon shows again" || fail "no tray icon on the second run"
exit_program menu-2x

step "the usage history against the kernel's counters"
rx1=$(counter rx); tx1=$(counter tx)
[ -s "$history" ] && ok "the history is kept in %APPDATA%" || fail "no history file at $history"
(cd "$stage" && wine ./wiretach2.exe --usage --json --days 1) 2>&1 | tr -d '\r' >"$artifacts/wine-usage-all.json"
json=$( (cd "$stage" && wine ./wiretach2.exe --usage --json --adapter wt0 --days 1) 2>"$work/usage.err" | tr -d '\r')
echo "$json" >"$artifacts/wine-usage.json"
got=$(/usr/bin/python3 -c 'import json,sys; d=json.load(sys.stdin)["days"][0]; print(d["download"], d["upload"])' <<<"$json" 2>/dev/null)
[ "$got" = "$((rx1 - rx0)) $((tx1 - tx0))" ] &&
  ok "--usage --json: wt0 $got, as the kernel counted" ||
  fail "--usage --json printed '$got', the kernel counted '$((rx1 - rx0)) $((tx1 - tx0))' ($(cat "$work/usage.err"))"

step "which program moves the bytes: --top"
# After the history's check, which the meter counted while it ran: this traffic is not its.
if [ -n "${WT_WINPULL:-}" ]; then
  ip netns exec "$WT_PEER_NS" /usr/bin/python3 "$here/../apps/flow-server.py" 10.97.0.2 9100 "$work/flows.log" &
  wait_for 60 ip netns exec "$WT_PEER_NS" sh -c "ss -ltn | grep -q ':9100 '"
  # The meter first: a new session ends every program of the last.
  new_session; start_program
  # 9 MB at 300 KB/s: thirty seconds, longer than the two reads and the window below.
  wine "$WT_WINPULL" 10.97.0.2 9100 9000000 300000 >"$work/winpull.log" 2>&1 & pull=$!
  wait_for 120 grep -q '^adapter:' "$work/winpull.log" || fail "winpull did not connect: $(cat "$work/winpull.log")"
  adapter=$(sed -n 's/^adapter: //p' "$work/winpull.log" | tr -d '\r')
  json=$( (cd "$stage" && wine ./wiretach2.exe --top --adapter "$adapter" --seconds 3 --json) 2>"$work/top.err" | tr -d '\r')
  echo "$json" >"$artifacts/wine-top.json"
  (cd "$stage" && wine ./wiretach2.exe --top --adapter "$adapter" --seconds 2) 2>&1 | tr -d '\r' >"$artifacts/wine-top.txt"
  verdict=$(/usr/bin/python3 -c '
import json, sys
d = json.load(sys.stdin)
rows = [p for p in d["programs"] if p["name"].lower() == "winpull.exe"]
if not rows: print("winpull.exe is not listed:", [p["name"] for p in d["programs"]]); sys.exit()
p = rows[0]
if p["connections"] < 1: print("winpull.exe without connections"); sys.exit()
if d["adapter"]["name"] != sys.argv[1]: print("adapter", d["adapter"]["name"]); sys.exit()
if d["adapter"]["download"] < 300000: print("the adapter moved only", d["adapter"]["download"]); sys.exit()
withheld = d["bytes_withheld"]
if withheld and d["not_attributed"]["download"] != d["adapter"]["download"] - d["other_users"]["download"]:
    print("the withheld bytes are not in the rest"); sys.exit()
if not withheld and p["download"] < 300000: print("winpull.exe counted", p["download"]); sys.exit()
print("ok", p["connections"], withheld)' "$adapter" <<<"$json" 2>&1)
  case $verdict in
    "ok "*) ok "--top names winpull.exe on $adapter (connections, bytes withheld: ${verdict#ok })" ;;
    *) fail "--top: $verdict (see wine-top.json)" ;;
  esac
  if grep -q 'bytes_withheld": true' <<<"$json"; then
    grep -q 'administrator' "$work/top.err" && ok "--top says that the bytes need an administrator" ||
      fail "--top does not say why the bytes are missing ($(cat "$work/top.err"))"
    grep -qi '^winpull.exe .* - .* [0-9]*$' "$artifacts/wine-top.txt" && grep -q 'Connections' "$artifacts/wine-top.txt" &&
      ok "the table lists winpull.exe with its connections" || fail "the table: $(cat "$artifacts/wine-top.txt")"
  fi

  # Without --adapter: the one Automatic follows (the stored configuration's choice).
  followed=$( (cd "$stage" && wine ./wiretach2.exe --top --seconds 1 --json) 2>/dev/null | tr -d '\r' |
    /usr/bin/python3 -c 'import json,sys; print(json.load(sys.stdin)["adapter"]["name"])' 2>&1)
  [ "$followed" = "$adapter" ] && ok "--top without --adapter watches $followed, which Automatic follows" ||
    fail "--top without --adapter watched '$followed', not $adapter"

  step "the Applications window from the tray menu"
  wait_for 120 meter_shown && meter=$(main_window) || fail "no meter window"
  wait_for 120 tray_docked || fail "no tray icon with winpull running"
  if open_menu; then
    read -r mx my mw mh <<<"$(geometry "$(menu_window)")"
    # "Applications..." is the eighth item, 178/241 of the way down the menu.
    xdotool mousemove $((mx + mw / 2)) $((my + mh * 178 / 241)) click 1
    if wait_for 120 titled 'Wiretach Applications'; then
      ok "Applications... opens the window"
      sleep 4; shot apps
      apps=$(titled 'Wiretach Applications' | head -1)
      kill -0 "$pull" 2>/dev/null && ok "the window showed while winpull downloaded" || fail "winpull ended before the picture"
      xdotool windowclose "$apps" 2>/dev/null || xdotool windowkill "$apps"
      wait_for 120 sh -c '! xdotool search --name "^Wiretach Applications$"' && ok "the window closes" ||
        fail "the Applications window is still open"
    else
      fail "no Applications window"; shot no-apps
    fi
  else
    fail "the tray menu did not open for the Applications"
  fi
  exit_program ""
  wait "$pull"
  grep -q '^received 9000' "$work/winpull.log" && ok "winpull received its 9 MB" || fail "winpull: $(cat "$work/winpull.log")"

  step "the history per program: --usage --programs"
  # Wine gives no connection's bytes, as Windows without an administrator's rights: no program
  # has any, and the adapter's bytes are all in the rest, adding up to --usage's.
  programs=$( (cd "$stage" && wine ./wiretach2.exe --usage --programs --json --adapter "$adapter") 2>"$work/programs.err" | tr -d '\r')
  echo "$programs" >"$artifacts/wine-usage-programs.json"
  usage=$( (cd "$stage" && wine ./wiretach2.exe --usage --json --adapter "$adapter" --days 1) 2>/dev/null | tr -d '\r')
  verdict=$(/usr/bin/python3 -c '
import json, sys
p, u = json.loads(sys.argv[1]), json.loads(sys.argv[2])["days"][0]
if any(x["download"] or x["upload"] for x in p["programs"]): print("programs with bytes:", p["programs"]); sys.exit()
for d in ("download", "upload"):
    rows = p["other_users"][d] + p["not_attributed"][d]
    if rows != u[d]: print(d, rows, "against --usage", u[d]); sys.exit()
if u["download"] < 9000000: print("the adapter moved only", u["download"]); sys.exit()
print("ok", u["download"])' "$programs" "$usage" 2>&1)
  case $verdict in
    "ok "*) ok "--usage --programs: the withheld bytes are not attributed, ${verdict#ok } bytes as --usage has them" ;;
    *) fail "--usage --programs: $verdict ($(cat "$work/programs.err"))" ;;
  esac
else
  echo "note: no winpull program given: skipped"
fi

step "see-through and clicks passing through: the window's styles"
if [ -n "${WT_WINSTYLE:-}" ]; then
  # The stored configuration, with the window at half opacity and letting clicks pass through.
  set_settings Opacity=50 ClickThrough=True
  cp "$ini" "$artifacts/wine-window.ini"
  new_session; start_program
  wait_for 120 meter_shown && meter=$(main_window) || fail "no meter window"
  read -r wx wy ww wh <<<"$(geometry "$meter")"
  # The meter's line: the visible window of its title and size.
  styles=$(wine "$WT_WINSTYLE" Wiretach2 2>/dev/null | tr -d '\r')
  echo "$styles" >"$artifacts/wine-window-styles.txt"
  ex=$(awk -v size="${ww}x$wh" '$3 == size {print $2; exit}' <<<"$styles")
  [ -n "$ex" ] || ex=$(awk '{split($3, s, "x"); if (s[2] > 100) {print $2; exit}}' <<<"$styles")
  [ $((${ex:-0} & 0x80000)) -ne 0 ] && ok "the window is layered, WS_EX_LAYERED ($ex)" ||
    fail "the window is not layered ($ex; $styles)"
  [ $((${ex:-0} & 0x20)) -ne 0 ] && ok "and lets clicks pass, WS_EX_TRANSPARENT ($ex)" ||
    fail "the window takes clicks ($ex; $styles)"
  sleep 2; shot opacity-50
  # A right press on it goes to the desktop below and does not hide it.
  xdotool mousemove $((wx + ww / 2)) $((wy + wh / 2)); sleep 0.5; xdotool click 3
  if poll_for 3 sh -c "! xwininfo -id $meter | grep -q IsViewable"; then
    fail "the right press hid the meter: wine gave it the click"
  else
    ok "the right press passes through (the meter stays for 3 s)"
  fi
  wait_for 120 tray_docked || fail "no tray icon with clicks passing through"
  exit_program menu-click-through
else
  echo "note: no winstyle program given: skipped"
fi

step "the rates in the tray icon"
# Back to an opaque window that takes clicks, with "Tray icon shows: Rates".
set_settings Opacity ClickThrough TrayRates=1
new_session; start_program
wait_for 120 tray_docked || fail "no tray icon with the rates"
# 2 MiB/s in and 256 KiB/s out for a few seconds: "2.0M" over "256K".
send_in 1000 2013 6 & sin=$!; send_out 1000 252 6 & sout=$!
sleep 4; shot rates-tray
wait "$sin" "$sout"
read -r ix iy iw ih <<<"$(tray_icon)"
down=$(count_colour "$artifacts/wine-rates-tray.png" "${iw}x$ih+$ix+$iy" 00FF00)
up=$(count_colour "$artifacts/wine-rates-tray.png" "${iw}x$ih+$ix+$iy" FFFF00)
/usr/bin/convert "$artifacts/wine-rates-tray.png" -crop "${iw}x$ih+$ix+$iy" +repage -scale 800% \
  "$artifacts/wine-rates-icon.png" 2>/dev/null
[ "$down" -ge 4 ] && [ "$up" -ge 4 ] &&
  ok "the tray icon shows the figures: $down pixels of the download's colour, $up of the upload's" ||
  fail "the tray icon shows no figures ($down download, $up upload pixels; see wine-rates-icon.png)"
# The traffic has ended: once the figures read 0 the icon stays as it is while the menu is open.
sleep 3
exit_program menu-rates

step "out of the way of a program shown full screen"
if [ -n "${WT_WINFULLSCREEN:-}" ]; then
  set_settings TrayRates HideFullScreen=True
  new_session; start_program
  wait_for 120 meter_shown && meter=$(main_window) || fail "no meter window"
  before=$(geometry "$meter")
  meter_hidden() { ! meter_shown; }
  covering() { xdotool search --name "^$1\$" >/dev/null; }
  # A maximised window in front is no film: the meter stays.
  wine "$WT_WINFULLSCREEN" 8 maximised >/dev/null 2>&1 & cover=$!
  wait_for 60 covering maximised || fail "the maximised window did not show"
  if poll_for 3 meter_hidden; then fail "a maximised window hid the meter"; else
    ok "a maximised window in front leaves the meter shown"; fi
  shot fullscreen-maximised
  wait "$cover"
  # A borderless window over the whole screen hides it, and its end brings it back.
  wine "$WT_WINFULLSCREEN" 8 >/dev/null 2>&1 & cover=$!
  wait_for 60 covering "full screen" || fail "the full-screen window did not show"
  start=$SECONDS
  if wait_for 10 meter_hidden; then ok "hidden within $((SECONDS - start)) s of a window over the whole screen"
  else fail "still shown under a full-screen window"; fi
  shot fullscreen-covered
  wait "$cover"
  if wait_for 10 meter_shown; then
    ok "back when the full-screen window ends"
    after=$(geometry "$(main_window)")
    [ "$after" = "$before" ] && ok "where it was ($after)" || fail "moved: $before, now $after"
  else fail "not back after the full-screen window ended"; fi
  exit_program
else
  echo "note: no winfullscreen program given: skipped"
fi

echo "artifacts: $artifacts"
[ $failures -eq 0 ] && echo "all checks passed" || echo "$failures checks failed"
[ $failures -eq 0 ]
