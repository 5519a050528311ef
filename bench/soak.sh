#!/usr/bin/env bash
# Soak: runs Varnelo for days of its own clock and records its memory once an
# hour of that clock, to show that resident memory stays flat while it ticks
# and its alarm rings every day.
#
# The program runs on a private Xvfb display with openbox and a private sound
# server with a null sink (tests/mainwindow/with_private_pulse.sh), under
# faketime at SPEED times real speed from 14 June 2026, 17:40 in New York,
# with Tokyo chosen (06:40 on 15 June there). The wakeup panel is opened
# through the File menu and 07:00 am set, as a user does, so the alarm rings
# at 07:00 Tokyo time on every day of the run.
#
# Every simulated hour it appends to OUT a line of
#   simulated-hour  real-seconds  VmRSS  RssAnon  RssFile  sounds-started
# (memory in KiB from /proc/PID/status; sounds-started counts the sound
# streams the server has opened so far), and at the end prints the growth
# of VmRSS and RssAnon from the first sample after the first ring to the last.
#
# Usage: bench/soak.sh PATH/TO/varnelo [HOURS [OUT [SPEED]]]
#   HOURS  simulated hours to run (default 72, three days)
#   OUT    the samples file (default soak-YYYYmmdd-HHMMSS.txt here)
#   SPEED  simulated seconds per real second (default 60); the tick stays
#          on the real monotonic clock, one tick per real second
# Three days at 60x take 72 minutes.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [[ -z "${VARNELO_TEST_MONITOR:-}" ]]; then
  exec "$here/../tests/mainwindow/with_private_pulse.sh" "$0" "$@"
fi

program=$(readlink -f "${1:?usage: bench/soak.sh PATH/TO/varnelo [HOURS [OUT [SPEED]]]}")
hours=${2:-72}
out=$(readlink -f "${3:-soak-$(date +%Y%m%d-%H%M%S).txt}")
speed=${4:-60}
app_dir=$(dirname "$program")
[[ -x "$program" && -f "$app_dir/maindata.dat" && -f "$app_dir/alarm.wav" ]] || {
  echo "soak: needs the program with maindata.dat and alarm.wav beside it: $program" >&2
  exit 1
}

# shellcheck source=tests/support/xsession.sh
source "$here/../tests/support/xsession.sh"
# shellcheck source=tests/support/wakeup_panel.sh
source "$here/../tests/support/wakeup_panel.sh"
session_begin varnelo-soak
work=$session_dir
fail() { echo "soak: FAILED: $*" >&2; exit 1; }

start_x_session || fail "no X display with a window manager"

choose_place "$app_dir" Tokyo

# Every sound stream the server opens, one line each.
pactl subscribe >"$work/events" 2>/dev/null &
session_keep $!
sounds() { grep -c "'new' on sink-input" "$work/events" || true; }

export TZ=America/New_York LC_ALL=C
export FAKETIME_DONT_FAKE_MONOTONIC=1
faketime -f "@2026-06-14 17:40:00 x$speed" "$program" >"$work/varnelo.log" 2>&1 &
faketime_pid=$!
session_keep "$faketime_pid"
launch=$(date +%s)

wait_for_window "$faketime_pid"
# faketime runs the program as its child.
pid=$(pgrep -P "$faketime_pid" | head -n1 || true)
[[ -n "$pid" ]] || pid=$faketime_pid
read_geometry
set_alarm "07:00 am"
# Back to the map, as a user leaves it; the alarm stays armed.
sleep 0.3
xdotool key --clearmodifiers alt+f
sleep 0.4
xdotool key Down
sleep 0.2
xdotool key Return

# One sample per simulated hour: SPEED real seconds per simulated minute...
period=$(awk -v s="$speed" 'BEGIN { print 3600 / s }')
sample() {
  local status
  status=$(cat "/proc/$pid/status" 2>/dev/null) || fail "the program ended: $(cat "$work/varnelo.log")"
  awk -v h="$1" -v t="$(($(date +%s) - launch))" -v n="$(sounds)" '
    /^VmRSS:/ { rss = $2 } /^RssAnon:/ { anon = $2 } /^RssFile:/ { file = $2 }
    END { printf "%d %d %d %d %d %d\n", h, t, rss, anon, file, n }' <<<"$status"
}
echo "# simulated-hour real-s VmRSS-KiB RssAnon-KiB RssFile-KiB sounds-started" >"$out"
echo "# $(basename "$program"), ${hours} h at ${speed}x from 2026-06-14 17:40 New York (Tokyo 06:40), alarm 07:00 Tokyo" >>"$out"
for ((h = 0; h <= hours; h++)); do
  sleep_s=$(awk -v l="$launch" -v h="$h" -v p="$period" -v now="$(date +%s.%N)" 'BEGIN { d = l + h * p - now; print (d > 0 ? d : 0) }')
  sleep "$sleep_s"
  sample "$h" >>"$out"
done

# Growth after the first ring (sounds-started > 0) to the end.
awk '
  /^#/ { next }
  $6 > 0 && !seen { seen = 1; h0 = $1; rss0 = $3; anon0 = $4 }
  { h = $1; rss = $3; anon = $4; n = $6 }
  END {
    if (!seen) { print "soak: the alarm never rang"; exit 1 }
    span = h - h0
    printf "soak: %d sounds; from hour %d to %d: VmRSS %+d KiB, RssAnon %+d KiB (%.1f and %.1f KiB per hour)\n",
      n, h0, h, rss - rss0, anon - anon0, span ? (rss - rss0) / span : 0, span ? (anon - anon0) / span : 0
  }' "$out"
echo "soak: samples in $out"
