#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them: scripts/bench.sh [graph|tick|desktop|counters|hidden|defaults|interfaces|usage|apps|programs|trayicon|tray|all] [args...]
#   graph  the graph's redraw at its widest and its CPU per hour at the fastest speed
#   tick   the tick's accuracy against the kernel's counters in private namespaces (root)
#   desktop  the real program's CPU an hour and memory on a desktop, beside a minimal Qt meter
#            (root; args: SECONDS_PER_CASE [CASE...], cases defaults hidden wide minimal)
#   counters  one tick's counter read, and the usage history's minute, at 5 and 1,001 interfaces
#            in a private namespace (root)
#   hidden  a hidden meter beside a terminal meter, and the ratio (root; args: SECONDS_PER_CASE)
#   defaults  the meter at its defaults beside a plain Qt meter repainting a 1600 x 300 graph, and
#            the ratio (root; args: SECONDS_PER_CASE)
#   interfaces  the whole program idle at 5 and at 1,001 interfaces over the same minutes, and
#            the ratio (root; args: SECONDS, default 300)
#   usage  one write to the usage history and opening the Usage window over 36,500 daily rows
#   apps   one read of the Applications window with 10,000 TCP sockets beside `ss -tin` (root)
#   programs  the program with the history per program on beside it off, idle and with 300
#            connections moving data, over the same minutes, and the ratios (root; args: SECONDS)
#   trayicon  one change of the tray icon: the rates icon's pictures beside an activity picture's
#   tray   the hidden program with the rates in its tray icon and label beside it with the
#            activity pictures, over the same minutes, and the ratios (root; args: SECONDS)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" || exit 1
what=${1:-all}; shift || true
dir="$root/build/bench"
mkdir -p "$root/build"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DWT_WERROR=OFF >"$dir.configure.log" 2>&1 ||
  { cat "$dir.configure.log" >&2; exit 1; }
cmake --build "$dir" -j"$(nproc 2>/dev/null || echo 2)" --target wt_graph_redraw wt_tick_accuracy \
  wiretach2 wt_minimal_meter wt_terminal_meter wt_graph_meter wt_idle_tray wt_counter_read wt_usage wt_socket_table wt_tray_icon \
  >"$dir.build.log" 2>&1 || { tail -30 "$dir.build.log" >&2; exit 1; }
case $what in
  graph) exec "$dir/bench/graph/wt_graph_redraw" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true "$@" ;;
  tick) exec "$dir/bench/monitor/wt_tick_accuracy" "$@" ;;
  desktop) ensure_packages "${E2E_PACKAGES[@]}" || exit 1
           exec "$root/bench/forms/desktop_cost.sh" "$dir/wiretach2" \
             "$dir/bench/forms/wt_minimal_meter" "${@:-60}" ;;
  counters) exec "$dir/bench/net/wt_counter_read" --benchmark_repetitions=5 \
              --benchmark_report_aggregates_only=true "$@" ;;
  hidden) ensure_packages "${E2E_PACKAGES[@]}" || exit 1
          exec "$root/bench/forms/hidden_cost.sh" "$dir/wiretach2" "$dir/bench/forms/wt_minimal_meter" "$@" ;;
  defaults) ensure_packages "${E2E_PACKAGES[@]}" || exit 1
            exec "$root/bench/forms/defaults_cost.sh" "$dir/wiretach2" "$dir/bench/forms/wt_minimal_meter" "$@" ;;
  interfaces) ensure_packages "${E2E_PACKAGES[@]}" || exit 1
              exec "$root/bench/net/idle_interfaces.sh" "$dir/wiretach2" "$@" ;;
  usage) exec "$dir/bench/usage/wt_usage" "$@" ;;
  trayicon) exec "$dir/bench/tray/wt_tray_icon" --benchmark_repetitions=3 \
              --benchmark_report_aggregates_only=true "$@" ;;
  tray) ensure_packages "${E2E_PACKAGES[@]}" || exit 1
        exec "$root/bench/tray/tray_cost.sh" "$dir/wiretach2" "$@" ;;
  programs) ensure_packages "${E2E_PACKAGES[@]}" || exit 1
            exec "$root/bench/apps/program_history_cost.sh" "$dir/wiretach2" "$@" ;;
  apps) exec "$dir/bench/apps/wt_socket_table" --benchmark_repetitions=5 \
          --benchmark_report_aggregates_only=true "$@" ;;
  all) "$dir/bench/graph/wt_graph_redraw" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
       exec "$dir/bench/monitor/wt_tick_accuracy" "$@" ;;
  *) echo "usage: scripts/bench.sh [graph|tick|desktop|counters|hidden|defaults|interfaces|usage|apps|programs|trayicon|tray|all]" >&2; exit 2 ;;
esac
