#!/usr/bin/env bash
# End-to-end test of the rates in the tray icon: the real program with "Tray icon shows: Rates"
# on a desktop (Xvfb, openbox, the tray host trayer) in a network namespace of its own whose
# adapter wt0 carries paced traffic; in English at 100 % and in German at 200 %. The icon's
# pixels must hold the download figures in its colours in the upper half and the upload
# figures in the lower half, and change when the traffic's rate changes. Screenshots of the
# tray at each rate go with the artifacts.
#   run-tray-rates.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/desktop-lib.sh"

if [ "${1:-}" != "--inside" ]; then
  run_in_namespaces trayr 10.91.0 91 "$1" "$2" Xvfb openbox trayer xdotool xwininfo dbus-run-session import ip
fi

# ---- inside the namespace and the session ----
inside_start "$@"
export QT_QPA_PLATFORM=xcb
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
start_desktop
mkdir -p "$XDG_CONFIG_HOME/Wiretach2"
send=$here/send.py
# The icon's own window in the tray host, as a PPM picture.
icon_shot() { local id
  id=$(xwininfo -tree -id "$(xdotool search --classname '^panel$' | head -1)" |
    grep -E '"wiretach2" "Wiretach2"' | head -1 | awk '{print $1}')
  [ -n "$id" ] && import -depth 8 -window "$id" "$1"; }

# At 200 % the panel is twice as high too, and asks for a picture twice as large.
for run in "C.UTF-8 1 24 en-100" "de_DE.UTF-8 2 48 de-200"; do
  read -r lang scale height name <<<"$run"
  kill "$trayer_pid" 2>/dev/null; wait "$trayer_pid" 2>/dev/null
  WT_TRAY_HEIGHT=$height start_tray_host
  printf '[Adapter]\nInterfaceDescription=wt0\n\n[Settings]\nRefTime=1\nTrayRates=1\nStartMin=True\n' \
    >"$XDG_CONFIG_HOME/Wiretach2/Wiretach2.ini"
  LANG=$lang LC_ALL=$lang QT_SCALE_FACTOR=$scale "$program" >"$work/program-$name.log" 2>&1 &
  pid=$!
  has_icon() { [ -n "$(tray_icon)" ]; }
  wait_for 120 has_icon || { fail "$name: no tray icon"; kill "$pid"; continue; }
  # 2 MiB/s down and 256 KiB/s up, then a tenth of that: "2.0M" over "256K", then "200K" over
  # "25K" or so as the icon writes them.
  /usr/bin/python3 "$send" 10.91.0.2 9000 1000 252 6 >/dev/null 2>&1 & up=$!
  ip netns exec "$WT_PEER_NS" /usr/bin/python3 "$send" 10.91.0.1 9000 1000 2013 6 >/dev/null 2>&1
  icon_shot "$work/fast.ppm"; import -window root "$artifacts/tray-rates-$name-fast.png"
  wait "$up"
  /usr/bin/python3 "$send" 10.91.0.2 9000 1000 25 6 >/dev/null 2>&1 & up=$!
  ip netns exec "$WT_PEER_NS" /usr/bin/python3 "$send" 10.91.0.1 9000 1000 200 6 >/dev/null 2>&1
  icon_shot "$work/slow.ppm"; import -window root "$artifacts/tray-rates-$name-slow.png"
  wait "$up"
  for shot in fast slow; do
    [ -s "$work/$shot.ppm" ] || { fail "$name: no picture of the icon"; continue; }
    cp "$work/$shot.ppm" "$artifacts/tray-rates-$name-$shot-icon.ppm"
    read -r di db ui ub <<<"$(/usr/bin/python3 "$here/icon-figures.py" "$work/$shot.ppm")"
    if [ "$di" -ge 4 ] && [ "$db" -ge 4 ] && [ "$ui" -ge 4 ] && [ "$ub" -ge 4 ]; then
      ok "$name $shot: the download figures on their strip above ($di ink, $db back), the upload's below ($ui, $ub)"
    else
      fail "$name $shot: figures not drawn as rates (download $di ink $db back, upload $ui ink $ub back)"
    fi
  done
  changed=$(/usr/bin/python3 "$here/icon-figures.py" "$work/fast.ppm" "$work/slow.ppm" 2>/dev/null || echo 0)
  [ "${changed:-0}" -gt 0 ] && ok "$name: the icon changed with the rate ($changed pixels)" ||
    fail "$name: the icon did not change with the rate"
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
kill "$trayer_pid" 2>/dev/null
[ $failures -eq 0 ] && echo "all checks passed" || echo "$failures checks failed"
[ $failures -eq 0 ]
