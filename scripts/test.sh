#!/usr/bin/env bash
# Sets up, builds and runs every test: a warnings-as-errors build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer. Extra arguments go to ctest (e.g. -R graph).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${E2E_PACKAGES[@]}" "${RUN_PACKAGES[@]}" \
  "${FUZZ_PACKAGES[@]}" "${WINE_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" || exit 1

# Includes go down the layers of src/ only: a broken rule fails at once, before any build.
"$root/scripts/check-layers.sh" || { echo "error: an include goes against the layers" >&2; exit 1; }

jobs=$(nproc 2>/dev/null || echo 2)
build() { # dir, extra cmake args...
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DWT_WERROR=ON "$@" >"$dir.configure.log" 2>&1 ||
    { cat "$dir.configure.log" >&2; echo "error: cmake configure failed ($dir)" >&2; exit 1; }
  cmake --build "$dir" -j"$jobs" >"$dir.build.log" 2>&1 ||
    { grep -E 'error|Error' "$dir.build.log" | head -40 >&2; echo "error: build failed; see $dir.build.log" >&2; exit 1; }
}
run_tests() { # dir, label
  echo "== tests ($2)"
  (cd "$1" && ctest --output-on-failure -j"$jobs" "${@:3}") ||
    { echo "error: tests failed ($2)" >&2; exit 1; }
}

mkdir -p "$root/build"
build "$root/build/plain"
run_tests "$root/build/plain" "warnings as errors" "$@"

# Leak reports from the system's graphics libraries are not ours; the rest of ASan stays on.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
build "$root/build/asan" -DWT_SANITIZE=ON -DWT_BENCH=OFF
run_tests "$root/build/asan" "address and undefined-behaviour sanitizers" -LE 'e2e|wine|package' "$@"
# The Windows program: cross-built, packaged and tested under wine, where a Qt for Windows of
# this tree's recipe is at hand (WT_QT_WIN_TARBALL names a tarball of one to unpack).
echo "== Windows"
if "$root/scripts/qt-windows.sh" --find >/dev/null 2>"$root/build/windows.find.log"; then
  WT_HOST_MAKEICONS="$root/build/plain/desktop/wiretach2_makeicons" "$root/scripts/windows.sh" >/dev/null ||
    { echo "error: the Windows build failed" >&2; exit 1; }
  run_tests "$root/build/windows" "Windows, under wine" "$@"
else
  echo "Windows stage skipped: $(tail -1 "$root/build/windows.find.log")"
fi
# Arbitrary input for the parsers of outside data, from the committed seeds, for a bounded time.
if [ $# -eq 0 ]; then
  echo "== fuzzing"
  "$root/scripts/fuzz.sh" "${WT_FUZZ_SECONDS:-45}" || { echo "error: fuzzing failed" >&2; exit 1; }
fi
echo "all tests passed"
