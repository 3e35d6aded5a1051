#!/usr/bin/env bash
# The real program in other languages on a desktop with a tray host: started with LANGUAGE set,
# its options dialog, opened from the tray menu and read through the accessibility tree, shows
# the translated captions. (Qt 6.4 leaves popup menus out of the application's accessible
# children: the menu's items are checked by tst_translatedforms and seen in the screenshots.)
# Screenshots of the meter, the menu, the options dialog and the usage window in each language
# go to ARTIFACT_DIR.
#   run-languages.sh PROGRAM ARTIFACT_DIR [LANGUAGE...]   (de and fr unless named)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/desktop-lib.sh"

if [ "${1:-}" != "--inside" ]; then
  for tool in Xvfb openbox trayer xdotool xwininfo dbus-run-session import; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
  done
  /usr/bin/python3 -c 'import pyatspi' || { echo "missing python3-pyatspi" >&2; exit 1; }
  program=$(readlink -f "$1"); artifacts=$(mkdir -p "$2" && cd "$2" && pwd); shift 2
  dbus-run-session -- "$0" --inside "$program" "$artifacts" "$@" 2>&1 | grep --line-buffered -vE 'dbus-daemon|SpiRegistry'
  exit "${PIPESTATUS[0]}"
fi

inside_start "$@"
shift 3
languages=("$@"); [ ${#languages[@]} -gt 0 ] || languages=(de fr)
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
ini=$XDG_CONFIG_HOME/Wiretach2/Wiretach2.ini
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
a11y() { /usr/bin/python3 "$here/a11y.py" "$@"; }
wait_for() { local t=$1; shift; local end=$((SECONDS + t)); until "$@" >/dev/null 2>&1; do
  [ $SECONDS -ge $end ] && return 1; sleep 0.2; done; }
# The program's mapped windows wider than 50 px.
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | while read -r w; do
  [ "$(xwininfo -id "$w" | awk '/Width:/{print $2}')" -gt 50 ] && echo "$w"; done | sort; }
more_windows() { [ "$(windows | wc -l)" -gt "$1" ]; }
# has ROLE NAME: the accessibility tree holds an accessible of that role and name.
has() { a11y dump | grep -F "$1 | $2 |" >/dev/null; }

# What each language shows in the options dialog: its title, its adapter frame, its Apply button.
declare -A title=([de]=Wiretach-Optionen [fr]="Options de Wiretach" [es]="Opciones de Wiretach" [zh_CN]="Wiretach 选项")
declare -A adapter_frame=([de]="Netzwerkadapter auswählen:" [fr]="Carte réseau"$'\xc2\xa0': [es]="Adaptador de red:" [zh_CN]="选择网络适配器：")
declare -A apply_button=([de]=Anwenden [fr]=Appliquer [es]=Aplicar [zh_CN]=应用)

start_desktop
for lang in "${languages[@]}"; do
  echo "== LANGUAGE=$lang"
  [ -n "${title[$lang]:-}" ] || { fail "no expected texts for $lang"; continue; }
  mkdir -p "$(dirname "$ini")"
  printf '[Adapter]\nInterfaceDescription=lo\n[Settings]\nLeft=1500\nTop=1500\n' >"$ini"
  LANGUAGE=$lang "$program" >"$work/program-$lang.log" 2>&1 & pid=$!
  wait_for 10 more_windows 0 && wait_for 10 test -n "$(tray_icon)" || { fail "$lang: no window or tray icon"; kill "$pid"; wait "$pid"; continue; }
  sleep 1.5
  import -window root "$artifacts/$lang-meter.png"

  shown=$(windows | wc -l)
  click_tray 3
  if wait_for 5 more_windows "$shown"; then
    sleep 0.3
    import -window root "$artifacts/$lang-menu.png"
    # Options is the fourth item (separators are skipped).
    xdotool key Down Down Down Down Return
    if wait_for 10 has "push button" "${apply_button[$lang]}"; then
      sleep 0.5
      import -window root "$artifacts/$lang-options.png"
      a11y dump >"$artifacts/$lang-a11y-options.txt" 2>&1
      ok "$lang: the options dialog shows ${apply_button[$lang]}"
      has "dialog" "${title[$lang]}" && ok "$lang: its title reads ${title[$lang]}" ||
        fail "$lang: no dialog called ${title[$lang]}"
      has "panel" "${adapter_frame[$lang]}" && ok "$lang: its adapter frame reads ${adapter_frame[$lang]}" ||
        fail "$lang: no frame ${adapter_frame[$lang]}"
      xdotool key Escape
      wait_for 5 sh -c "! /usr/bin/python3 '$here/a11y.py' dump | grep -F 'push button | ${apply_button[$lang]} |' >/dev/null"
    else
      fail "$lang: the options dialog did not open"
    fi
    # The usage window: Usage History... is the seventh item.
    shown=$(windows | wc -l)
    click_tray 3
    if wait_for 5 more_windows "$shown"; then
      xdotool key Down Down Down Down Down Down Down Return
      wait_for 10 more_windows "$shown" && sleep 1 && import -window root "$artifacts/$lang-usage.png"
      xdotool key Escape
    fi
  else
    fail "$lang: the tray menu did not open"
  fi
  kill "$pid"; wait "$pid"
done

echo "== $failures failure(s)"
[ "$failures" -eq 0 ]
