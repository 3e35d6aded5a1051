# The browser-like mix of flows of the trials (sourced): mix_flows SERVER_URL SERVER_ADDRESS
# BIN OTHER_USER SYNC_FILE starts them in the background, about 12 s of them: a "browser"
# (BIN/firefox-esr) fetching a page and its assets over six parallel connections, then a video
# stream on one long connection, and a second tab; a package update (BIN/unattended-upgr); a
# sync client's upload of SYNC_FILE (BIN/nextcloud); another user's download; a QUIC-like UDP
# stream and name lookups to SERVER_ADDRESS port 9000.
mix_flows() {
  local server=$1 address=$2 bin=$3 other=$4 sync=$5
  ( "$bin/firefox-esr" -s -o /dev/null "$server/page/90000/300000"
    local urls=() i
    for i in $(seq 1 24); do urls+=("$server/asset/$(( (i * 37 % 9 + 1) * 20000 ))/150000"); done
    # Its parallel mode draws a progress meter even when silent.
    "$bin/firefox-esr" -s --parallel --parallel-max 6 $(printf -- '-o /dev/null %s ' "${urls[@]}") 2>/dev/null
    "$bin/firefox-esr" -s -o /dev/null "$server/video/2400000/300000" ) &
  ( sleep 3; "$bin/firefox-esr" -s -o /dev/null "$server/tab2/600000/200000" ) &
  "$bin/unattended-upgr" -s -o /dev/null "$server/packages/1200000/150000" &
  ( sleep 1; "$bin/nextcloud" -s -o /dev/null -T "$sync" "$server/sync/0/250000" ) &
  runuser -u "$other" -- curl -s -o /dev/null "$server/service/800000/100000" &
  /usr/bin/python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
for i in range(800):
    s.sendto(b"q" * 1200, (sys.argv[1], 9000))
    if i % 10 == 9: time.sleep(0.1)
    if i % 100 == 0: s.sendto(b"d" * 60, (sys.argv[1], 9000))' "$address" &
}
