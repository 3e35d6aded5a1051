#!/usr/bin/env bash
# Lays out in one folder what the cross-built program needs to run on Windows, as windeployqt
# would on Windows itself; the installer and the portable zip are made from that folder.
#
#   packaging/windows/deploy.sh STAGE_DIR BUILD_DIR QT_PREFIX
#     STAGE_DIR  the folder to fill: missing, empty, or one that this script filled before
#     BUILD_DIR  the MinGW build folder: wiretach2.exe, Wiretach2.chm, translations/wiretach2_*.qm
#     QT_PREFIX  Qt for Windows (scripts/qt-windows.sh --print): bin/Qt6*.dll and plugins/
#
# The layout: the program, its help file, Qt's and MinGW's DLLs beside it; Qt's plugins in
# platforms/, sqldrivers/, styles/ and imageformats/ beside it, where Qt looks first (the
# program's folder is on its library path); the program's and Qt's .qm files in translations/.
# No qt.conf: with Qt6Core.dll beside the program and no import library in ../lib, QtCore takes
# the program's folder as its prefix, so Qt's translations path is that translations/ folder.
# The copies are stripped: Debian's libstdc++-6.dll alone carries some 20 MB of symbols.
# Afterwards every DLL the program, a copied DLL or a plugin imports must be in the folder or
# be one of Windows' own listed below; each one that is neither is named, and the run fails.
set -euo pipefail

die() { echo "error: $*" >&2; exit 1; }

[ $# -eq 3 ] || { echo "usage: $0 STAGE_DIR BUILD_DIR QT_PREFIX" >&2; exit 2; }
stage=$1 build=$2 qt=$3

objdump=x86_64-w64-mingw32-objdump
strip=x86_64-w64-mingw32-strip
gxx=x86_64-w64-mingw32-g++-posix
for tool in "$objdump" "$strip" "$gxx"; do
  command -v "$tool" >/dev/null || die "$tool not found (apt-get install g++-mingw-w64-x86-64-posix)"
done
qt_l10n=/usr/share/qt6/translations
[ -d "$qt_l10n" ] || die "$qt_l10n not found (apt-get install qt6-translations-l10n)"
[ -f "$build/wiretach2.exe" ] || die "$build/wiretach2.exe not found: build the Windows program first"
[ -f "$qt/bin/Qt6Core.dll" ] || die "$qt/bin/Qt6Core.dll not found: not a Qt for Windows prefix"

# Only a folder this script filled before is emptied: a path given by mistake loses nothing.
if [ -d "$stage" ] && [ -n "$(ls -A "$stage")" ]; then
  [ -f "$stage/wiretach2.exe" ] && [ -f "$stage/Qt6Core.dll" ] ||
    die "$stage holds other files; give an empty or new folder"
  find "$stage" -mindepth 1 -delete
fi
mkdir -p "$stage/translations"

copy() { # copy SOURCE DEST_DIR
  [ -f "$1" ] || die "$1 not found"
  mkdir -p "$2"
  cp --preserve=timestamps "$1" "$2/"
}

copy "$build/wiretach2.exe" "$stage"
copy "$build/Wiretach2.chm" "$stage"

languages=()
for qm in "$build"/translations/wiretach2_*.qm; do
  [ -f "$qm" ] || die "no $build/translations/wiretach2_*.qm: the translations were not built"
  copy "$qm" "$stage/translations"
  lang=${qm##*/wiretach2_}
  languages+=("${lang%.qm}")
done
for lang in "${languages[@]}"; do
  if [ -f "$qt_l10n/qtbase_$lang.qm" ]; then
    copy "$qt_l10n/qtbase_$lang.qm" "$stage/translations"
  else
    echo "note: Qt has no qtbase_$lang.qm; its own dialogs stay English in that language" >&2
  fi
done

for module in Core Gui Widgets Network Sql; do
  copy "$qt/bin/Qt6$module.dll" "$stage"
done
for plugin in platforms/qwindows.dll sqldrivers/qsqlite.dll styles/qwindowsvistastyle.dll \
  imageformats/qico.dll; do
  copy "$qt/plugins/$plugin" "$stage/${plugin%/*}"
done
# Whatever other image formats this Qt was built with: icons and pictures in those formats load.
for plugin in "$qt"/plugins/imageformats/*.dll; do
  copy "$plugin" "$stage/imageformats"
done

# MinGW's runtime, the one the program and Qt were built with.
runtime() {
  local path
  path=$("$gxx" -print-file-name="$1")
  # An unknown name comes back as given, without a folder.
  [ "$path" != "$1" ] && [ -f "$path" ] || die "$gxx does not know $1"
  echo "$path"
}
for dll in libgcc_s_seh-1.dll libstdc++-6.dll; do
  path=$(runtime "$dll")
  copy "$path" "$stage"
done
copy /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$stage"

binaries() { find "$stage" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0 | sort -z; }
while IFS= read -r -d '' binary; do
  "$strip" --strip-unneeded -p "$binary" || die "$strip failed on $binary"
done < <(binaries)

# Windows' own DLLs that the program, Qt 6.4 and MinGW's runtime import (iphlpapi for the
# adapter counters, winhttp and dnsapi for Qt Network, shcore and wtsapi32 for Qt's platform
# plugin, d3d and dxgi for Qt's rendering); api-ms-win-* are Windows' API sets. Anything else
# must have been copied.
system_dlls=" kernel32.dll user32.dll gdi32.dll advapi32.dll shell32.dll shlwapi.dll shcore.dll
  ole32.dll oleaut32.dll comdlg32.dll imm32.dll uxtheme.dll dwmapi.dll wtsapi32.dll winmm.dll
  d3d9.dll d3d11.dll dxgi.dll ws2_32.dll iphlpapi.dll dnsapi.dll winhttp.dll secur32.dll
  netapi32.dll userenv.dll version.dll mpr.dll authz.dll msvcrt.dll "
system_dlls=${system_dlls//$'\n'/ }

status=0
while IFS= read -r -d '' binary; do
  imports=$("$objdump" -p "$binary" | sed -n 's/^[[:space:]]*DLL Name: //p') ||
    die "$objdump cannot read $binary"
  while IFS= read -r dll; do
    [ -n "$dll" ] || continue
    lower=${dll,,}
    case $lower in api-ms-win-*) continue ;; esac
    [[ $system_dlls == *" $lower "* ]] && continue
    # Windows finds DLLs whatever their case; so must this check.
    [ -n "$(find "$stage" -maxdepth 1 -type f -iname "$dll" -print -quit)" ] && continue
    echo "error: ${binary#"$stage"/} needs $dll, which is neither in $stage nor one of Windows' own" >&2
    status=1
  done <<<"$imports"
done < <(binaries)
[ "$status" -eq 0 ] || exit 1
echo "staged: $stage"
