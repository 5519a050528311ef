#!/usr/bin/env bash
# Measures Varnelo beside the bare Qt window of the same shape
# (bench/minimal_window.cpp: a main window with a three-menu bar over the
# same 604 x 406 pixel area, the map picture, one label and a one-second
# timer), both built here in Release and run the same way, in the same run,
# on a private Xvfb display with openbox, at scale 1 and again at scale 2
# (QT_SCALE_FACTOR=2):
#   start-up     time from starting the program until its window is mapped
#                and viewable on the display: the median of STARTS starts of
#                each, the two programs taking turns; beside it the CPU time
#                the program had used by then (all threads), which a busy
#                machine disturbs less than the wall-clock time
#   memory       private memory (RssAnon) and the whole resident set (VmRSS)
#                from /proc/PID/status, 5 s after the window shows
#   idle CPU     CPU time of all the program's threads over 60 s of idle
#                ticking (from /proc/PID/task/*/schedstat, in nanoseconds),
#                both programs running at once
# and prints the figures with Varnelo's ratios against the budget: start-up
# within 1.15x, private memory within 1.2x, idle CPU within 1.0x of the bare
# window. The machine's load shows in every figure: run it on a quiet machine
# or take the median of several runs. Then it times the redraw of the map
# with its night shading (target 2 ms of CPU at 1x, bench/nightshade_redraw.cpp),
# and the find box's first opening and one keystroke's search (target 5 ms,
# bench/cities.cpp).
# With CITIES=50 Varnelo starts with that many added cities in its settings
# (their "Cities" entries), to show they cost nothing at start-up or idle.
# Usage: bench/run.sh [build-dir]   (default: build-bench)
# Environment: STARTS (default 7), IDLE_SECONDS (default 60), CITIES (default 0).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
starts=${STARTS:-7}
idle_seconds=${IDLE_SECONDS:-60}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNELO_TESTS=OFF -DVARNELO_BENCH=ON >/dev/null
cmake --build "$build" --target varnelo varnelo_bench_minimal varnelo_bench_nightshade varnelo_bench_cities >/dev/null
varnelo="$build/app/varnelo"
minimal="$build/bench/varnelo_bench_minimal"

# shellcheck source=tests/support/xsession.sh
source tests/support/xsession.sh
session_begin varnelo-bench
work=$session_dir

start_x_session || { echo "no X display with a window manager" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The added cities, as the settings store keeps a text list: quoted texts,
# a tab written \t, the last one selected.
cities=${CITIES:-0}
if ((cities > 0)); then
  mkdir -p "$XDG_CONFIG_HOME/VizuvOrev"
  {
    echo "[VizuvOrev]"
    printf 'Default=%d\n' $((201 + cities - 1))
    printf 'Cities='
    for ((city = 0; city < cities; city++)); do
      ((city == 0)) || printf ', '
      printf '"Town %02d (Wisconsin, United States of America)\\tAmerica/Chicago\\tUS\\t43\\t%s"' \
        "$city" "$(awk -v c="$city" 'BEGIN { printf "%.2f", -88 + c * 0.05 }')"
    done
    echo
  } >"$XDG_CONFIG_HOME/VizuvOrev/VizuvOrev.ini"
  echo "Varnelo starts with $cities added cities."
fi

now_ms() { echo $(($(date +%s%N) / 1000000)); }
median() { tr ' ' '\n' | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
status_kib() { awk -v key="$2:" '$1 == key {print $2}' "/proc/$1/status"; }
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{sum += $1} END {print sum + 0}'; }

# Starts a program and waits for its window; sets started_pid, started_ms
# (milliseconds until the window shows) and started_cpu_ms (CPU time used
# by then).
start() {
  local program=$1 title=$2 began
  began=$(now_ms)
  "$program" >/dev/null 2>&1 &
  started_pid=$!
  session_keep "$started_pid"
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
    kill -0 "$started_pid" 2>/dev/null || { echo "$program ended early" >&2; exit 1; }
    (($(now_ms) - began < 30000)) || { echo "$program showed no window within 30 s" >&2; exit 1; }
    sleep 0.005
  done
  started_ms=$(($(now_ms) - began))
  started_cpu_ms=$(($(cpu_ns "$started_pid") / 1000000))
}

# Measures both programs at the present QT_SCALE_FACTOR and sets
# figures_<scale> to "start_v start_m startcpu_v startcpu_m anon_v anon_m
# rss_v rss_m cpu_v cpu_m" (ms, ms, ms, ms, KiB, KiB, KiB, KiB, ms, ms).
measure() {
  local scale=$1 times_v=() times_m=() cpus_v=() cpus_m=() run
  echo "Scale $scale: $starts starts of each..."
  for ((run = 0; run < starts; run++)); do
    start "$varnelo" Varnelo
    times_v+=("$started_ms")
    cpus_v+=("$started_cpu_ms")
    session_stop "$started_pid"
    sleep 0.3
    start "$minimal" Minimal
    times_m+=("$started_ms")
    cpus_m+=("$started_cpu_ms")
    session_stop "$started_pid"
    sleep 0.3
  done
  echo "Scale $scale: memory, and $idle_seconds s of idle CPU (both at once)..."
  start "$varnelo" Varnelo
  local pid_v=$started_pid
  start "$minimal" Minimal
  local pid_m=$started_pid
  sleep 5
  local anon_v anon_m rss_v rss_m cpu0_v cpu0_m
  anon_v=$(status_kib "$pid_v" RssAnon) anon_m=$(status_kib "$pid_m" RssAnon)
  rss_v=$(status_kib "$pid_v" VmRSS) rss_m=$(status_kib "$pid_m" VmRSS)
  cpu0_v=$(cpu_ns "$pid_v") cpu0_m=$(cpu_ns "$pid_m")
  sleep "$idle_seconds"
  local cpu_v=$((($(cpu_ns "$pid_v") - cpu0_v) / 1000000)) cpu_m=$((($(cpu_ns "$pid_m") - cpu0_m) / 1000000))
  session_stop "$pid_v" "$pid_m"
  printf -v "figures_$scale" '%s ' "$(echo "${times_v[*]}" | median)" "$(echo "${times_m[*]}" | median)" \
    "$(echo "${cpus_v[*]}" | median)" "$(echo "${cpus_m[*]}" | median)" "$anon_v" "$anon_m" "$rss_v" "$rss_m" "$cpu_v" "$cpu_m"
  echo "  start-up ms, Varnelo: ${times_v[*]}; bare window: ${times_m[*]}"
  echo "  CPU ms by then, Varnelo: ${cpus_v[*]}; bare window: ${cpus_m[*]}"
}

unset QT_SCALE_FACTOR
measure 1
QT_SCALE_FACTOR=2 measure 2

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b <= 0) b = 1; printf "%.2f", a / b }'; }
row() {
  local name=$1 mine=$2 base=$3 budget=$4 r verdict
  r=$(ratio "$mine" "$base")
  if [[ -z "$budget" ]]; then
    verdict=""
  elif awk -v r="$r" -v t="$budget" 'BEGIN { exit !(r <= t) }'; then
    verdict="within ${budget}x"
  else
    verdict="OVER ${budget}x"
  fi
  printf "%-28s %10s %12s %7sx  %s\n" "$name" "$mine" "$base" "$r" "$verdict"
}
echo
echo "$(date +%F), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(. /etc/os-release && echo "$PRETTY_NAME")"
printf "%-28s %10s %12s %8s  %s\n" "" "Varnelo" "bare window" "ratio" "budget"
for scale in 1 2; do
  var="figures_$scale"
  read -r start_v start_m startcpu_v startcpu_m anon_v anon_m rss_v rss_m cpu_v cpu_m <<<"${!var}"
  row "${scale}x start-up (ms)" "$start_v" "$start_m" 1.15
  row "${scale}x CPU until shown (ms)" "$startcpu_v" "$startcpu_m" ""
  row "${scale}x private, RssAnon (KiB)" "$anon_v" "$anon_m" 1.2
  row "${scale}x resident, VmRSS (KiB)" "$rss_v" "$rss_m" ""
  row "${scale}x idle CPU ${idle_seconds} s (ms)" "$cpu_v" "$cpu_m" 1.0
done
echo
"$build/bench/varnelo_bench_nightshade" 2>/dev/null || echo "night shading redraw: OVER the target"
echo
"$build/bench/varnelo_bench_cities" || echo "find box: a keystroke's search OVER the target, or no city data"
