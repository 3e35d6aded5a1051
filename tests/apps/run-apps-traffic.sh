#!/usr/bin/env bash
# Traffic test of `wiretach2 --top --json` in network namespaces of its own: a local HTTP server
# behind a veth (wt0 here, wt1 in the peer), two downloads by different programs at different
# rates, one upload, a download killed midway, a download run as another user and a UDP flow,
# all within the measured seconds. Each program's row must match the bytes its sockets moved
# (the server's count of each connection, which the client's kernel counters equal) within
# 2 %, the other user's download must land in "Other users' programs", the UDP flow in "Not
# attributed", and the rows must add up to the adapter's growth.
#   run-apps-traffic.sh PROGRAM [ARTIFACT_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/wait.sh"
. "$here/../netns-lib.sh"
program=$(readlink -f "$1"); artifacts=${2:-}
if [ "$(id -u)" -ne 0 ]; then echo "SKIP: needs root for network namespaces"; exit 77; fi
for tool in ip curl wget runuser useradd userdel /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: missing tool: $tool"; exit 77; }
done

work=$(mktemp -d); chmod 755 "$work"
ns=$(netns_name apps); peer=$(netns_name appsp); user=wtapps$$; made_user=
cleanup() {
  set +e
  netns_remove "$ns"; netns_remove "$peer"
  [ -n "$made_user" ] && userdel "$user" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

netns_sweep
if ! ip netns add "$ns" 2>/dev/null; then echo "SKIP: network namespaces cannot be made here"; exit 77; fi
ip netns add "$peer"
ip -n "$ns" link set lo up
ip -n "$ns" link add wt0 address 02:00:00:00:96:01 type veth peer name wt1 address 02:00:00:00:96:02
ip netns exec "$ns" sysctl -qw net.ipv6.conf.wt0.disable_ipv6=1
ip -n "$ns" link set wt1 netns "$peer"
ip netns exec "$peer" sysctl -qw net.ipv6.conf.wt1.disable_ipv6=1
ip -n "$ns" addr add 10.96.0.1/24 dev wt0
ip -n "$peer" addr add 10.96.0.2/24 dev wt1
ip -n "$ns" link set wt0 up; ip -n "$peer" link set wt1 up; ip -n "$peer" link set lo up
ip -n "$ns" neigh replace 10.96.0.2 lladdr 02:00:00:00:96:02 dev wt0 nud permanent
ip -n "$peer" neigh replace 10.96.0.1 lladdr 02:00:00:00:96:01 dev wt1 nud permanent

# Another user for one download: a system account made for the run (others may be adding users
# at the same moment: the account files are locked for a while).
until_end=$((SECONDS + 120))
while [ $SECONDS -lt $until_end ]; do
  if useradd -r -M -s /bin/sh "$user" 2>"$work/useradd.log"; then made_user=1; break; fi
  grep -qi lock "$work/useradd.log" || break
  sleep 0.3
done
[ -n "$made_user" ] || { echo "SKIP: cannot add a user here: $(cat "$work/useradd.log")"; exit 77; }

# Programs of their own names: the executable names the row.
mkdir -m 755 "$work/bin"
cp /usr/bin/curl "$work/bin/uploader"; cp /usr/bin/curl "$work/bin/quitter"
head -c 1200000 /dev/zero >"$work/upload.bin"; chmod 644 "$work/upload.bin"

inside() { ip netns exec "$ns" "$@"; }
server=http://10.96.0.2:8080
ip netns exec "$peer" /usr/bin/python3 "$here/flow-server.py" 10.96.0.2 8080 "$work/server.log" &
# A UDP sink, so that the peer answers no datagram with an ICMP error.
ip netns exec "$peer" /usr/bin/python3 -c '
import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("10.96.0.2", 9000))
while True: s.recv(65536)' &
wait_for 0 inside curl -s -o /dev/null "$server/ready/0" || { echo "FAIL: the test's server did not start"; exit 1; }
: >"$work/server.log"

# The flows take about 4 s paced; on a loaded machine their programs take seconds to start, and
# every flow must end within the measured seconds (checked below).
seconds=15
inside "$program" --top --seconds "$seconds" --adapter wt0 --json >"$work/top.json" 2>"$work/top.err" &
top=$!
# Its first read of the sockets is the baseline: the flows start after it.
sleep 3
pids=()
# The server paces each flow: /TAG/BYTES/RATE.
inside curl -s -o /dev/null "$server/curl/3000000/1000000" & pids+=($!)
inside wget -q -O /dev/null "$server/wget/1500000/500000" & pids+=($!)
inside "$work/bin/uploader" -s -o /dev/null -T "$work/upload.bin" "$server/uploader/0/400000" &
pids+=($!)
inside runuser -u "$user" -- curl -s -o /dev/null "$server/other/2000000/800000" & pids+=($!)
# Started without the function, so that $! is the program itself (ip netns exec execs it).
ip netns exec "$ns" "$work/bin/quitter" -s -o /dev/null "$server/quitter/20000000/500000" &
quitter=$!
# 1500 datagrams of 1000 bytes in about 1.5 s.
inside /usr/bin/python3 -c '
import socket, time
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
for i in range(1500):
    s.sendto(b"u" * 1000, ("10.96.0.2", 9000))
    if i % 100 == 99: time.sleep(0.1)' & pids+=($!)
sleep 2.5
kill -9 "$quitter"
status=0
for p in "${pids[@]}"; do wait "$p" || { echo "FAIL: a flow failed"; status=1; }; done
wait "$quitter" 2>/dev/null || true
kill -0 "$top" 2>/dev/null || { echo "FAIL: the flows outlasted --top's $seconds s"; status=1; }
wait "$top" || { echo "FAIL: --top ended with $?: $(cat "$work/top.err")"; status=1; }
sleep 0.5
if [ -n "$artifacts" ]; then
  mkdir -p "$artifacts"; cp "$work/top.json" "$artifacts/apps-top.json"
  cp "$work/server.log" "$artifacts/apps-server.log"
fi
echo "--- server (tag sent received):"; cat "$work/server.log"
echo "--- wiretach2 --top --json:"; cat "$work/top.json"

/usr/bin/python3 - "$work/top.json" "$work/server.log" "$here" <<'PY' || status=1
import json, sys
sys.path.insert(0, sys.argv[3])
from flowcheck import Checks, server_log
top = json.load(open(sys.argv[1]))
sent, received = server_log(sys.argv[2])
checks = Checks()
check, near = checks.check, checks.near
programs = {p["name"]: p for p in top["programs"]}
print("rows:", {n: (p["download"], p["upload"]) for n, p in programs.items()})
for name in ("curl", "wget", "uploader"):
    check(name in programs, f"{name} has a row")
    if name in programs:
        near(programs[name]["download"], sent[name], f"{name} download")
        near(programs[name]["upload"], received[name], f"{name} upload")
check(not any(n.startswith("python") for n in programs), "the UDP sender has no row")
q = programs.get("quitter")
# Killed midway: its socket's last counters come with the kernel's report of its end: all that
# arrived of what the server had written (the server's small buffer was still on its way).
check(q is not None and 0.98 * sent["quitter"] - 2 * 65536 <= q["download"] <= sent["quitter"] + 4,
      f"the program killed midway has its bytes until then: {q and q['download']} of {sent.get('quitter')} sent")
other = top["other_users"]
near(other["download"], sent["other"], "the other user's download in other users'")
near(other["upload"], received["other"], "the other user's upload in other users'")
check("curl" in programs and programs["curl"]["download"] < sent["curl"] * 1.02,
      "the other user's curl is not in the user's curl row")
adapter, rest = top["adapter"], top["not_attributed"]
udp_wire = 1500 * (1000 + 42)
check(rest["upload"] >= udp_wire, f"the UDP flow in not attributed: {rest['upload']} >= {udp_wire}")
for d in ("download", "upload"):
    rows = sum(p[d] for p in top["programs"]) + other[d]
    check(rows + rest[d] == adapter[d],
          f"{d}: rows {rows} and not attributed {rest[d]} add up to the adapter's {adapter[d]}")
# What is left of the download is the packets' headers (about 66 bytes in 1514 on a veth that
# counts every packet; fewer where it counts one header per offloaded block).
check(rest["download"] <= 0.06 * adapter["download"],
      f"not attributed download {rest['download']}: no more than headers of {adapter['download']}")
named = sum(p["download"] + p["upload"] for p in top["programs"])
share = named / (adapter["download"] + adapter["upload"])
print(f"named programs: {share:.1%} of the adapter's bytes; other users' "
      f"{(other['download'] + other['upload']) / (adapter['download'] + adapter['upload']):.1%}")
sys.exit(1 if checks.failures else 0)
PY
exit $status
