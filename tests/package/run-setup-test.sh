#!/usr/bin/env bash
# Installs and uninstalls the Windows setup under wine, silently, in a wine prefix of its own.
#
#   tests/windows/run-setup-test.sh SETUP_EXE
#     SETUP_EXE  a setup built by makensis from packaging/windows/wiretach2.nsi
#
# Checks: the files land in %LOCALAPPDATA%\Programs\Wiretach2 with the shortcut and the
# uninstall entry; the installed program answers --version with the entry's version; the setup
# run again over it (an update) installs the same files; the uninstaller removes the program,
# the shortcut, the entry and the login start value and keeps the settings and usage history;
# installed into a folder that held a file of the user's, the uninstaller leaves that file and
# with /REMOVEDATA removes the settings and usage history.
# Prints a PASS or FAIL line for each check; exits 1 if one failed, 77 (skipped) without wine
# or makensis. No display is needed: nothing is shown with /S.
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 SETUP_EXE" >&2; exit 2; }
for tool in wine wineboot winepath wineserver; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not installed (apt-get install wine)"; exit 77; }
done
command -v makensis >/dev/null || { echo "skipped: makensis not installed (apt-get install nsis)"; exit 77; }
[ -f "$1" ] || { echo "error: $1 not found" >&2; exit 2; }
setup=$(realpath "$1")

dir=$(mktemp -d "${TMPDIR:-/tmp}/wiretach-setup-test.XXXXXX")
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap cleanup EXIT
# HOME and the XDG folders too: wine writes menu entries and MIME types for the Unix desktop.
mkdir -p "$dir/home"
export WINEPREFIX=$dir/prefix HOME=$dir/home XDG_DATA_HOME=$dir/home/data \
  XDG_CONFIG_HOME=$dir/home/config XDG_CACHE_HOME=$dir/home/cache
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY

failures=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
absent() { [ ! -e "$1" ]; }
# wine's console output ends its lines with CR LF.
wine_out() { wine "$@" 2>/dev/null | tr -d '\r'; }
reg_value() { # reg_value KEY NAME: the value's data, or nothing
  { wine_out reg query "$1" /v "$2" || true; } | sed -n "s/^ *$2 \+REG_[A-Z_]\+ *//p"
}
has_key() { wine reg query "$1" >/dev/null 2>&1; }
has_value() { wine reg query "$1" /v "$2" >/dev/null 2>&1; }
no_key() { ! has_key "$1"; }
no_value() { ! has_value "$1" "$2"; }
positive_dword() { [[ $1 =~ ^0x[0-9a-fA-F]+$ ]] && (($1 > 0)); }
# Every file the install left in FOLDER, one per line.
files_in() { [ ! -d "$1" ] || (cd "$1" && find . -type f | sort); }
none_left() { # none_left FOLDER LIST: no file of LIST remains in FOLDER
  local f left=0
  while IFS= read -r f; do
    [ -n "$f" ] && [ -e "$1/$f" ] && { echo "  still there: $f"; left=1; }
  done <<<"$2"
  [ "$left" -eq 0 ]
}

wineboot -i >"$dir/wineboot.log" 2>&1 || { cat "$dir/wineboot.log" >&2; echo "error: wineboot failed" >&2; exit 1; }
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
wineserver -w

local_win=$(wine_out cmd /c 'echo %LOCALAPPDATA%')
roaming_win=$(wine_out cmd /c 'echo %APPDATA%')
[ -n "$local_win" ] && [ -n "$roaming_win" ] || { echo "error: wine names no AppData folders" >&2; exit 1; }
local_dir=$(winepath -u "$local_win" 2>/dev/null)
roaming_dir=$(winepath -u "$roaming_win" 2>/dev/null)
inst_win="$local_win\\Programs\\Wiretach2"
inst_dir="$local_dir/Programs/Wiretach2"
shortcut="$roaming_dir/Microsoft/Windows/Start Menu/Programs/Wiretach 2.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\io.github.wiretach.wiretach2'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
settings_dir="$local_dir/Wiretach2"
history_dir="$roaming_dir/Wiretach2"

# Installs SETUP with ARGS and checks the files, the shortcut and the entry for FOLDER.
install_and_check() { # install_and_check FOLDER_UNIX FOLDER_WIN ARGS...
  local unix=$1 win=$2
  shift 2
  check "setup $* exits with 0" wine "$setup" "$@"
  wineserver -w
  local f missing=()
  for f in wiretach2.exe Uninstall.exe Wiretach2.chm Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
    Qt6Network.dll Qt6Sql.dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll \
    platforms/qwindows.dll sqldrivers/qsqlite.dll styles/qwindowsvistastyle.dll \
    imageformats/qico.dll translations/wiretach2_de.qm translations/qtbase_de.qm; do
    [ -f "$unix/$f" ] || missing+=("$f")
  done
  if [ ${#missing[@]} -eq 0 ]; then pass "files installed in $win"; else fail "not installed in $win: ${missing[*]}"; fi
  check "Start menu shortcut" test -f "$shortcut"
  check "uninstall entry" has_key "$uninstall_key"
  check "entry's DisplayName" test "$(reg_value "$uninstall_key" DisplayName)" = "Wiretach 2"
  check "entry's InstallLocation" test "$(reg_value "$uninstall_key" InstallLocation)" = "$win"
  check "entry's UninstallString" test "$(reg_value "$uninstall_key" UninstallString)" = "\"$win\\Uninstall.exe\""
  check "entry's QuietUninstallString" \
    test "$(reg_value "$uninstall_key" QuietUninstallString)" = "\"$win\\Uninstall.exe\" /S"
  check "entry's NoModify and NoRepair" \
    test "$(reg_value "$uninstall_key" NoModify) $(reg_value "$uninstall_key" NoRepair)" = "0x1 0x1"
  local size
  size=$(reg_value "$uninstall_key" EstimatedSize)
  check "entry's EstimatedSize ($size KB)" positive_dword "$size"
}

# The settings and usage history as the program leaves them, and the login start value.
put_user_data() {
  mkdir -p "$settings_dir" "$history_dir"
  printf '[General]\nadapter=eth0\n' >"$settings_dir/Wiretach2.ini"
  for f in usage.sqlite usage.sqlite-wal usage.sqlite-shm usage.sqlite.corrupt-2026-01-02; do
    printf 'history\n' >"$history_dir/$f"
  done
  wine reg add "$run_key" /v Wiretach2 /t REG_SZ /d "\"$inst_win\\wiretach2.exe\"" /f >/dev/null 2>&1
}

# Uninstalls from FOLDER and checks what every uninstall removes. HOW is in-place: with _?= the
# uninstaller runs where it is and wine waits for it, so its exit status is seen, but it cannot
# remove itself, so the test does; or copy: as Windows starts it, from a copy in TEMP that
# returns at once and removes Uninstall.exe too; wineserver -w waits for that copy to end.
uninstall_and_check() { # uninstall_and_check FOLDER_UNIX FOLDER_WIN INSTALLED HOW ARGS...
  local unix=$1 win=$2 installed=$3 how=$4
  shift 4
  if [ "$how" = in-place ]; then
    check "Uninstall.exe $* _?=... exits with 0" wine "$unix/Uninstall.exe" "$@" "_?=$win"
    wineserver -w
    check "no installed file left but Uninstall.exe" \
      none_left "$unix" "$(grep -vx './Uninstall.exe' <<<"$installed" || true)"
    rm -f "$unix/Uninstall.exe"
  else
    check "Uninstall.exe $* starts" wine "$unix/Uninstall.exe" "$@"
    wineserver -w
    check "no installed file left" none_left "$unix" "$installed"
  fi
  check "Start menu shortcut removed" absent "$shortcut"
  check "uninstall entry removed" no_key "$uninstall_key"
  check "login start value removed" no_value "$run_key" Wiretach2
  check "another program's login start value kept" has_value "$run_key" OtherProgram
}

echo "setup: $setup"
wine reg add "$run_key" /v OtherProgram /t REG_SZ /d 'C:\other\other.exe' /f >/dev/null 2>&1

# 1. The default folder, silently; the data kept.
install_and_check "$inst_dir" "$inst_win" /S
version_line=$(timeout 120 wine "$inst_dir/wiretach2.exe" --version 2>/dev/null | tr -d '\r' | head -n1) || true
check "wiretach2.exe --version prints \"$version_line\"" grep -qE '^Wiretach 2\.[0-9]+\.[0-9]+$' <<<"$version_line"
check "entry's DisplayVersion is the program's" \
  test "Wiretach $(reg_value "$uninstall_key" DisplayVersion)" = "$version_line"
installed=$(files_in "$inst_dir")
# An update: the same setup again over the installed files, which the meter has used: its
# login start, settings and usage history outlive it.
put_user_data
check "setup /S over the installed program exits with 0" wine "$setup" /S
wineserver -w
check "the update installed the same files" test "$(files_in "$inst_dir")" = "$installed"
check "the update keeps the login start" \
  test "$(reg_value "$run_key" Wiretach2)" = "\"$inst_win\\wiretach2.exe\""
check "the update keeps the settings" grep -qx 'adapter=eth0' "$settings_dir/Wiretach2.ini"
check "the update keeps the usage history" \
  test "$(cat "$history_dir/usage.sqlite" "$history_dir/usage.sqlite-wal")" = "$(printf 'history\nhistory')"
uninstall_and_check "$inst_dir" "$inst_win" "$installed" in-place /S
check "install folder empty" rmdir "$inst_dir"
check "settings kept" test -f "$settings_dir/Wiretach2.ini"
check "usage history kept" test -f "$history_dir/usage.sqlite" -a -f "$history_dir/usage.sqlite-wal" \
  -a -f "$history_dir/usage.sqlite.corrupt-2026-01-02"

# 2. A chosen folder that holds a file of the user's; /REMOVEDATA; uninstalled as Windows does.
mine_dir="$local_dir/Tools"
mine_win="$local_win\\Tools"
mkdir -p "$mine_dir"
printf 'mine\n' >"$mine_dir/notes.txt"
install_and_check "$mine_dir" "$mine_win" /S "/D=$mine_win"
installed=$(files_in "$mine_dir" | { grep -vx './notes.txt' || true; })
put_user_data
uninstall_and_check "$mine_dir" "$mine_win" "$installed" copy /S /REMOVEDATA
check "the user's file and folder kept" test -f "$mine_dir/notes.txt"
check "no empty program folder left" test -z "$(find "$mine_dir" -mindepth 1 -type d)"
check "settings folder removed (/REMOVEDATA)" absent "$settings_dir"
check "usage history folder removed (/REMOVEDATA)" absent "$history_dir"

if [ "$failures" -gt 0 ]; then
  echo "FAIL: $failures check(s) failed"
  exit 1
fi
echo "PASS: setup test"
