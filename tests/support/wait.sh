# Waits on the system's work, shared by the test scripts (sourced). On a loaded machine (ctest -j
# on many cores, wine starting, a kernel slow to delete links) the work takes many times what it
# takes alone, and a wait that succeeds returns at once: so every such wait is bounded by minutes,
# and one that runs out says what it waited for and for how long.
WT_WAIT_FLOOR=${WT_WAIT_FLOOR:-120}

# wait_for SECONDS COMMAND...: polls COMMAND every 0.2 s until it succeeds, for SECONDS or
# WT_WAIT_FLOOR seconds, whichever is longer; 1 (with a line on stderr) when it never did.
wait_for() {
  local bound=$1; shift
  [ "$bound" -ge "$WT_WAIT_FLOOR" ] || bound=$WT_WAIT_FLOOR
  poll_for "$bound" "$@" && return 0
  echo "timed out after ${bound} s waiting for: $*" >&2
  return 1
}

# poll_for SECONDS COMMAND...: the same for exactly SECONDS and silent, for a step that is tried
# again when it does not take (a click that a window may have missed), and for a wait whose
# running out is an answer of its own.
poll_for() {
  local end=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.2
  done
}
