#!/usr/bin/env bash
# A trial of the history per program as a new user would see it: the real program on a desktop
# (Xvfb, openbox, trayer) in a network namespace of its own whose adapter wt0 leads to a local
# server, and rounds of a browser-like mix of flows for some minutes: a "browser" (a desktop
# entry names it "Firefox ESR") fetching pages and their assets over parallel short connections,
# a video stream, a package updater, a sync client's upload, another user's download, a
# QUIC-like UDP stream and name lookups. Then the Usage window's Programs tab (screenshots) and
# `--usage --programs --json` beside `--usage --json`: the share of the adapter's bytes that
# landed on named programs, and whether the rows add up.
#   history_trial.sh PROGRAM OUT_DIR [MINUTES]        (root; MINUTES default 10)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
e2e=$here/../../tests/e2e
. "$e2e/desktop-lib.sh"
. "$here/browser-mix-flows.sh"

if [ "${1:-}" != "--inside" ]; then
  program=$(readlink -f "$1"); out=$2; minutes=${3:-10}
  if [ "$(id -u)" -ne 0 ]; then echo "needs root for network namespaces"; exit 77; fi
  mkdir -p "$out"
  user=wttrial$$
  useradd -r -M -s /bin/sh "$user"
  ns=$(netns_name trial); peer=$(netns_name trialp)
  veth_pair "$ns" "$peer" 10.93.0 93
  trap 'netns_remove "$cleanup_ns"; netns_remove "$cleanup_peer"; userdel '"$user"' 2>/dev/null || true' EXIT
  ip netns exec "$peer" /usr/bin/python3 "$here/../../tests/apps/flow-server.py" 10.93.0.2 8080 \
    "$out/server.log" & disown
  WT_OTHER_USER=$user WT_MINUTES=$minutes rerun_inside "$ns" "$peer" "$program" "$out"
fi

inside_start "$@"
export XDG_DATA_HOME=$work/data
mkdir -p "$XDG_CONFIG_HOME/Wiretach2" "$XDG_DATA_HOME/applications"
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8
start_desktop
cat >"$XDG_CONFIG_HOME/Wiretach2/Wiretach2.ini" <<INI
[Adapter]
InterfaceDescription=wt0
[Settings]
RefTime=1
INI
mkdir -p "$work/bin"; chmod 755 "$work" "$work/bin"
for name in firefox-esr unattended-upgr nextcloud; do cp /usr/bin/curl "$work/bin/$name"; done
# The browser as the desktop knows it.
cat >"$XDG_DATA_HOME/applications/firefox-esr.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Firefox ESR
Exec=$work/bin/firefox-esr %u
Icon=web-browser
ENTRY
head -c 1500000 /dev/urandom >"$work/sync.bin"; chmod 644 "$work/sync.bin"
"$program" >"$work/program.log" 2>&1 &
has_icon() { [ -n "$(tray_icon)" ]; }
wait_for 120 has_icon || { echo "no tray icon"; cat "$work/program.log"; exit 1; }
sleep 2

server=http://10.93.0.2:8080
# In a subshell of its own, whose wait is for the flows alone, not the meter.
round() { ( mix_flows "$server" 10.93.0.2 "$work/bin" "$WT_OTHER_USER" "$work/sync.bin"; wait ); }
end=$((SECONDS + WT_MINUTES * 60)); rounds=0
while [ $SECONDS -lt $end ]; do round; rounds=$((rounds + 1)); sleep 5; done
echo "rounds of the mix: $rounds in $WT_MINUTES minutes"
sleep 6 # the last bytes read before the window opens

# The tray menu: Restore, Exit, Help, Options, Reset Totals, Use Windows Session Totals, Usage
# History..., Applications..., About.
click_tray 3; sleep 1
for _ in 1 2 3 4 5 6 7; do xdotool key Down; done
xdotool key Return
wait_for 120 xdotool search --name '^Wiretach Usage History$' || { echo "no Usage window"; exit 1; }
win=$(xdotool search --name '^Wiretach Usage History$' | head -1)
xdotool windowsize "$win" 620 640 windowmove "$win" 20 20; sleep 1
import -window root "$artifacts/trial-usage-days.png"
# Today's row of the days' table, then the Programs tab (where a 620 x 640 window at 20, 20
# shows them in the C locale's font).
xdotool mousemove 75 308 click 1; sleep 0.5
xdotool mousemove 395 263 click 1; sleep 1
import -window root "$artifacts/trial-usage-programs.png"
xdotool windowclose "$win" 2>/dev/null || true

"$program" --usage --programs --json --adapter wt0 >"$artifacts/trial-programs.json"
"$program" --usage --programs --adapter wt0 >"$artifacts/trial-programs.txt"
"$program" --usage --json --adapter wt0 --days 1 >"$artifacts/trial-usage.json"
cat "$artifacts/trial-programs.txt"
/usr/bin/python3 - "$artifacts/trial-programs.json" "$artifacts/trial-usage.json" <<'PY'
import json, sys
p, u = json.load(open(sys.argv[1])), json.load(open(sys.argv[2]))["days"][0]
total = u["download"] + u["upload"]
named = sum(x["download"] + x["upload"] for x in p["programs"])
other = p["other_users"]["download"] + p["other_users"]["upload"]
rest = p["not_attributed"]["download"] + p["not_attributed"]["upload"]
print(f"adapter {total} bytes: named programs {named / total:.1%}, other users {other / total:.1%}, "
      f"not attributed {rest / total:.1%}")
adds = all(sum(x[d] for x in p["programs"]) + p["other_users"][d] + p["not_attributed"][d] == u[d]
           for d in ("download", "upload"))
print("the rows add up to --usage:", "yes" if adds else "NO")
PY
