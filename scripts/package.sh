#!/usr/bin/env bash
# Builds the Debian package wiretach2_<version>_<arch>.deb from a Release build and prints its
# path. Run as root, it installs the Debian packages it needs; otherwise it prints the apt-get
# line to run.
#   scripts/package.sh [OUTPUT_DIR]   (default: build/package; the build folder is OUTPUT_DIR/release)
# The same by hand, in a Release build folder: cpack -G DEB
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" || exit 1

out=${1:-$root/build/package}
mkdir -p "$out"
out=$(cd "$out" && pwd)
dir=$out/release
jobs=${WT_JOBS:-$(nproc 2>/dev/null || echo 2)}
# Debian's hardening flags, as dpkg-buildflags gives them to Debian's own packages, on top of
# the project's flags; without -g and -O2: the program is stripped and Release builds with -O3.
flags() { (cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP="-g -O2" \
  dpkg-buildflags --get "$1"); }
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DWT_TESTS=OFF -DWT_BENCH=OFF -DWT_FUZZ=OFF \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" \
  >"$dir.configure.log" 2>&1 ||
  { cat "$dir.configure.log" >&2; echo "error: cmake configure failed" >&2; exit 1; }
cmake --build "$dir" -j"$jobs" >"$dir.build.log" 2>&1 ||
  { grep -E 'error|Error' "$dir.build.log" | head -40 >&2; echo "error: build failed; see $dir.build.log" >&2; exit 1; }
(cd "$dir" && cpack -G DEB -B "$out") >"$out/cpack.log" 2>&1 ||
  { tail -30 "$out/cpack.log" >&2; echo "error: cpack failed; see $out/cpack.log" >&2; exit 1; }
# cpack names the package it wrote: "CPack: - package: /path/name.deb generated."
deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$out/cpack.log")
[ -n "$deb" ] && [ -f "$deb" ] || { cat "$out/cpack.log" >&2; echo "error: cpack wrote no .deb" >&2; exit 1; }
echo "$deb"
