#!/usr/bin/env bash
# End-to-end test on GNOME Shell, headless, with its AppIndicator extension (which shows the label
# of a StatusNotifierItem beside its icon): the program's item registers with the extension's
# watcher, carries the current rates as its label, and the top bar shows the rates icon with the
# label beside it, wider by the label than with TrayLabel off; in English and German, at 100 % and,
# as a user sets it in the display settings, at 200 % (where the bar and the icon are twice as
# big). GNOME Shell wants a logind on the system bus: a bus of the test's own with
# python3-dbusmock's logind. It runs as a user made for this run, like the sway test.
#   run-gnome-e2e.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != "--inside" ]; then
  if [ "$(id -u)" -ne 0 ]; then echo "SKIP: needs root to make a desktop user"; exit 77; fi
  command -v gnome-shell >/dev/null || { echo "SKIP: gnome-shell is not installed"; exit 77; }
  for tool in gsettings gdbus dbus-daemon dbus-run-session dbus-update-activation-environment runuser \
      useradd userdel setsid /usr/bin/convert; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
  done
  [ -d /usr/share/gnome-shell/extensions/ubuntu-appindicators@ubuntu.com ] ||
    { echo "SKIP: gnome-shell-extension-appindicator is not installed"; exit 77; }
  /usr/bin/python3 -c 'import dbusmock, dbus' 2>/dev/null || { echo "SKIP: python3-dbusmock is missing"; exit 77; }
  . "$here/desktop-user.sh"
  as_desktop_user gnome "$here/run-gnome-e2e.sh" "$1" "$2" "$here/screen.py" "$here/sni-icon.py"
fi

# ---- as the desktop user, inside its D-Bus session ----
set +e +o pipefail
program=$2; artifacts=$3; here=$(cd "$(dirname "$0")" && pwd)
. "$here/desktop-user.sh"
inside_desktop
trap 'kill $(jobs -p) 2>/dev/null; [ -n "${system_pid:-}" ] && kill "$system_pid"' EXIT

step "a system bus with a logind, GNOME Shell with the AppIndicator extension"
read -r system_address system_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -s -d ' ')
export DBUS_SYSTEM_BUS_ADDRESS=$system_address
/usr/bin/python3 -m dbusmock --system --template logind >"$artifacts/gnome-logind.log" 2>&1 &
logind_up() { gdbus call --system --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
  --method org.freedesktop.DBus.NameHasOwner org.freedesktop.login1 | grep -q true; }
wait_for 15 logind_up || { echo "no logind mock:"; cat "$artifacts/gnome-logind.log"; exit 1; }
# D-Bus starts dconf with its own environment: it must write where gsettings reads.
dbus-update-activation-environment XDG_CONFIG_HOME="$XDG_CONFIG_HOME" HOME="$HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR"
gsettings set org.gnome.shell enabled-extensions "['ubuntu-appindicators@ubuntu.com']"
# A monitor big enough for 200 %: mutter offers a scale only where the screen keeps at least the
# area of 800x480 at it (1280x800 is refused: "Scale 2 not valid for resolution 1280x800").
screen_width=2560
gnome-shell --headless --wayland --no-x11 --virtual-monitor ${screen_width}x1600 >"$artifacts/gnome-shell.log" 2>&1 &
watcher_up() { gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
  --method org.freedesktop.DBus.NameHasOwner org.kde.StatusNotifierWatcher | grep -q true; }
wait_for 60 watcher_up && ok "the extension's StatusNotifierWatcher is on the bus" ||
  { fail "no watcher"; tail -30 "$artifacts/gnome-shell.log"; exit 1; }

# The top bar as a PPM (32 pixels high for each step of the scale): the shell answers screenshots
# only to callers that own an allowed name.
scale=1
bar_shot() { /usr/bin/python3 - "$HOME/$1.png" <<'PY'
import sys, dbus
bus = dbus.SessionBus()
bus.request_name("org.gnome.Screenshot")
shell = bus.get_object("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot")
ok, _ = shell.Screenshot(False, False, sys.argv[1], dbus_interface="org.gnome.Shell.Screenshot")
sys.exit(0 if ok else 1)
PY
  cp "$HOME/$1.png" "$artifacts/gnome-$1.png"
  /usr/bin/convert "$HOME/$1.png" -crop "${screen_width}x$((32 * scale))+0+0" +repage "$HOME/$1.ppm"; }
# The monitor's scale, set as the display settings do (for this session only, not stored).
set_scale() { /usr/bin/python3 - "$1" <<'PY'
import sys, dbus
config = dbus.Interface(dbus.SessionBus().get_object("org.gnome.Mutter.DisplayConfig",
    "/org/gnome/Mutter/DisplayConfig"), "org.gnome.Mutter.DisplayConfig")
serial, monitors, _, _ = config.GetCurrentState()
(connector, _, _, _), modes, _ = monitors[0]
mode = next(m[0] for m in modes if m[6].get("is-current"))
none = dbus.Dictionary({}, signature="sv")
config.ApplyMonitorsConfig(serial, dbus.UInt32(1), [(0, 0, dbus.Double(float(sys.argv[1])),
    dbus.UInt32(0), True, [(connector, mode, none)])], none)
PY
}
scale_is() { gdbus call --session --dest org.gnome.Mutter.DisplayConfig --object-path /org/gnome/Mutter/DisplayConfig \
  --method org.gnome.Mutter.DisplayConfig.GetCurrentState | grep -q "\[(0, 0, $1.0,"; }
items() { gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher \
  --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems; }
# Traffic on the loopback that the meter watches, a bounded stream to the discard port.
traffic() { /usr/bin/python3 -c '
import socket, time
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
end = time.time() + 30
while time.time() < end:
    for _ in range(20):
        s.sendto(b"x" * 1000, ("127.0.0.1", 9))
    time.sleep(0.02)' 2>/dev/null & }

# The right part of the bar, beyond the clock in the middle: "X0 Y0 X1 Y1".
right_part() { echo "$((screen_width / 2 + 150 * scale)) 0 $screen_width $((32 * scale))"; }

# Runs the meter with TrayLabel as given (in the language LANG, English unless given), waits for
# its item and a label with traffic in it, takes the bar's picture NAME, checks the icon in it and
# ends the meter.
# run_meter TRAYLABEL NAME [LANG]
run_meter() {
  cat >"$XDG_CONFIG_HOME/Wiretach2/Wiretach2.ini" <<INI
[Adapter]
InterfaceDescription=lo
[Settings]
RefTime=1
TrayRates=1
TrayLabel=$1
INI
  LANG=${3:-C.UTF-8} LC_ALL=${3:-C.UTF-8} QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0 \
    "$program" >"$artifacts/gnome-program-$2.log" 2>&1 &
  program_pid=$!
  registered() { items | grep -q "StatusNotifierItem-$program_pid-"; }
  wait_for 30 registered && ok "the item is registered with the extension: $(items)" ||
    fail "no item registered: $(items)"
  service=org.kde.StatusNotifierItem-$program_pid-1
  label() { gdbus call --session --dest "$service" --object-path /StatusNotifierItem \
    --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem XAyatanaLabel; }
  traffic; traffic_pid=$!
  if [ "$1" = True ]; then
    moving() { label | grep -qE "↓ [0-9.,]+ (KB|MB)/s"; }
    wait_for 20 moving && ok "its label shows the traffic: $(label)" || fail "label: $(label)"
  fi
  # The extension takes a moment to draw what it was told.
  sleep 3
  label >"$artifacts/gnome-$2.txt" 2>&1
  bar_shot "$2"
  # The bar draws our picture of its icon's size itself, sharp, not another one scaled; the rates
  # may change the picture between a shot and the reading: then both are taken again.
  drawn_ours() { /usr/bin/python3 "$here/sni-icon.py" "$service" "$HOME/$1.ppm" $(right_part) $((16 * scale)) \
    >"$HOME/$1.icon" 2>&1 || { bar_shot "$1"; false; }; }
  poll_for 20 drawn_ours "$2" && ok "the bar's icon: $(cat "$HOME/$2.icon")" ||
    fail "the bar's icon: $(cat "$HOME/$2.icon")"
  kill "$traffic_pid" 2>/dev/null
  kill "$program_pid"; wait "$program_pid" 2>/dev/null
  unregistered() { ! registered; }
  wait_for 15 unregistered
}

# The three runs at the current scale, their pictures named with SUFFIX, and what the bar shows:
# the label beside the icon (wider than without, by at least 60 pixels at 100 %) and the German
# label with its decimal comma.
#   passes SUFFIX
passes() {
  local sfx=$1 l1 r1 l2 r2
  step "the meter with its label${sfx:+ at ${scale}00 %}"
  run_meter True "label$sfx"
  step "the meter without its label${sfx:+ at ${scale}00 %}"
  run_meter False "plain$sfx"
  step "the meter with its label, in German${sfx:+ at ${scale}00 %}"
  run_meter True "label-de$sfx" de_DE.UTF-8
  label_de=$(cat "$artifacts/gnome-label-de$sfx.txt" 2>/dev/null)
  case $label_de in
    *,*) ok "the German label has a decimal comma: $label_de" ;;
    *) fail "the German label: '$label_de'" ;;
  esac

  read -r l1 r1 <<<"$(/usr/bin/python3 "$here/screen.py" extent "$HOME/label$sfx.ppm" $(right_part))"
  read -r l2 r2 <<<"$(/usr/bin/python3 "$here/screen.py" extent "$HOME/plain$sfx.ppm" $(right_part))"
  echo "top bar's right part: with the label $l1..$r1, without $l2..$r2"
  if [ -n "$l1" ] && [ -n "$l2" ] && [ $(((r1 - l1) - (r2 - l2))) -ge $((60 * scale)) ]; then
    ok "the top bar shows the label beside the icon: $(((r1 - l1) - (r2 - l2))) pixels more"
  else
    fail "the top bar is not wider by a label (with $l1..$r1, without $l2..$r2)"
  fi
}

passes ""
step "the monitor at 200 %"
if set_scale 2 && wait_for 30 scale_is 2; then
  ok "the monitor's scale is 2"
  scale=2
  passes -200
else
  fail "the scale did not change"
fi

echo "== $failures failure(s)"
[ "$failures" -eq 0 ]
