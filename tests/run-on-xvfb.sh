#!/usr/bin/env bash
# Runs one test on an X server of its own (Xvfb on a free display, no window manager) with Qt's
# xcb platform; exits 77 (skipped) where Xvfb is not installed.
#   run-on-xvfb.sh WIDTHxHEIGHT COMMAND...
set -u
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
screen=$1; shift
dir=$(mktemp -d "${TMPDIR:-/tmp}/wiretach-xvfb.XXXXXX")
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
. "$(cd "$(dirname "$0")" && pwd)/support/wait.sh"
wait_for 0 test -s "$dir/display" || { echo "Xvfb did not start"; cat "$dir/xvfb.log"; exit 1; }
export DISPLAY=:$(head -1 "$dir/display") QT_QPA_PLATFORM=xcb
"$@"
