# Shared by the scripts that make network namespaces (sourced). Every test namespace is named
# wt-WORD-PID, PID being the process of the run that made it, so that one run never meets
# another's, and so that what a run ended by SIGKILL (whose traps never ran) left behind can be
# told from what a running test still uses.

# netns_name WORD: the name of this run's namespace WORD.
netns_name() { echo "wt-$1-$$"; }

# netns_remove NAME: kills whatever still runs in the namespace NAME, then deletes it.
netns_remove() {
  ip netns pids "$1" 2>/dev/null | xargs -r kill -9 2>/dev/null
  ip netns del "$1" 2>/dev/null
  return 0
}

# netns_owner_runs PID: the process runs (a zombie, killed but not yet reaped, runs no more).
netns_owner_runs() { kill -0 "$1" 2>/dev/null && ! grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }

# netns_sweep: removes the namespaces of earlier runs whose process is gone (and any that bear
# this process's own id, which can only be left by an earlier run whose id came round again,
# since this run has made none yet), with the processes left in them. Namespaces of runs still
# going are kept.
netns_sweep() {
  local name pid
  for name in $(ip netns list 2>/dev/null | awk '{print $1}'); do
    [[ $name =~ ^wt-[a-z]+-([0-9]+)$ ]] || continue
    pid=${BASH_REMATCH[1]}
    [ "$pid" != "$$" ] && netns_owner_runs "$pid" && continue
    echo "removing $name, left by run $pid that is gone"
    netns_remove "$name"
  done
}
