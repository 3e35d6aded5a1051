#!/usr/bin/env bash
# Writes the NSIS lines that install and remove the files of a folder laid out by deploy.sh, so
# that the uninstaller removes exactly what the installer put there and nothing else a chosen
# folder holds. Run by wiretach2.nsi while it compiles; not meant to be run by hand.
#
#   packaging/windows/nsis-files.sh STAGE_DIR OUT_NSH
#
# OUT_NSH defines WT_INSTALLED_KB (the files' size for the uninstall entry) and two macros:
# WT_INSTALL_FILES (SetOutPath and File lines) and WT_REMOVE_FILES (WT_REMOVE_FILE "rel\path"
# for every file, then WT_REMOVE_DIR "rel\dir" for every folder, deepest first; wiretach2.nsi
# defines those two).
set -euo pipefail

die() { echo "error: nsis-files.sh: $*" >&2; exit 1; }

[ $# -eq 2 ] || { echo "usage: $0 STAGE_DIR OUT_NSH" >&2; exit 2; }
stage=$1 out=$2
# makensis runs this in the script's folder: a relative path would name another folder.
[[ $stage == /* ]] || die "STAGE must be an absolute path, not $stage"
[ -f "$stage/wiretach2.exe" ] || die "$stage/wiretach2.exe not found: run deploy.sh first"

# Grouped by folder, the program's own folder first: one SetOutPath for each.
mapfile -d '' files < <(cd "$stage" && find . -type f -printf '%h/\t%P\0' |
  LC_ALL=C sort -z -t $'\t' -k1,1 -k2,2 | sed -z 's/^[^\t]*\t//')
mapfile -d '' dirs < <(cd "$stage" && find . -mindepth 1 -type d -printf '%P\0' | LC_ALL=C sort -rz)
for name in "$stage" "${files[@]}" "${dirs[@]}"; do
  # Both would end an NSIS string or start a variable inside it.
  case $name in *'$'* | *'"'* | *$'\n'*) die "a name with \$, \" or a line break: $name" ;; esac
done

win() { printf '%s' "${1//\//\\}"; }
bytes=0
{
  echo "; Written by nsis-files.sh from $stage"
  echo "!macro WT_INSTALL_FILES"
  current=/
  for f in "${files[@]}"; do
    dir=$(dirname "$f")
    [ "$dir" = . ] && dir=
    if [ "$dir" != "$current" ]; then
      echo "  SetOutPath \"\$INSTDIR${dir:+\\$(win "$dir")}\""
      current=$dir
    fi
    echo "  File \"$stage/$f\""
    bytes=$((bytes + $(stat -c %s "$stage/$f")))
  done
  echo "  SetOutPath \"\$INSTDIR\""
  echo "!macroend"
  echo "!macro WT_REMOVE_FILES"
  for f in "${files[@]}"; do echo "  !insertmacro WT_REMOVE_FILE \"$(win "$f")\""; done
  for d in "${dirs[@]}"; do echo "  !insertmacro WT_REMOVE_DIR \"$(win "$d")\""; done
  echo "!macroend"
  echo "!define WT_INSTALLED_KB $(((bytes + 1023) / 1024))"
} >"$out"
