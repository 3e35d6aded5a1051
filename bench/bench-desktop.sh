# Shared by the cost benchmarks that run the whole program on a desktop of its own (sourced).

# bench_wait SECONDS CMD...: until CMD succeeds, at most SECONDS.
bench_wait() { local t=$1; shift; local end=$((SECONDS + t)); until "$@" >/dev/null 2>&1; do
  [ $SECONDS -ge $end ] && return 1; sleep 0.2; done; }

# cpu_ns PID: the CPU time of all the process's threads so far, from the scheduler's accounting.
cpu_ns() { { cat /proc/"$1"/task/*/schedstat 2>/dev/null || true; } | awk '{s += $1} END {printf "%d\n", s}'; }

# bench_desktop HOME SETTINGS: the program's folders under HOME with its settings file
# (SETTINGS: the lines under [Settings]), then Xvfb, openbox and trayer; sets DISPLAY and the
# XDG variables, and kills every job at exit.
bench_desktop() {
  local home=$1
  trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
  mkdir -p "$home/runtime" "$home/config/Wiretach2"; chmod 700 "$home/runtime"
  printf '[Adapter]\nInterfaceDescription=wt0\n\n[Settings]\n%s' "${2:-}" >"$home/config/Wiretach2/Wiretach2.ini"
  export XDG_RUNTIME_DIR=$home/runtime XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data HOME=$home
  export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
  exec 3<>"$home/display"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >"$home/xvfb.log" 2>&1 &
  bench_wait 10 test -s "$home/display" || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(head -1 "$home/display")
  openbox >"$home/openbox.log" 2>&1 &
  trayer --edge bottom --align right --widthtype request --height 24 --SetDockType true \
    --expand false >"$home/trayer.log" 2>&1 &
  bench_wait 5 xdotool search --class trayer || true
}

# bench_pair NS PEER NET: two network namespaces joined by a veth pair, wt0 (NET.1) in NS and
# wt1 (NET.2) in PEER, both with IPv6 off and their loopback up.
bench_pair() {
  local ns=$1 peer=$2 net=$3 x
  ip netns add "$ns"; ip netns add "$peer"
  for x in "$ns" "$peer"; do
    ip netns exec "$x" sysctl -qw net.ipv6.conf.default.disable_ipv6=1 net.ipv6.conf.all.disable_ipv6=1
    ip -n "$x" link set lo up
  done
  ip -n "$ns" link add wt0 type veth peer name wt1
  ip -n "$ns" link set wt1 netns "$peer"
  ip -n "$ns" addr add "$net.1/24" dev wt0; ip -n "$peer" addr add "$net.2/24" dev wt1
  ip -n "$ns" link set wt0 up; ip -n "$peer" link set wt1 up
}
