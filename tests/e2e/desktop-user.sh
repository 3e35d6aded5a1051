# Shared by the end-to-end scripts whose desktop refuses to run as root (sourced): runs the
# script again, with --inside, as a user made for this run in a D-Bus session of its own.
#   as_desktop_user NAME SCRIPT PROGRAM ARTIFACT_DIR [FILE...]
# NAME names the work folder and the user; the FILEs go beside the script, the program too (with
# its translations folder), and tests/support/wait.sh to ../support. The script gets: --inside
# PROGRAM ARTIFACTS, with HOME and XDG_RUNTIME_DIR of its own, and this file beside it for
# inside_desktop. Prints its output and exits with its code, the user removed.
as_desktop_user() {
  local name=$1 script=$2 program artifacts made until_end rc
  program=$(readlink -f "$3"); mkdir -p "$4"; artifacts=$(readlink -f "$4"); shift 4
  # Global: the trap runs after this function has returned.
  work=$(mktemp -d "/tmp/wt-$name.XXXXXX"); chmod 755 "$work"
  user=wt$name$$; session=
  cleanup() {
    set +e
    [ -n "$session" ] && kill -KILL -- "-$session" 2>/dev/null
    if id -u "$user" >/dev/null 2>&1; then
      pkill -KILL -U "$(id -u "$user")" 2>/dev/null; sleep 0.2
      userdel "$user" 2>/dev/null || true
    fi
    rm -rf "$work"
  }
  trap cleanup EXIT
  # Others may be adding users at the same time: the account files are locked for a moment.
  made=; until_end=$((SECONDS + 120))
  while [ $SECONDS -lt $until_end ]; do
    if useradd -M -d "$work/home" -s /bin/sh "$user" 2>"$work/useradd.log"; then made=1; break; fi
    grep -qi lock "$work/useradd.log" || break
    sleep 0.3
  done
  [ -n "$made" ] || { echo "SKIP: cannot add a user here: $(cat "$work/useradd.log")"; exit 77; }
  mkdir -p "$work/bin" "$work/support" "$work/home" "$work/runtime" "$work/artifacts"
  cp "$program" "$script" "${BASH_SOURCE[0]}" "$@" "$work/bin/"
  # The program finds its translations beside it.
  [ -d "$(dirname "$program")/translations" ] && cp -r "$(dirname "$program")/translations" "$work/bin/"
  cp "$(dirname "${BASH_SOURCE[0]}")/../support/wait.sh" "$work/support/"
  chown "$user:" "$work/home" "$work/runtime" "$work/artifacts"; chmod 700 "$work/runtime"
  set +e
  # A session of its own, so that everything the desktop started can be ended at once.
  setsid -w runuser -u "$user" -- env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$work/home" \
    XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
    dbus-run-session -- bash "$work/bin/$(basename "$script")" --inside "$work/bin/$(basename "$program")" \
    "$work/artifacts" >"$work/output.log" 2>&1 &
  session=$!
  wait "$session"; rc=$?
  grep -vE 'dbus-daemon|activat|SpiRegistry' "$work/output.log"
  cp "$work"/artifacts/* "$artifacts/" 2>/dev/null
  exit "$rc"
}

# As the desktop user: the program's settings folder, the wait helpers and the report helpers.
inside_desktop() {
  . "$(dirname "${BASH_SOURCE[0]}")/../support/wait.sh"
  export XDG_CONFIG_HOME=$HOME/.config
  mkdir -p "$XDG_CONFIG_HOME/Wiretach2"
  failures=0
}
step() { echo "== $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
