#!/usr/bin/env bash
# Writes the portable zip: the folder laid out by deploy.sh under one top folder named like the
# zip, to unpack anywhere and start wiretach2.exe from.
#
#   packaging/windows/portable-zip.sh STAGE_DIR OUT_ZIP
#     STAGE_DIR  a folder laid out by deploy.sh
#     OUT_ZIP    .../wiretach2-<version>-win64.zip; its top folder is wiretach2-<version>-win64/
#
# Entries are in name order and without the extra fields (-X) that carry Unix owners and
# access times; with SOURCE_DATE_EPOCH set every entry gets that time, so the zip depends only
# on the files.
set -euo pipefail

die() { echo "error: $*" >&2; exit 1; }

[ $# -eq 2 ] || { echo "usage: $0 STAGE_DIR OUT_ZIP" >&2; exit 2; }
stage=$1 out=$2
command -v zip >/dev/null || die "zip not found (apt-get install zip)"
[ -f "$stage/wiretach2.exe" ] || die "$stage/wiretach2.exe not found: run deploy.sh first"
top=$(basename "$out" .zip)
[[ $top =~ ^wiretach2-[0-9]+(\.[0-9]+)*-win64$ && $out == *.zip ]] ||
  die "the zip must be named wiretach2-<version>-win64.zip, not $(basename "$out")"

out_dir=$(dirname "$out")
[ -d "$out_dir" ] || die "$out_dir does not exist"
out=$(cd "$out_dir" && pwd)/$top.zip

work=$(mktemp -d "${TMPDIR:-/tmp}/wiretach-zip.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -R --preserve=timestamps "$stage" "$work/$top"
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  find "$work/$top" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
fi
# zip adds to an archive that exists; a new one holds nothing stale.
rm -f "$out.partial"
(cd "$work" && find "$top" -print0 | LC_ALL=C sort -z | tr '\0' '\n' | zip -q -X -@ "$out.partial") ||
  die "zip failed writing $out"
mv "$out.partial" "$out"
echo "$out"
