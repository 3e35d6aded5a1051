#!/usr/bin/env bash
# End-to-end test of the history per program, in network namespaces of its own: the real meter
# runs as an ordinary user (no root) and keeps the history while a local server (behind the veth
# wt0 here, wt1 in the peer) serves two downloads by different programs at different rates, an
# upload, a download killed midway, many short connections, a download by another user and a UDP
# flow. The meter is ended, traffic passes while it is closed, it starts again and sees more.
# Then `--usage --programs --json`: each long flow's program within 2 % of what the server
# counted, the other user's bytes under other_users, the UDP flow and the closed time under
# not_attributed, and the rows adding up to `--usage` for the adapter, to the byte.
#   run-program-history.sh PROGRAM [ARTIFACT_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/desktop-lib.sh"
program=$(readlink -f "$1"); artifacts=${2:-}
if [ "$(id -u)" -ne 0 ]; then echo "SKIP: needs root for network namespaces"; exit 77; fi
for tool in ip curl wget runuser useradd userdel /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: missing tool: $tool"; exit 77; }
done

work=$(mktemp -d); chmod 755 "$work"
ns=$(netns_name hist); peer=$(netns_name histp)
user=wtph$$; other=wtpo$$; made=()
cleanup() {
  set +e
  [ -n "${meter:-}" ] && kill -9 "$meter" 2>/dev/null
  netns_remove "$ns"; netns_remove "$peer"
  for u in "${made[@]}"; do userdel "$u" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
veth_pair "$ns" "$peer" 10.97.0 97
trap cleanup EXIT # after veth_pair's own, which it replaces
# Two accounts made for the run: the meter's user and another one (others may be adding users at
# the same moment: the account files are locked for a while).
add_user() {
  local until_end=$((SECONDS + 120))
  while [ $SECONDS -lt $until_end ]; do
    if useradd -r -M -s /bin/sh "$1" 2>"$work/useradd.log"; then made+=("$1"); return 0; fi
    grep -qi lock "$work/useradd.log" || break
    sleep 0.3
  done
  echo "SKIP: cannot add a user here: $(cat "$work/useradd.log")"; exit 77
}
add_user "$user"; add_user "$other"

home=$work/home; mkdir -p "$home/config/Wiretach2" "$home/data" "$home/run"; chmod 700 "$home/run"
cat >"$home/config/Wiretach2/Wiretach2.ini" <<INI
[Adapter]
InterfaceDescription=wt0
[Settings]
RefTime=1
INI
chown -R "$user" "$home"
as_user() {
  ip netns exec "$ns" runuser -u "$user" -- env HOME="$home" XDG_CONFIG_HOME="$home/config" \
    XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" LANG=C.UTF-8 "$@"
}
db=$home/data/Wiretach2/usage.sqlite

# Programs of their own names: the executable names the row.
mkdir -m 755 "$work/bin"
for name in uploader quitter shorty; do cp /usr/bin/curl "$work/bin/$name"; done
head -c 1200000 /dev/zero >"$work/upload.bin"; chmod 644 "$work/upload.bin"

server=http://10.97.0.2:8080
ip netns exec "$peer" /usr/bin/python3 "$here/../apps/flow-server.py" 10.97.0.2 8080 "$work/server.log" &
wait_for 0 ip netns exec "$ns" curl -s -o /dev/null "$server/ready/0" ||
  { echo "FAIL: the test's server did not start"; exit 1; }

start_meter() {
  as_user env QT_QPA_PLATFORM=offscreen "$program" >>"$work/meter.log" 2>&1 & meter=$!
  # The first write of the history is the start's: the meter counts from then on.
  wait_for 0 test -s "$db" || { echo "FAIL: the meter wrote no history"; cat "$work/meter.log"; exit 1; }
  sleep 2
}
stop_meter() { # as a logout ends it (the history is written); the signal to the program itself
  pkill -TERM -u "$user" -x "$(basename "$program")"
  wait "$meter" || { echo "FAIL: the meter ended with $?"; cat "$work/meter.log"; exit 1; }; meter=
}

status=0
start_meter
: >"$work/server.log"
pids=()
as_user curl -s -o /dev/null "$server/curl/3000000/1000000" & pids+=($!)
as_user wget -q -O /dev/null "$server/wget/1500000/500000" & pids+=($!)
as_user "$work/bin/uploader" -s -o /dev/null -T "$work/upload.bin" "$server/uploader/0/400000" & pids+=($!)
ip netns exec "$ns" runuser -u "$other" -- curl -s -o /dev/null "$server/other/2000000/800000" & pids+=($!)
as_user "$work/bin/quitter" -s -o /dev/null "$server/quitter/20000000/500000" & quitter=$!
# Many short connections, each opened and closed between two reads of the meter.
as_user /bin/sh -c "for i in \$(seq 60); do '$work/bin/shorty' -s -o /dev/null '$server/shorty/20000/0'; done" & pids+=($!)
as_user /usr/bin/python3 -c '
import socket, time
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
for i in range(1500):
    s.sendto(b"u" * 1000, ("10.97.0.2", 9000))
    if i % 100 == 99: time.sleep(0.1)' & pids+=($!)
sleep 2.5
pkill -9 -f "$work/bin/quitter" || true
for p in "${pids[@]}"; do wait "$p" || { echo "FAIL: a flow failed"; status=1; }; done
wait "$quitter" 2>/dev/null || true
sleep 1
stop_meter
# While the meter is closed: nobody's, in the rest.
ip netns exec "$ns" curl -s -o /dev/null "$server/closed/1000000/0"
start_meter
as_user curl -s -o /dev/null "$server/curl/2000000/1000000"
sleep 1
stop_meter

as_user "$program" --usage --programs --json --adapter wt0 >"$work/programs.json" 2>"$work/programs.err" ||
  { echo "FAIL: --usage --programs ended with $?: $(cat "$work/programs.err")"; status=1; }
as_user "$program" --usage --json --adapter wt0 --days 1 >"$work/usage.json"
as_user "$program" --usage --programs --adapter wt0 >"$work/programs.txt" || true
if [ -n "$artifacts" ]; then
  mkdir -p "$artifacts"
  cp "$work/programs.json" "$artifacts/program-history.json"; cp "$work/programs.txt" "$artifacts/program-history.txt"
  cp "$work/server.log" "$artifacts/program-history-server.log"
fi
echo "--- server (tag sent received):"; cat "$work/server.log"
echo "--- wiretach2 --usage --programs:"; cat "$work/programs.txt"

/usr/bin/python3 - "$work/programs.json" "$work/usage.json" "$work/server.log" "$here/../apps" <<'PY' || status=1
import json, sys
sys.path.insert(0, sys.argv[4])
from flowcheck import Checks, server_log
report, usage = json.load(open(sys.argv[1])), json.load(open(sys.argv[2]))
sent, received = server_log(sys.argv[3])
checks = Checks()
check = checks.check
def near(value, truth, what):
    # Two connections (two runs of the meter) in one row: twice the SYN and FIN.
    checks.near(value, truth, what, slack=8)
programs = {p["executable"]: p for p in report["programs"]}
print("rows:", {n: (p["download"], p["upload"]) for n, p in programs.items()})
for name in ("curl", "wget", "uploader"):
    check(name in programs, f"{name} has a row")
    if name in programs:
        near(programs[name]["download"], sent[name], f"{name} download (both runs of the meter)")
        near(programs[name]["upload"], received[name], f"{name} upload")
check(not any(n.startswith("python") for n in programs), "the UDP sender has no row")
q = programs.get("quitter")
check(q is not None and 0.98 * sent["quitter"] - 2 * 65536 <= q["download"] <= sent["quitter"] + 8,
      f"the program killed midway has its bytes until then: {q and q['download']} of {sent.get('quitter')} sent")
other = report["other_users"]
near(other["download"], sent["other"], "the other user's download in other users'")
rest = report["not_attributed"]
check(rest["upload"] >= 1500 * 1042, f"the UDP flow in not attributed: {rest['upload']}")
check(rest["download"] >= sent["closed"], f"the closed time's download in not attributed: {rest['download']} >= {sent['closed']}")
day = usage["days"][0]
for d in ("download", "upload"):
    rows = sum(p[d] for p in report["programs"]) + other[d] + rest[d]
    check(rows == day[d] == report[d], f"{d}: programs, other users and the rest {rows} add up to --usage's {day[d]}")
s = programs.get("shorty")
short = sent.get("shorty", 0)
print(f"short connections: {s['download'] if s else 0} of {short} bytes sent landed on their program")
total = day["download"] + day["upload"]
named = sum(p["download"] + p["upload"] for p in report["programs"])
print(f"named programs: {named / total:.1%} of the adapter's bytes")
sys.exit(1 if checks.failures else 0)
PY
exit $status
