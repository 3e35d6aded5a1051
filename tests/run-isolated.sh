#!/usr/bin/env bash
# Runs one test with private XDG folders, so no test sees the user's settings or another test's.
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/wiretach-test.XXXXXX")
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/runtime" "$dir/config" "$dir/home"
chmod 700 "$dir/runtime"
export XDG_RUNTIME_DIR="$dir/runtime" XDG_CONFIG_HOME="$dir/config" HOME="$dir/home"
export WT_TEST_TMP="$dir"
"$@"
