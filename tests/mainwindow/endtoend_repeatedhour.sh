#!/usr/bin/env bash
# End to end: the real program on a private X display (Xvfb) with a small
# window manager, the host in America/Chicago during the hour that repeats
# when the clocks go back (01:30 CDT, then 01:30 CST, on 1 November 2026),
# London chosen in the 24-hour format. The first half is 06:30 GMT, the
# second 07:30 GMT, and London, on GMT, must show each. The time is read from
# the window title, which shows the place's time while minimised.
# Usage: endtoend_repeatedhour.sh PROGRAM
# Everything started here is stopped on every way out.
set -euo pipefail

program=$1
maindata="$(dirname "$program")/maindata.dat"

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/support/xsession.sh
source "$here/../support/xsession.sh"
session_begin varnelo-e2e-repeated
work=$session_dir

start_x_session || fail "no X display with a window manager"

# London's list position is its line in the place file, counted from 0.
london=$(grep -n '^"London"' "$maindata" | head -n1 | cut -d: -f1)
[[ -n "$london" ]] || fail "no London in $maindata"
london=$((london - 1))

export TZ=America/Chicago LC_ALL=C
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:detect_leaks=0:allocator_release_to_os_interval_ms=-1"

# Runs the program from the GMT instant $1 ("2026-11-01 06:30:00") and expects
# the minimised title to be the place's time $2.
run_at() {
  local instant=$1 expected=$2 target now shift_seconds app_pid window="" i
  export XDG_CONFIG_HOME="$work/config-${instant// /_}"
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p "$XDG_CONFIG_HOME/VizuvOrev" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  printf '[VizuvOrev]\nDefault=%s\nTimeFormat=2\n' "$london" >"$XDG_CONFIG_HOME/VizuvOrev/VizuvOrev.ini"
  # A relative fake time (now + seconds), so the instant is given in GMT and
  # not as an ambiguous local reading; it starts 5 s before the instant.
  target=$(date -u -d "$instant" +%s)
  now=$(date -u +%s)
  shift_seconds=$((target - now - 5))
  [[ $shift_seconds -lt 0 ]] || shift_seconds="+$shift_seconds"
  faketime -f "$shift_seconds" "$program" >"$work/app.log" 2>&1 &
  app_pid=$!
  session_keep "$app_pid"
  for ((i = 0; i < 600; i++)); do
    window=$(xdotool search --onlyvisible --name '^Varnelo$' 2>/dev/null | head -n1) || true
    [[ -n "$window" ]] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended early"
    sleep 0.1
  done
  [[ -n "$window" ]] || fail "no window titled Varnelo within 60 s"
  xdotool windowminimize "$window"
  wait_for 100 sh -c "xdotool getwindowname $window | grep -Eq '^Sunday:  $expected\$'" ||
    fail "at $instant GMT the title is '$(xdotool getwindowname "$window")', not London's $expected"
  echo "at $instant GMT (01:30 in Chicago): $(xdotool getwindowname "$window")"
  session_stop "$app_pid"
}

run_at "2026-11-01 06:30:00" "06:3[0-2]"  # 01:30 CDT
run_at "2026-11-01 07:30:00" "07:3[0-2]"  # 01:30 CST
echo PASS
