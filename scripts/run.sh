#!/usr/bin/env bash
# Sets up, builds and starts the meter.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" || exit 1
dir="$root/build/release"
mkdir -p "$root/build"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DWT_TESTS=OFF -DWT_BENCH=OFF >"$dir.configure.log" 2>&1 ||
  { cat "$dir.configure.log" >&2; echo "error: cmake configure failed" >&2; exit 1; }
cmake --build "$dir" -j"$(nproc 2>/dev/null || echo 2)" >"$dir.build.log" 2>&1 ||
  { grep -E 'error|Error' "$dir.build.log" | head -40 >&2; echo "error: build failed; see $dir.build.log" >&2; exit 1; }
exec "$dir/wiretach2" "$@"
