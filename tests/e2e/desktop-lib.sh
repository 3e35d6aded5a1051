# Shared by the end-to-end scripts (sourced): a veth pair between two test namespaces, running
# the script again inside them, and a headless desktop with a tray host and its icon.
. "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../support/wait.sh"
. "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../netns-lib.sh"

# veth_pair NS PEER NET MAC: the namespaces NS and PEER (named by netns_name), deleted when the
# script exits; first, those left by runs that are gone are removed (the test is skipped where
# namespaces cannot be made); wt0 in NS (NET.1) and wt1 in PEER (NET.2), IPv6 off and static
# neighbours (nothing but the test's own datagrams crosses), a UDP sink on port 9000 on both
# sides so that no datagram is answered. MAC: the fifth byte of both addresses, two hex digits.
veth_pair() {
  local ns=$1 peer=$2 net=$3 mac=$4 sink
  sink=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/sink.py
  # Global: the trap runs after this function has returned.
  cleanup_ns=$ns cleanup_peer=$peer
  trap 'netns_remove "$cleanup_ns"; netns_remove "$cleanup_peer"; true' EXIT
  netns_sweep
  if ! ip netns add "$ns" 2>/dev/null; then echo "SKIP: network namespaces cannot be made here"; exit 77; fi
  ip netns add "$peer"
  ip -n "$ns" link set lo up
  ip -n "$ns" link add wt0 address "02:00:00:00:$mac:01" type veth peer name wt1 address "02:00:00:00:$mac:02"
  ip netns exec "$ns" sysctl -qw net.ipv6.conf.wt0.disable_ipv6=1
  ip -n "$ns" link set wt1 netns "$peer"
  ip netns exec "$peer" sysctl -qw net.ipv6.conf.wt1.disable_ipv6=1
  ip -n "$ns" addr add "$net.1/24" dev wt0
  ip -n "$peer" addr add "$net.2/24" dev wt1
  ip -n "$ns" link set wt0 up; ip -n "$peer" link set wt1 up
  ip -n "$ns" neigh replace "$net.2" lladdr "02:00:00:00:$mac:02" dev wt0 nud permanent
  ip -n "$peer" neigh replace "$net.1" lladdr "02:00:00:00:$mac:01" dev wt1 nud permanent
  ip netns exec "$ns" /usr/bin/python3 "$sink" 9000 & disown
  ip netns exec "$peer" /usr/bin/python3 "$sink" 9000 & disown
}

# rerun_inside NS PEER PROGRAM ARTIFACTS: runs this script again as "--inside PROGRAM ARTIFACTS"
# in NS and a D-Bus session of its own (WT_PEER_NS names PEER), without the session daemons'
# chatter, and exits with its status.
rerun_inside() {
  WT_PEER_NS=$2 ip netns exec "$1" dbus-run-session -- "$0" --inside "$3" "$(readlink -f "$4")" 2>&1 |
    grep --line-buffered -vE 'dbus-daemon|SpiRegistry' || exit "${PIPESTATUS[0]}"
  exit "${PIPESTATUS[0]}"
}

# run_in_namespaces NAME NET MAC PROGRAM ARTIFACTS [TOOL...]: the part outside, as root and with
# each tool at hand (else the test is skipped, or fails naming the tool): the artifact folder,
# the namespaces NAME and NAMEp joined by a veth pair (veth_pair NET MAC), and this script run
# again inside them (rerun_inside); exits with its status.
run_in_namespaces() {
  local name=$1 net=$2 mac=$3 program artifacts=$5 tool
  program=$(readlink -f "$4"); shift 5
  if [ "$(id -u)" -ne 0 ]; then echo "SKIP: needs root for network namespaces"; exit 77; fi
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
  done
  mkdir -p "$artifacts"
  veth_pair "$(netns_name "$name")" "$(netns_name "${name}p")" "$net" "$mac"
  rerun_inside "$(netns_name "$name")" "$(netns_name "${name}p")" "$program" "$artifacts"
}

# inside_start "$@": the start of the part inside: program and artifacts from the arguments, and
# a private work folder (removed at exit, with every job) holding the XDG folders and HOME.
inside_start() {
  set +e +o pipefail
  program=$2; artifacts=$3
  work=$(mktemp -d); trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
  export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config HOME=$work/home
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$HOME"; chmod 700 "$XDG_RUNTIME_DIR"
}

# start_desktop: Xvfb on a free display (WT_SCREEN pixels, 1024x768 unless set), openbox and the
# tray host trayer, logs in $work; sets DISPLAY and trayer_pid. Needs the XDG folders of the
# test's desktop.
start_desktop() {
  start_display
  openbox >"$work/openbox.log" 2>&1 &
  start_tray_host
}

# start_display: the X server of start_desktop alone; sets DISPLAY.
start_display() {
  exec 3<> "$work/display"
  Xvfb -displayfd 3 -screen 0 "${WT_SCREEN:-1024x768}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  # A loaded machine can take long to start a server: a generous wait.
  wait_for 120 test -s "$work/display" || { echo "Xvfb did not start in 120 s: $(cat "$work/xvfb.log")"; exit 1; }
  export DISPLAY=:$(head -1 "$work/display")
  # Services that D-Bus starts (the accessibility bus above all) get this desktop's own folders;
  # with the bus's environment they would share ~/.cache/at-spi with every other desktop of the
  # same user, and one ending would take the bus away from the others.
  dbus-update-activation-environment DISPLAY="$DISPLAY" HOME="$HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
    XDG_CONFIG_HOME="$XDG_CONFIG_HOME" >/dev/null 2>&1
}

# start_tray_host: the tray host trayer at the bottom right (WT_TRAY_HEIGHT pixels high, 24
# unless set); sets trayer_pid. It now and then
# fails to come up on a fresh server, and then comes up when started again: tries of 5 s each,
# for up to 120 s in all.
start_tray_host() {
  local end=$((SECONDS + 120))
  while :; do
    trayer --edge bottom --align right --widthtype request --height "${WT_TRAY_HEIGHT:-24}" \
      --SetDockType true --expand false >>"$work/trayer.log" 2>&1 &
    poll_for 5 xdotool search --class trayer && { trayer_pid=$!; break; }
    kill $! 2>/dev/null
    [ $SECONDS -ge $end ] && { echo "the tray host did not start in 120 s:"; cat "$work/trayer.log"; exit 1; }
  done
}

# tray_icon: the program's small window inside the tray host, as "X Y WIDTH HEIGHT"; tray_class
# (an extended regular expression) tells its X class where it is not the program's own.
tray_icon() { local panel; panel=$(xdotool search --classname '^panel$' | head -1)
  [ -n "$panel" ] && xwininfo -tree -id "$panel" | grep -E "${tray_class:-\"wiretach2\" \"Wiretach2\"}" | head -1 |
  awk '{print $1}' | xargs -r -I{} xwininfo -id {} |
  awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{if (w) print x, y, w, h}'; }
# click_tray BUTTON: clicks the middle of the tray icon.
click_tray() { local x y w h; read -r x y w h <<<"$(tray_icon)"; xdotool mousemove $((x + w / 2)) $((y + h / 2)) click "$1"; }
