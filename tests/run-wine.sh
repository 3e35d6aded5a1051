#!/usr/bin/env bash
# Runs one Windows test program under wine (ctest's cross-compiling emulator): the build's own
# wine prefix, Qt's DLLs and plugins from the Qt for Windows prefix, no display, no crash dialog.
#   run-wine.sh PROGRAM.exe [ARGS...]    (WINEPREFIX and WT_QT_WIN in the environment)
#   run-wine.sh --prefix-only            make the prefix and return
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
if [ "${1:-}" = --prefix-only ]; then
  rm -rf "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || { echo "wineboot failed"; exit 1; }
  # A crashing test must fail at once, not wait on a dialog nobody sees.
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  wineserver -w
  exit 0
fi
exec wine "$@"
