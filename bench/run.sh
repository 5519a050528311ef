#!/usr/bin/env bash
# Measures Varnelo beside a minimal Qt window (one label, one picture, a 1 s
# timer), both built here in Release and run the same way on a private Xvfb
# display with openbox:
#   start-up  time from starting the program until its window is mapped and
#             viewable on the display (median of 5 starts)
#   memory    resident set size 5 s after the window shows
#   idle CPU  user + system CPU time used over 60 s of idle ticking
# and checks the targets: start-up within 1.5x, memory within 1.3x, idle CPU
# within 2x of the minimal window.
# Usage: bench/run.sh [build-dir]   (default: build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNELO_TESTS=OFF -DVARNELO_BENCH=ON >/dev/null
cmake --build "$build" --target varnelo varnelo_bench_minimal >/dev/null
varnelo="$build/app/varnelo"
minimal="$build/bench/varnelo_bench_minimal"

work=$(mktemp -d "${TMPDIR:-/tmp}/varnelo-bench.XXXXXX")
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
pids+=($!)
for ((i = 0; i < 100; i++)); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for ((i = 0; i < 300; i++)); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Starts a program, waits for its window; prints "pid milliseconds".
start() {
  local program=$1 title=$2 began pid
  began=$(now_ms)
  "$program" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "$program ended early" >&2; exit 1; }
    sleep 0.005
  done
  echo "$pid $(($(now_ms) - began))"
}
stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
median() { tr ' ' '\n' | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

startup() {
  local program=$1 title=$2 times=() pid ms
  for run in 1 2 3 4 5; do
    read -r pid ms < <(start "$program" "$title")
    times+=("$ms")
    stop "$pid"
    sleep 0.5
  done
  echo "${times[*]}" | median
}

echo "Measuring start-up (5 starts each)..."
startup_varnelo=$(startup "$varnelo" Varnelo)
startup_minimal=$(startup "$minimal" Minimal)

echo "Measuring memory and 60 s of idle CPU (both at once)..."
read -r pid_varnelo _ < <(start "$varnelo" Varnelo)
pids+=("$pid_varnelo")
read -r pid_minimal _ < <(start "$minimal" Minimal)
pids+=("$pid_minimal")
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
