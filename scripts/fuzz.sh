#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one from its committed seed corpus for a
# bounded time. A finding stops the run with the crashing input saved under build/fuzz/findings/.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
shift || true
dir="$root/build/fuzz"
mkdir -p "$dir"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWT_FUZZ=ON \
  -DWT_TESTS=OFF -DWT_BENCH=OFF -DWT_WERROR=ON >"$dir.configure.log" 2>&1 ||
  { cat "$dir.configure.log" >&2; echo "error: cmake configure failed (fuzz)" >&2; exit 1; }

# Every target named in fuzz/*/CMakeLists.txt, with its seeds in fuzz/<folder>/corpus/<target>.
mapfile -t all < <(grep -ho 'wt_add_fuzzer([a-z_0-9]*' "$root"/fuzz/*/CMakeLists.txt | cut -d'(' -f2)
targets=("${@:-${all[@]}}")
cmake --build "$dir" -j"$(nproc 2>/dev/null || echo 2)" --target "${targets[@]}" >"$dir.build.log" 2>&1 ||
  { grep -E 'error' "$dir.build.log" | head -40 >&2; echo "error: fuzz build failed; see $dir.build.log" >&2; exit 1; }

mkdir -p "$dir/findings"
for t in "${targets[@]}"; do
  seeds=$(ls -d "$root"/fuzz/*/corpus/"$t")
  work="$dir/corpus/$t" # grows between runs; the committed seeds stay as they are
  mkdir -p "$work"
  echo "== fuzzing $t for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=0 "$dir/$t" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/findings/$t-" \
    "$work" "$seeds" >"$dir/$t.log" 2>&1 ||
    { tail -40 "$dir/$t.log" >&2; echo "error: $t found a fault; input in $dir/findings/" >&2; exit 1; }
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$dir/$t.log" | tr '\n' ' '
  echo
done
