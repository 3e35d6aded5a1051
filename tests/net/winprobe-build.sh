# Sourced by the wine probes: exits 77 (skipped) where MinGW-w64 or wine is not installed, sets
# up a console-only wine with its prefix in the probe's build folder, and defines
#   win_build EXE SOURCE...   (paths relative to the source root; warnings are errors)
cxx=x86_64-w64-mingw32-g++-posix
command -v "$cxx" >/dev/null && command -v wine >/dev/null ||
  { echo "MinGW-w64 or wine not installed: skipped"; exit 77; }
mkdir -p "$out"
# No display, no Mono or Gecko installers: a console program only.
export WINEPREFIX="$out/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
win_build() {
  local exe=$1; shift
  "$cxx" -std=c++20 -O1 -Wall -Wextra -Werror -static -I"$src/src" "${@/#/$src/}" \
    -liphlpapi -o "$out/$exe"
}
