#!/usr/bin/env bash
# End-to-end test of the usage history: the real program on a desktop (Xvfb, openbox, trayer)
# inside a network namespace of its own whose adapter wt0 is one end of a veth pair. Known
# traffic crosses the pair; the day's bytes in the history file must equal what the kernel
# counted on wt0. Then: kill -9 after a write (the file passes integrity_check and keeps the
# write), a restart and Exit (the history goes on), a file that is no database (moved aside, a
# new one started), a data folder that cannot be made (the meter runs and exits normally).
#   run-usage-e2e.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
e2e=$here/../e2e
. "$e2e/desktop-lib.sh"

if [ "${1:-}" != "--inside" ]; then
  run_in_namespaces use 10.97.0 02 "$1" "$2" Xvfb openbox trayer xdotool xwininfo dbus-run-session import ip
fi

# ---- inside the namespace and the session ----
inside_start "$@"
export XDG_DATA_HOME=$work/data
mkdir -p "$XDG_CONFIG_HOME/Wiretach2"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 LC_ALL=C.UTF-8
db=$XDG_DATA_HOME/Wiretach2/usage.sqlite
failures=0
step() { echo "== $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
a11y() { /usr/bin/python3 "$e2e/a11y.py" "$@"; }
# Bytes as the Usage window writes them (powers of 1024, two decimals, halves away from zero).
amount() { /usr/bin/python3 - "$1" <<'PY'
import sys
from decimal import Decimal, ROUND_HALF_UP
b = int(sys.argv[1])
if b < 1024:
    print(f"{b:,} Bytes"); sys.exit()
v, unit = Decimal(b) / 1024, "KB"
for u in ("MB", "GB", "TB"):
    if v < 1024: break
    v, unit = v / 1024, u
print(f"{v.quantize(Decimal('0.01'), rounding=ROUND_HALF_UP)} {unit}")
PY
}

start_desktop
cat >"$XDG_CONFIG_HOME/Wiretach2/Wiretach2.ini" <<INI
[Adapter]
InterfaceDescription=wt0
[Settings]
RefTime=1
INI

counter() { cat "/sys/class/net/wt0/statistics/$1_bytes"; }
# The history's row for wt0 today as "download upload" (empty when none), read as SQLite reads it.
sql() { /usr/bin/python3 - "$@" <<'PY'
import sqlite3, sys
con = sqlite3.connect(sys.argv[1])
for row in con.execute(sys.argv[2], sys.argv[3:]):
    print(*row)
con.commit()
PY
}
today_row() { sql "$db" "SELECT download, upload FROM usage_day WHERE adapter = 'wt0' AND day = ?" "$(date +%F)"; }
row_is() { [ "$(today_row 2>/dev/null)" = "$1" ]; }
start_program() { "$program" >>"$work/program.log" 2>&1 & program_pid=$!
  wait_for 10 xdotool search --name '^Wiretach2$' || fail "no window"; sleep 2.5; }
ended() { ! kill -0 "$program_pid" 2>/dev/null || grep -q zombie "/proc/$program_pid/status"; }
# Ends the program as a logout would (SIGTERM: the same path as Exit) and checks its exit code.
stop_program() { kill -TERM "$program_pid"
  if wait_for 10 ended; then wait "$program_pid"; local rc=$?; [ $rc -eq 0 ] || fail "exit code $rc"
  else fail "still running after SIGTERM"; kill -9 "$program_pid"; wait "$program_pid"; fi; }
# traffic IN_DATAGRAMS OUT_DATAGRAMS: 1000-byte payloads both ways within two seconds, then the
# kernel's byte counts of that traffic in $got_rx $got_tx.
traffic() { local rx0 tx0 sender; rx0=$(counter rx); tx0=$(counter tx)
  ip netns exec "$WT_PEER_NS" /usr/bin/python3 "$e2e/send.py" 10.97.0.1 9000 1000 "$1" 1 >/dev/null &
  sender=$!
  /usr/bin/python3 "$e2e/send.py" 10.97.0.2 9000 1000 "$2" 1 >/dev/null; wait "$sender"
  sleep 2.5; got_rx=$(( $(counter rx) - rx0 )); got_tx=$(( $(counter tx) - tx0 )); }

# ---------------------------------------------------------------------------------------------
step "a day's bytes against the kernel's counters"
start_program
traffic 3000 1000
want="$got_rx $got_tx"
[ "$got_rx" -eq $((3000 * 1042)) ] && ok "the kernel counted $got_rx bytes in, $got_tx out" ||
  fail "the kernel counted $got_rx bytes in, expected $((3000 * 1042))"
# The first write comes within a minute of the start.
if wait_for 75 row_is "$want"; then
  ok "the history holds today's $want bytes"
else
  fail "the history holds '$(today_row)', the kernel counted '$want'"
fi

step "kill -9 after a write"
kill -9 "$program_pid"; wait "$program_pid" 2>/dev/null
[ "$(sql "$db" 'PRAGMA integrity_check')" = ok ] && ok "integrity_check: ok" || fail "integrity_check: $(sql "$db" 'PRAGMA integrity_check')"
[ "$(sql "$db" 'PRAGMA journal_mode')" = wal ] && ok "WAL journal" || fail "journal mode $(sql "$db" 'PRAGMA journal_mode')"
[ "$(sql "$db" 'PRAGMA user_version')" = 4 ] && ok "schema version 4" || fail "schema version $(sql "$db" 'PRAGMA user_version')"
[ "$(today_row)" = "$want" ] && ok "the write survived" || fail "after kill -9: '$(today_row)', expected '$want'"

step "a restart goes on with the history; SIGTERM writes it"
start_program
traffic 500 200
read -r d u <<<"$want"; want="$((d + got_rx)) $((u + got_tx))"
# The Usage window from the tray menu (Usage History... is the seventh command).
panel=$(xdotool search --classname '^panel$' | head -1)
icon=$(xwininfo -tree -id "$panel" | grep '"wiretach2" "Wiretach2"' | head -1 | awk '{print $1}')
if [ -n "$icon" ]; then
  eval "$(xwininfo -id "$icon" | awk '/Absolute upper-left X/{print "ix="$4} /Absolute upper-left Y/{print "iy="$4}')"
  xdotool mousemove $((ix + 10)) $((iy + 10)) click 3; sleep 1
  for _ in 1 2 3 4 5 6 7; do xdotool key Down; done; xdotool key Return
  wait_for 10 xdotool search --name '^Wiretach Usage History$' && ok "the tray menu opens the Usage window" ||
    fail "no Usage window"
  sleep 1; import -window root "$artifacts/usage-window.png"
  # Today's row as the window shows it, read over AT-SPI: stored and not yet written bytes.
  read -r d u <<<"$want"
  row=$(a11y dump | awk -F' [|] ' '$1 == "table cell" {print $2}' | head -4 | paste -sd '|')
  expected="$(LC_ALL=C.UTF-8 date +'%-d %b %Y' 2>/dev/null)|$(amount "$d")|$(amount "$u")|$(amount $((d + u)))"
  [ "${row#*|}" = "${expected#*|}" ] && ok "the Usage window shows today's traffic: $row" ||
    fail "the Usage window shows '$row', the kernel counted '$expected'"
else
  fail "no tray icon"
fi
stop_program
[ "$(today_row)" = "$want" ] && ok "after a restart and SIGTERM: $want" || fail "after SIGTERM: '$(today_row)', expected '$want'"

step "while the meter is closed: every adapter, counted at the next start"
# Counted on every adapter, the one the window shows or not: wt0 and a veth pair made while the
# meter is closed (wt2 sends raw frames to wt3). The kernel's counters are the truth.
row_of() { sql "$db" "SELECT download, upload FROM usage_day WHERE adapter = ? AND day = ?" "$1" "$(date +%F)"; }
read -r d0 u0 <<<"$(row_of wt0)"
rx0=$(counter rx); tx0=$(counter tx)
ip link add wt2 type veth peer name wt3
ip link set wt2 up; ip link set wt3 up
sysctl -qw net.ipv6.conf.wt2.disable_ipv6=1 net.ipv6.conf.wt3.disable_ipv6=1
/usr/bin/python3 - <<'PY'
import socket
s = socket.socket(socket.AF_PACKET, socket.SOCK_RAW)
s.bind(("wt2", 0))
frame = bytes.fromhex("020000000003" "020000000002" "88b5") + bytes(986)  # 1000 bytes, local experimental type
for _ in range(700):
    s.send(frame)
PY
traffic 400 300
sleep 1
rx1=$(counter rx); tx1=$(counter tx)
wt2_tx=$(cat /sys/class/net/wt2/statistics/tx_bytes); wt2_rx=$(cat /sys/class/net/wt2/statistics/rx_bytes)
wt3_tx=$(cat /sys/class/net/wt3/statistics/tx_bytes); wt3_rx=$(cat /sys/class/net/wt3/statistics/rx_bytes)
[ "$wt2_tx" -ge 700000 ] && ok "the kernel counted $wt2_tx bytes out of wt2" || fail "wt2 sent only $wt2_tx bytes"
start_program
# The start counts what passed since the last read and writes it at once.
[ "$(row_of wt0)" = "$((d0 + rx1 - rx0)) $((u0 + tx1 - tx0))" ] &&
  ok "wt0: $((rx1 - rx0)) in, $((tx1 - tx0)) out while closed, to the byte" ||
  fail "wt0 holds '$(row_of wt0)', expected '$((d0 + rx1 - rx0)) $((u0 + tx1 - tx0))'"
[ "$(row_of wt2)" = "$wt2_rx $wt2_tx" ] && ok "wt2, new while closed: its whole counters" ||
  fail "wt2 holds '$(row_of wt2)', the kernel counted '$wt2_rx $wt2_tx'"
[ "$(row_of wt3)" = "$wt3_rx $wt3_tx" ] && ok "wt3, new while closed: its whole counters" ||
  fail "wt3 holds '$(row_of wt3)', the kernel counted '$wt3_rx $wt3_tx'"
gaps=$(sql "$db" "SELECT adapter, download, upload FROM usage_gap WHERE day = ? ORDER BY adapter" "$(date +%F)" | paste -sd ',')
[ "$gaps" = "wt0 $((rx1 - rx0)) $((tx1 - tx0)),wt2 $wt2_rx $wt2_tx,wt3 $wt3_rx $wt3_tx" ] &&
  ok "kept apart as counted after a gap: $gaps" || fail "gap records '$gaps'"
# The same numbers from the command line, while the meter runs, without a display.
json=$(env -u DISPLAY "$program" --usage --json --adapter wt2 --days 1)
[ "$(/usr/bin/python3 -c 'import json,sys; d=json.load(sys.stdin)["days"][0]; print(d["download"], d["upload"])' <<<"$json")" = "$wt2_rx $wt2_tx" ] &&
  ok "--usage --json prints wt2's bytes" || fail "--usage --json printed: $json"
# The Usage window says so under its tables.
open_usage_window() {
  panel=$(xdotool search --classname '^panel$' | head -1)
  icon=$(xwininfo -tree -id "$panel" | grep '"wiretach2" "Wiretach2"' | head -1 | awk '{print $1}')
  [ -n "$icon" ] || return 1
  eval "$(xwininfo -id "$icon" | awk '/Absolute upper-left X/{print "ix="$4} /Absolute upper-left Y/{print "iy="$4}')"
  xdotool mousemove $((ix + 10)) $((iy + 10)) click 3; sleep 1
  for _ in 1 2 3 4 5 6 7; do xdotool key Down; done; xdotool key Return
  wait_for 10 xdotool search --name '^Wiretach Usage History$'
}
if open_usage_window; then
  sleep 1; import -window root "$artifacts/usage-gap.png"
  a11y dump | grep -q "counted after a gap from" && ok "the Usage window notes the gap" ||
    fail "no gap note in the Usage window"
else
  fail "no Usage window"
fi
stop_program

step "read at a glance: the hours tab, the forecast, the chart's dates"
# The days of this month before today, read by an earlier meter: a forecast needs a day.
dom=$((10#$(date +%d)))
for ((d = 1; d < dom; d++)); do
  day=$(date +%Y-%m-)$(printf %02d "$d")
  sql "$db" "INSERT INTO usage_day VALUES ('wt0', ?, 1000000, 100000) ON CONFLICT DO NOTHING" "$day"
  sql "$db" "INSERT OR IGNORE INTO measured_day VALUES (?)" "$day"
done
hour_start() { /usr/bin/python3 -c 'import time; t = time.time(); print(int((t - (t + time.localtime(t).tm_gmtoff) % 3600) * 1000))'; }
start_program
traffic 200 100
stop_program
hour=$(hour_start)
hour_row=$(sql "$db" "SELECT download, upload FROM usage_hour WHERE adapter = 'wt0' AND hour = ?" "$hour")
[ -n "$hour_row" ] && ok "this hour's bytes in the history: $hour_row" || fail "no row for this hour ($hour)"
start_program
if open_usage_window; then
  sleep 1
  today_label=$(date +'%-d %b')
  desc=$(a11y describe "Usage of the last 31 days")
  case "$desc" in "Labels: $today_label, "*"Marked: $today_label."*) ok "the chart's dates: ${desc:0:60}...";;
    *) fail "the chart's description: '$desc'";; esac
  if [ "$dom" -gt 1 ]; then
    a11y dump | grep -q "table cell | At this pace (days measured: $dom) |" &&
      ok "the forecast under this month's row, from $dom days" ||
      fail "no forecast row from $dom days: $(a11y dump | grep -i 'pace' | head -2)"
    days=$(env -u DISPLAY "$program" --usage --json --adapter wt0 --days 1 |
      /usr/bin/python3 -c 'import json,sys; print(json.load(sys.stdin)["forecast"]["days_measured"])')
    [ "$days" = "$dom" ] && ok "--usage --json: the forecast from $dom days" || fail "--usage --json forecast: $days days"
  else
    a11y dump | grep -q "table cell | At this pace: known after a day |" &&
      ok "the first of the month: no forecast yet" || fail "no forecast row"
  fi
  a11y press "Last 24 hours" >/dev/null
  if wait_for 5 a11y describe "Usage of the last 24 hours"; then
    sleep 0.5; import -window root "$artifacts/usage-hours.png"
    desc=$(a11y describe "Usage of the last 24 hours")
    case "$desc" in "Labels: $(date +%H):00, "*"Marked: $(date +%H):00."*) ok "the hours' chart: ${desc:0:60}...";;
      *) fail "the hours' chart description: '$desc'";; esac
    read -r d u <<<"$hour_row"
    row=$(a11y dump | awk -F' [|] ' -v h="$(date +'%-d %b %H'):00" '$1 == "table cell" && $2 == h {n = 4} n > 0 {print $2; n--}' | paste -sd '|')
    if [ "$hour" != "$(hour_start)" ]; then
      echo "note: the hour changed while the test ran; its row is not compared"
    elif [ "$row" = "$(date +'%-d %b %H'):00|$(amount "$d")|$(amount "$u")|$(amount $((d + u)))" ]; then
      ok "the hours tab shows this hour: $row"
    else
      fail "the hours tab shows '$row', the history holds '$hour_row'"
    fi
    a11y press "Last 12 months" >/dev/null; sleep 1
    import -window root "$artifacts/usage-months.png"
  else
    fail "the hours tab did not open"
  fi
else
  fail "no Usage window"
fi
stop_program

step "a file that is no database"
head -c 20000 /dev/urandom >"$db"; rm -f "$db-wal" "$db-shm"
start_program
traffic 100 0
stop_program
aside="$db.corrupt-$(date +%F)"
[ -f "$aside" ] && ok "moved aside to $(basename "$aside")" || fail "no $(basename "$aside"): $(ls "$(dirname "$db")")"
[ "$(sql "$db" 'PRAGMA integrity_check')" = ok ] && [ "$(today_row)" = "$got_rx $got_tx" ] &&
  ok "a new history holds the new traffic" || fail "new history: '$(today_row)', expected '$got_rx $got_tx'"

step "a data folder that cannot be made"
XDG_DATA_HOME=$db/below-a-file start_program
traffic 100 0
kill -0 "$program_pid" && ok "the meter runs on" || fail "the program ended"
stop_program

echo "== $failures failure(s)"
[ "$failures" -eq 0 ]
