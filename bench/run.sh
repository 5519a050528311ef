#!/usr/bin/env bash
# Measures Varnelo beside a minimal Qt window (one label, one picture, a 1 s
# timer), both built here in Release and run the same way on a private Xvfb
# display with openbox:
#   start-up  time from starting the program until its window is mapped and
#             viewable on the display (median of 5 starts)
#   memory    resident set size 5 s after the window shows
#   idle CPU  user + system CPU time used over 60 s of idle ticking
# and checks the targets: start-up within 1.5x, memory within 1.3x, idle CPU
# within 2x of the minimal window; then times the redraw of the map with its
# night shading (target 2 ms of CPU at 1x, bench/nightshade_redraw.cpp).
# Usage: bench/run.sh [build-dir]   (default: build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNELO_TESTS=OFF -DVARNELO_BENCH=ON >/dev/null
cmake --build "$build" --target varnelo varnelo_bench_minimal varnelo_bench_nightshade >/dev/null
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

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Starts a program and waits for its window; sets started_pid and
# started_ms (milliseconds until the window shows).
start() {
  local program=$1 title=$2 began
  began=$(now_ms)
  "$program" >/dev/null 2>&1 &
  started_pid=$!
  session_keep "$started_pid"
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
    kill -0 "$started_pid" 2>/dev/null || { echo "$program ended early" >&2; exit 1; }
    sleep 0.005
  done
  started_ms=$(($(now_ms) - began))
}
median() { tr ' ' '\n' | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Five starts in this shell (so that every program started is stopped on
# every way out); sets startup_ms to their median.
startup() {
  local program=$1 title=$2 times=()
  for run in 1 2 3 4 5; do
    start "$program" "$title"
    times+=("$started_ms")
    session_stop "$started_pid"
    sleep 0.5
  done
  startup_ms=$(echo "${times[*]}" | median)
}

echo "Measuring start-up (5 starts each)..."
startup "$varnelo" Varnelo
startup_varnelo=$startup_ms
startup "$minimal" Minimal
startup_minimal=$startup_ms

echo "Measuring memory and 60 s of idle CPU (both at once)..."
start "$varnelo" Varnelo
pid_varnelo=$started_pid
start "$minimal" Minimal
pid_minimal=$started_pid
sleep 5
rss() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }  # KiB
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }       # clock ticks
rss_varnelo=$(rss "$pid_varnelo")
rss_minimal=$(rss "$pid_minimal")
cpu0_varnelo=$(cpu "$pid_varnelo")
cpu0_minimal=$(cpu "$pid_minimal")
sleep 60
tick_ms=$((1000 / $(getconf CLK_TCK)))
cpu_varnelo=$((($(cpu "$pid_varnelo") - cpu0_varnelo) * tick_ms))
cpu_minimal=$((($(cpu "$pid_minimal") - cpu0_minimal) * tick_ms))

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b <= 0) b = 1; printf "%.2f", a / b }'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t ? "within" : "OVER") }'; }
row() {
  local name=$1 unit=$2 mine=$3 base=$4 target=$5 r
  r=$(ratio "$mine" "$base")
  printf "%-22s %10s %10s %7sx  %s %sx\n" "$name ($unit)" "$mine" "$base" "$r" "$(verdict "$r" "$target")" "$target"
}
echo
echo "$(date +%F), $(nproc) cores, $(. /etc/os-release && echo "$PRETTY_NAME")"
printf "%-22s %10s %10s %8s  %s\n" "" "Varnelo" "minimal" "ratio" "target"
row "start-up" "ms" "$startup_varnelo" "$startup_minimal" 1.5
row "memory" "KiB" "$rss_varnelo" "$rss_minimal" 1.3
row "idle CPU in 60 s" "ms" "$cpu_varnelo" "$cpu_minimal" 2
echo
"$build/bench/varnelo_bench_nightshade" 2>/dev/null || echo "night shading redraw: OVER the target"
