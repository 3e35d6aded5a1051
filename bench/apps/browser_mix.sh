#!/usr/bin/env bash
# A trial of the Applications window and `wiretach2 --top` as a new user would see them: the
# real program on a desktop (Xvfb, openbox, trayer) in a network namespace of its own whose
# adapter wt0 leads to a local server, the Applications window opened from the tray menu, and a
# browser-like mix of flows for about 12 seconds: a "browser" fetching a page and its assets over
# many parallel connections and a video stream, a package updater, a QUIC-like UDP stream, name
# lookups over UDP, a sync client's upload, and another user's download. Prints --top's JSON,
# what share of the adapter's bytes landed on named programs, and saves a screenshot.
#   browser_mix.sh PROGRAM OUT_DIR        (root)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
e2e=$here/../../tests/e2e
. "$e2e/desktop-lib.sh"
. "$here/browser-mix-flows.sh"

if [ "${1:-}" != "--inside" ]; then
  program=$(readlink -f "$1"); out=$2
  if [ "$(id -u)" -ne 0 ]; then echo "needs root for network namespaces"; exit 77; fi
  mkdir -p "$out"
  user=wtmix$$
  useradd -r -M -s /bin/sh "$user"
  ns=wt-mix-$$; peer=wt-mixp-$$
  veth_pair "$ns" "$peer" 10.95.0 95
  trap 'for n in "$cleanup_ns" "$cleanup_peer"; do ip netns pids "$n" 2>/dev/null | xargs -r kill -9
        ip netns del "$n" 2>/dev/null; done; userdel '"$user"' 2>/dev/null || true' EXIT
  ip netns exec "$peer" /usr/bin/python3 "$here/../../tests/apps/flow-server.py" 10.95.0.2 8080 \
    "$out/server.log" & disown
  WT_OTHER_USER=$user rerun_inside "$ns" "$peer" "$program" "$out"
fi

inside_start "$@"
mkdir -p "$XDG_CONFIG_HOME/Wiretach2"
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8
wait_for() { local t=$1; shift; local end=$((SECONDS + t)); until "$@" >/dev/null 2>&1; do
  [ $SECONDS -ge $end ] && return 1; sleep 0.3; done; }
start_desktop
cat >"$XDG_CONFIG_HOME/Wiretach2/Wiretach2.ini" <<INI
[Adapter]
InterfaceDescription=wt0
[Settings]
RefTime=1
INI
"$program" >"$work/program.log" 2>&1 &
has_icon() { [ -n "$(tray_icon)" ]; }
wait_for 15 has_icon || { echo "no tray icon"; cat "$work/program.log"; exit 1; }
sleep 1
# The tray menu: Restore, Exit, Help, Options, Reset Totals, Use Windows Session Totals, Usage
# History..., Applications..., About.
click_tray 3
sleep 1
import -window root "$artifacts/apps-menu.png"
for _ in 1 2 3 4 5 6 7 8; do xdotool key Down; done
xdotool key Return
wait_for 10 xdotool search --name '^Wiretach Applications$' || { echo "no Applications window"; exit 1; }
win=$(xdotool search --name '^Wiretach Applications$' | head -1)
xdotool windowsize "$win" 760 360 windowmove "$win" 40 40
server=http://10.95.0.2:8080
mkdir -p "$work/bin"; chmod 755 "$work" "$work/bin"
for name in firefox-esr unattended-upgr nextcloud; do cp /usr/bin/curl "$work/bin/$name"; done
head -c 1500000 /dev/urandom >"$work/sync.bin"; chmod 644 "$work/sync.bin"

"$program" --top --seconds 14 --adapter wt0 --json >"$artifacts/browser-mix-top.json" 2>"$work/top.err" &
top=$!
sleep 1.2
mix_flows "$server" 10.95.0.2 "$work/bin" "$WT_OTHER_USER" "$work/sync.bin"
sleep 9
import -window root "$artifacts/apps-window.png"
wait "$top" || echo "--top failed: $(cat "$work/top.err")"
sleep 3
import -window root "$artifacts/apps-window-end.png"
cat "$artifacts/browser-mix-top.json"
/usr/bin/python3 - "$artifacts/browser-mix-top.json" <<'PY'
import json, sys
t = json.load(open(sys.argv[1]))
a = t["adapter"]; total = a["download"] + a["upload"]
named = sum(p["download"] + p["upload"] for p in t["programs"])
other = t["other_users"]["download"] + t["other_users"]["upload"]
rest = t["not_attributed"]["download"] + t["not_attributed"]["upload"]
print(f"adapter {total} bytes: named programs {named / total:.1%}, other users {other / total:.1%}, "
      f"not attributed {rest / total:.1%}")
for p in t["programs"]:
    print(f"  {p['name']}: {p['download']} down, {p['upload']} up")
PY
