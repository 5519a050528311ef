#!/usr/bin/env bash
# End to end: the real program on its own X display (Xvfb with openbox) and a
# private sound server, started by faketime at 17:59:40 in New York on
# 14 June 2026, with Tokyo chosen, whose clock then reads 06:59:40 on 15 June.
# The wakeup panel is opened through the File menu, 07:00 am typed and Set
# clicked; the alarm must be heard on the null sink within the first seconds
# of 07:00 and not before, and Cancel must silence it within half a second.
# With "minimised", the window is minimised once the alarm is set: at 07:00
# it must ask for attention (the urgency hint) and the alarm must be heard.
# With "skipped", New York is chosen and the program starts at 01:59:40 EST
# on 14 March 2027, the night its clocks go from 01:59:59 to 03:00:00; the
# alarm is set for 02:30 am, a time that night never shows, and must ring
# when the clocks skip it, at 03:00:00 EDT, 20 s after the start.
# The program has a private session bus with no notification service.
# Every process started here is stopped on every way out.
# Usage: e2e_wakeup.sh PATH/TO/varnelo [minimised|skipped]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [[ -z "${VARNELO_TEST_MONITOR:-}" ]]; then
  exec "$here/with_private_pulse.sh" "$0" "$@"
fi

program=$(readlink -f "$1")
mode=${2:-normal}
app_dir=$(dirname "$program")
[[ -x "$program" && -f "$app_dir/maindata.dat" && -f "$app_dir/alarm.wav" ]] || {
  echo "e2e: needs the program with maindata.dat and alarm.wav beside it: $program" >&2
  exit 1
}

# shellcheck source=tests/support/xsession.sh
source "$here/../support/xsession.sh"
# shellcheck source=tests/support/wakeup_panel.sh
source "$here/../support/wakeup_panel.sh"
session_begin varnelo-e2e
work=$session_dir

fail() {
  echo "e2e: FAILED: $*" >&2
  if [[ -n "${DISPLAY:-}" ]] && command -v import >/dev/null; then
    import -window root "${TMPDIR:-/tmp}/varnelo-e2e-failure.png" 2>/dev/null &&
      echo "e2e: screen saved as ${TMPDIR:-/tmp}/varnelo-e2e-failure.png" >&2
  fi
  exit 1
}
now() { date +%s.%N; }
calc() { awk "BEGIN { print $* }"; }        # calc '1.5 + 2'
holds() { awk "BEGIN { exit !($*) }"; }     # holds '1.5 < 2'
since() { calc "$(now) - $1"; }             # seconds from a start time to now
sleep_until() {                             # START OFFSET: until OFFSET s after START
  local left
  left=$(calc "$1 + $2 - $(now)")
  if holds "$left > 0"; then sleep "$left"; fi
}

# --- display and window manager ---------------------------------------------
start_x_session || fail "no X display with a window manager"

# --- the program's settings: the place chosen, 12-hour format -----------------
if [[ "$mode" == skipped ]]; then
  place="New York" start='@2027-03-14 01:59:40' alarm="02:30 am"
else
  place=Tokyo start='@2026-06-14 17:59:40' alarm="07:00 am"
fi
choose_place "$app_dir" "$place"

# --- record the sink, start the program -------------------------------------
parecord --latency-msec=20 --device="$VARNELO_TEST_MONITOR" --file-format=wav "$work/heard.wav" &
recorder=$!
session_keep "$recorder"
sleep 0.5

export TZ=America/New_York LC_ALL=C QT_QPA_PLATFORM=xcb
# A runtime folder of its own: the program meets no other running start of
# the same user there (one program per user).
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export FAKETIME_DONT_FAKE_MONOTONIC=1
# A sanitized build runs with libfaketime preloaded ahead of its runtime; the
# allocator must then not read the clock, or it deadlocks inside
# libfaketime's first clock call.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:allocator_release_to_os_interval_ms=-1"
launch=$(now)  # the place's clock reads 20 s before the ring here
dbus-run-session --config-file="$here/../support/private-session-bus.conf" -- \
  faketime -f "$start" "$program" >"$work/varnelo.log" 2>&1 &
program_pid=$!
session_keep "$program_pid"  # stopped with its children, the bus and the program

wait_for_window "$program_pid"
read_geometry
set_alarm "$alarm"
set_at=$(since "$launch")
holds "$set_at < 18" || fail "too slow to set the alarm before 07:00 (${set_at}s)"

if [[ "$mode" == minimised ]]; then
  xdotool windowminimize --sync "$window"
  # 07:00:00 is 20 s after the launch: the first tick of the minute rings.
  sleep_until "$launch" 22
  attention=$(xprop -id "$window" WM_HINTS _NET_WM_STATE)
  echo "e2e: at 07:00:02 the minimised window has:"
  sed 's/^/  /' <<<"$attention"
  # Qt asks through the window manager (_NET_WM_STATE_DEMANDS_ATTENTION,
  # what taskbars show); the ICCCM urgency bit in WM_HINTS counts as well.
  grep -Eq '_NET_WM_STATE_DEMANDS_ATTENTION|urgency hint bit is set' <<<"$attention" ||
    fail "the minimised window does not ask for attention"
  cancel_at=""
else
  # 07:00:00 is 20 s after the launch. The first ring starts then and lasts
  # alarm.wav's length; the first tick after its end plays it again. Cancel
  # (7560, 3045; 1065 x 435) 0.6 s into that second ring.
  wave_length=$(soxi -D "$app_dir/alarm.wav")
  second_ring=$(awk -v d="$wave_length" 'BEGIN { print 20 + int(d + 0.1) + 1 }')
  sleep_until "$launch" "$(calc "$second_ring + 0.6")"
  xdotool mousemove "$(panel_x $((7560 + 532)))" "$(panel_y $((3045 + 217)))" click 1
  cancel_at=$(since "$launch")
fi
sleep 4
kill -INT "$recorder"
wait "$recorder" || true
session_forget "$recorder"
stop_at=$(since "$launch")
kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$work/varnelo.log")"

# --- what was heard -----------------------------------------------------------
# Sound stretches of the recording (peak over 10 ms windows above 2 % of full
# scale; gaps under 0.1 s joined), as seconds after the launch: the recording
# ran until stop_at, so its time t is launch time t + stop_at - length.
length=$(soxi -D "$work/heard.wav")
offset=$(calc "$stop_at - $length")
sox "$work/heard.wav" -t dat - remix 1 2>/dev/null | awk -v offset="$offset" '
  /^;/ { next }
  {
    t = $1; a = ($2 < 0 ? -$2 : $2)
    if (t - ws >= 0.01) { flush(t); ws = t; peak = 0 }
    if (a > peak) peak = a
  }
  function flush(we) {
    if (peak <= 0.02) return
    if (n > 0 && ws - e[n] < 0.1) { e[n] = we } else { n++; s[n] = ws; e[n] = we }
  }
  END { flush(t); for (i = 1; i <= n; i++) printf "%.3f %.3f\n", s[i] + offset, e[i] + offset }
' >"$work/spans"
echo "e2e: set at ${set_at}s, cancel at ${cancel_at:-no}s after the launch (07:00:00 is at 20 s); heard:"
sed 's/^/  /' "$work/spans"

[[ -s "$work/spans" ]] || fail "nothing was heard"
read -r first_start _ <"$work/spans"
last_end=$(tail -n1 "$work/spans" | cut -d' ' -f2)
holds "$first_start >= 19.8 && $first_start <= 22" ||
  fail "the alarm should ring within the first seconds of 07:00, not at $first_start s"
if [[ "$mode" == minimised ]]; then
  echo "e2e: passed"
  exit 0
fi
(($(wc -l <"$work/spans") >= 2)) || fail "the alarm should ring again once the sound has ended"
holds "$last_end <= $cancel_at + 0.5" ||
  fail "Cancel at $cancel_at s should silence it within 0.5 s; sound until $last_end s"
holds "$last_end >= $cancel_at - 0.5" ||
  fail "the second ring should still sound when Cancel is clicked (ended at $last_end s)"
echo "e2e: passed"
