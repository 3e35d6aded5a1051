#!/usr/bin/env bash
# Runs one Windows test program under wine (ctest's cross-compiling emulator): the build's own
# wine prefix, Qt's DLLs and plugins from the Qt for Windows prefix, no display, no crash dialog.
#   run-wine.sh PROGRAM.exe [ARGS...]    (WINEPREFIX and WT_QT_WIN in the environment)
#   run-wine.sh --prefix-only            make the prefix, start its session and return
#   run-wine.sh --end-session            end the prefix's session
set -u
: "${WINEPREFIX:?}" "${WT_QT_WIN:?}"
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
winpath() { echo "Z:${1//\//\\}"; }
# MinGW's runtime DLLs (libstdc++, libgcc, winpthread) are found where the compiler keeps them.
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="$(winpath "$WT_QT_WIN/bin");$(winpath "$runtime");$(winpath /usr/x86_64-w64-mingw32/lib)"
export QT_PLUGIN_PATH="$(winpath "$WT_QT_WIN/plugins")"
# Without a console, as under wine, QtTest logs to the debugger; ctest must see it on stdout.
export QT_FORCE_STDERR_LOGGING=1
# Wine keeps the QT_* variables from Windows programs and hands over WINEQT_* as QT_* instead:
# without this, QT_QPA_PLATFORM and QT_PLUGIN_PATH would never arrive.
for var in $(compgen -e); do
  case $var in QT_*) export "WINE$var=${!var}" ;; esac
done
if [ "${1:-}" = --end-session ]; then
  wineserver -k 2>/dev/null
  exit 0
fi
if [ "${1:-}" = --prefix-only ]; then
  wineserver -k 2>/dev/null # one left by a run that was cut short
  rm -rf "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || { echo "wineboot failed"; exit 1; }
  # A crashing test must fail at once, not wait on a dialog nobody sees.
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  wineserver -w
  # The tests share one session, started here with no output: wine's background programs keep
  # the output of the program that started them open, which would hold a test until they end.
  wineserver -p </dev/null >/dev/null 2>&1
  wine cmd /c exit </dev/null >/dev/null 2>&1
  exit 0
fi
# Once in a long CI run, wine ended a test at once (10 ms, before any program can start) with a
# failure and not a line of output. Such a start is tried once more, saying so, with wine's
# errors shown; a program that ran and failed always printed something, and is not run again.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
started=$(date +%s%N)
wine "$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ] && [ ! -s "$log" ]; then
  echo "run-wine.sh: wine ended with status $status after" \
    "$((($(date +%s%N) - started) / 1000000)) ms and no output; starting it again"
  WINEDEBUG=err+all wine "$@" 2>&1
  status=$?
fi
exit "$status"
