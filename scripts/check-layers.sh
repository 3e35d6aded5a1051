#!/usr/bin/env bash
# Keeps the folders under src/ in layers: a folder includes only folders on a lower line of
# LAYERS (its own too), so no two folders depend on each other. Prints every include that
# breaks the rule as "file:line: ..." and fails; a folder missing from LAYERS fails as well.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# From the top down; folders on one line are neighbours that must not include each other.
LAYERS=(
  "forms"
  "tray"
  "usage"
  "apps"
  "monitor"
  "graph app"
  "settings route"
  "net"
  "platform"
)

declare -A rank
for i in "${!LAYERS[@]}"; do
  for folder in ${LAYERS[$i]}; do rank[$folder]=$i; done
done

status=0
for dir in "$root"/src/*/; do
  folder=$(basename "$dir")
  if [ -z "${rank[$folder]+x}" ]; then
    echo "src/$folder/: a folder that scripts/check-layers.sh does not place in a layer" >&2
    status=1
  fi
done

while IFS=: read -r file line text; do
  from=${file#src/}; from=${from%%/*}
  to=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$text")
  [ "$from" = "$to" ] && continue
  # main.cpp stands above every folder.
  [ -z "${rank[$from]+x}" ] && continue
  if [ -z "${rank[$to]+x}" ]; then
    echo "$file:$line: includes \"$to/\", which is not a folder of src/" >&2
    status=1
  elif [ "${rank[$to]}" -le "${rank[$from]}" ]; then
    if [ "${rank[$to]}" -eq "${rank[$from]}" ]; then why="its neighbour"; else why="a higher layer"; fi
    echo "$file:$line: $from/ includes $to/, $why" >&2
    status=1
  fi
done < <(cd "$root" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' src --include='*.h' --include='*.cpp' || true)

[ $status -eq 0 ] && echo "layers: every include goes down"
exit $status
