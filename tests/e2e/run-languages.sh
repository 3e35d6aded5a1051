#!/usr/bin/env bash
# The real program in other languages on a desktop with a tray host: started with LANGUAGE set,
# its options dialog, opened from the tray menu and read through the accessibility tree, shows
# the translated captions. (Qt 6.4 leaves popup menus out of the application's accessible
# children: the menu's items are checked by tst_translatedforms and seen in the screenshots.)
# Screenshots of the meter, the menu, the options dialog and the usage window (over a history of
# a few weeks and hours) in each language go to ARTIFACT_DIR. LANGUAGE@2 runs the program at
# twice the scale (on a larger screen).
#   run-languages.sh PROGRAM ARTIFACT_DIR [LANGUAGE[@2]...]   (de and fr unless named)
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
# The program's mapped windows wider than 50 px.
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | while read -r w; do
  [ "$(xwininfo -id "$w" | awk '/Width:/{print $2}')" -gt 50 ] && echo "$w"; done | sort; }
more_windows() { [ "$(windows | wc -l)" -gt "$1" ]; }
# has ROLE NAME: the accessibility tree holds an accessible of that role and name.
has() { a11y dump | grep -F "$1 | $2 |" >/dev/null; }

# What each language shows in the options dialog: its title, its adapter frame, its Apply button.
declare -A title=([en]="Wiretach Options" [de]=Wiretach-Optionen [fr]="Options de Wiretach" [es]="Opciones de Wiretach" [zh_CN]="Wiretach 选项")
declare -A adapter_frame=([en]="Select Lan Adapter:" [de]="Netzwerkadapter auswählen:" [fr]="Carte réseau"$'\xc2\xa0': [es]="Adaptador de red:" [zh_CN]="选择网络适配器：")
declare -A months_tab=([en]="Last 12 months" [de]="Letzte 12 Monate" [fr]="12 derniers mois" [es]="Últimos 12 meses" [zh_CN]="最近 12 个月")
declare -A hours_tab=([en]="Last 24 hours" [de]="Letzte 24 Stunden" [fr]="24 dernières heures" [es]="Últimas 24 horas" [zh_CN]="最近 24 小时")
declare -A apply_button=([en]=Apply [de]=Anwenden [fr]=Appliquer [es]=Aplicar [zh_CN]=应用)

case " ${languages[*]} " in *@2*) export WT_SCREEN=1920x1200;; esac
start_desktop
# A history of the last weeks and hours, as a meter that ran most days keeps it (a few days and
# hours never read), for the usage window's screenshots.
export XDG_DATA_HOME=$work/data
mkdir -p "$XDG_DATA_HOME/Wiretach2"
/usr/bin/python3 - "$XDG_DATA_HOME/Wiretach2/usage.sqlite" <<'PY'
import datetime, sqlite3, sys, time
con = sqlite3.connect(sys.argv[1])
for sql in ("CREATE TABLE usage_day (adapter TEXT NOT NULL, day TEXT NOT NULL, download INTEGER NOT NULL DEFAULT 0, upload INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (adapter, day)) WITHOUT ROWID",
            "CREATE TABLE measured_day (day TEXT PRIMARY KEY) WITHOUT ROWID",
            "CREATE TABLE usage_hour (adapter TEXT NOT NULL, hour INTEGER NOT NULL, download INTEGER NOT NULL DEFAULT 0, upload INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (adapter, hour)) WITHOUT ROWID",
            "CREATE TABLE measured_hour (hour INTEGER PRIMARY KEY) WITHOUT ROWID",
            "CREATE INDEX usage_day_by_day ON usage_day (day)",
            "CREATE TABLE last_read (adapter TEXT PRIMARY KEY, ifindex INTEGER NOT NULL, download INTEGER NOT NULL, upload INTEGER NOT NULL, physical INTEGER NOT NULL) WITHOUT ROWID",
            "CREATE TABLE read_state (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID",
            "CREATE TABLE usage_gap (adapter TEXT NOT NULL, day TEXT NOT NULL, gap_from INTEGER NOT NULL, gap_until INTEGER NOT NULL, download INTEGER NOT NULL, upload INTEGER NOT NULL)",
            "CREATE INDEX usage_gap_by_day ON usage_gap (day)",
            "CREATE TABLE adapter_kind (adapter TEXT PRIMARY KEY, physical INTEGER NOT NULL) WITHOUT ROWID"):
    con.execute(sql)
today = datetime.date.today()
for i in range(60):
    if i in (9, 10, 23):
        continue
    day = (today - datetime.timedelta(days=i)).isoformat()
    con.execute("INSERT INTO usage_day VALUES ('lo', ?, ?, ?)", (day, (i * 7919 % 13 + 2) << 27, (i * 31 % 5 + 1) << 25))
    con.execute("INSERT INTO measured_day VALUES (?)", (day,))
t = time.time()
hour = int(t - (t + time.localtime(t).tm_gmtoff) % 3600) * 1000
for i in range(1, 30):
    if i in (4, 5):
        continue
    con.execute("INSERT INTO usage_hour VALUES ('lo', ?, ?, ?)", (hour - i * 3600000, (i * 7 % 11 + 1) << 24, (i % 3 + 1) << 22))
    con.execute("INSERT INTO measured_hour VALUES (?)", (hour - i * 3600000,))
con.execute("PRAGMA user_version = 3")
con.commit()
PY
for choice in "${languages[@]}"; do
  lang=${choice%@*}; scale=1; [ "$choice" != "$lang" ] && scale=${choice#*@}
  echo "== LANGUAGE=$lang at $((scale * 100)) %"
  [ -n "${title[$lang]:-}" ] || { fail "no expected texts for $lang"; continue; }
  mkdir -p "$(dirname "$ini")"
  printf '[Adapter]\nInterfaceDescription=lo\n[Settings]\nLeft=1500\nTop=1500\nUsageLimitMB=30720\n' >"$ini"
  tag=$lang; [ "$scale" = 1 ] || tag=$lang@$scale
  LANGUAGE=$lang QT_SCALE_FACTOR=$scale "$program" >"$work/program-$tag.log" 2>&1 & pid=$!
  wait_for 10 more_windows 0 && wait_for 10 test -n "$(tray_icon)" || { fail "$lang: no window or tray icon"; kill "$pid"; wait "$pid"; continue; }
  sleep 1.5
  import -window root "$artifacts/$tag-meter.png"

  shown=$(windows | wc -l)
  click_tray 3
  if wait_for 5 more_windows "$shown"; then
    sleep 0.3
    import -window root "$artifacts/$tag-menu.png"
    # Options is the fourth item (separators are skipped).
    xdotool key Down Down Down Down Return
    if wait_for 10 has "push button" "${apply_button[$lang]}"; then
      sleep 0.5
      import -window root "$artifacts/$tag-options.png"
      a11y dump >"$artifacts/$tag-a11y-options.txt" 2>&1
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
      if wait_for 10 more_windows "$shown"; then
        sleep 1; import -window root "$artifacts/$tag-usage.png"
        # The months (with the forecast) and the hours.
        a11y press "${months_tab[$lang]}"; sleep 0.7; import -window root "$artifacts/$tag-usage-months.png"
        a11y press "${hours_tab[$lang]}"; sleep 0.7; import -window root "$artifacts/$tag-usage-hours.png"
      fi
      xdotool key Escape
    fi
  else
    fail "$lang: the tray menu did not open"
  fi
  kill "$pid"; wait "$pid"
done

echo "== $failures failure(s)"
[ "$failures" -eq 0 ]
