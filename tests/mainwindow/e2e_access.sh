#!/usr/bin/env bash
# End to end for keyboard and screen-reader users: the real program on a
# private X display (Xvfb, 1280x1024) with openbox, a private D-Bus session
# bus and, through it, the accessibility bus. Checks that the window's whole
# frame opens on the screen from a stored position near its corner, then
# e2e_access.py types real keys (xdotool) and reads and presses the controls
# by their accessible names (AT-SPI). Leaves screenshots of the open list,
# the wakeup panel with the longest place name and the About box.
# With a catalogue, the program runs in its language (LANGUAGE set from the
# file's name, varnelo_<language>.ts) and e2e_access.py reads the window in it.
# E2E_SCENARIO names another script of this folder to run in place of
# e2e_access.py, with the same arguments (e2e_pinned.py: the pinned places).
# Usage: e2e_access.sh PROGRAM OUTPUT_DIR [CATALOGUE.ts]
# Everything started here is stopped on every way out.
set -euo pipefail

program=$1
output=$2
catalogue=${3:-}
mkdir -p "$output"

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/support/xsession.sh
source "$here/../support/xsession.sh"
session_begin varnelo-access
work=$session_dir

mkdir -p "$work/fb"
# The later -screen option overrides the 1024x768 of xsession.sh.
start_x_session -fbdir "$work/fb" -screen 0 1280x1024x24 || fail "no X display with a window manager"
screen=$(xdpyinfo | awk '/dimensions:/ {print $2}')
[[ "$screen" == 1280x1024 ]] || fail "the screen is $screen, not 1280x1024"

export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/VizuvOrev" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export LC_ALL=C TZ=UTC
if [[ -n "$catalogue" ]]; then
  language=$(basename "$catalogue" .ts)
  export LANGUAGE=${language#varnelo_}
fi
# No sound server: a ringing alarm falls back to the bell.
export PULSE_SERVER=unix:/nonexistent/no-such-server
# Leaks are not this test's concern; the program is stopped, not closed.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# A private session bus; the accessibility bus is started from it on demand.
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
  3>"$work/bus.address" 4>"$work/bus.pid" || fail "no D-Bus session bus"
session_keep "$(head -n1 "$work/bus.pid")"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus.address")
export DBUS_SESSION_BUS_ADDRESS
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
# Screen readers turn the desktop's accessibility on; so does this test.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
  fail "the accessibility bus did not start"

# Stored 10140, 1500 twips (676, 100 pixels): the window, 604 pixels wide,
# just fits right of there; its frame does not.
printf '[VizuvOrev]\nLeft=10140\nTop=1500\n' >"$XDG_CONFIG_HOME/VizuvOrev/VizuvOrev.ini"

"$program" >"$work/app.log" 2>&1 &
app_pid=$!
session_keep "$app_pid"

window=""
for ((i = 0; i < 600; i++)); do
  window=$(xdotool search --onlyvisible --name '^Varnelo$' 2>/dev/null | head -n1) && [[ -n "$window" ]] && break
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended early"
  sleep 0.1
done
[[ -n "$window" ]] || fail "no window titled Varnelo within 60 s"

# The whole frame, as openbox draws it, lies on the screen.
frame_fits() {
  local extents x y w h
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  [[ -n "$extents" ]] || return 1
  IFS=, read -r fl fr ft fb <<<"$extents"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  x=$X y=$Y w=$WIDTH h=$HEIGHT
  frame="frame $((x - fl)),$((y - ft)) to $((x + w + fr)),$((y + h + fb))"
  ((x + w + fr <= 1280 && y + h + fb <= 1024))
}
frame=""
for ((i = 0; i < 50; i++)); do frame_fits && break; sleep 0.1; done
frame_fits || fail "the window's $frame reaches past the 1280x1024 screen"
echo "placed on the screen: $frame"

/usr/bin/python3 "$here/${E2E_SCENARIO:-e2e_access.py}" "$output" "$work/fb/Xvfb_screen0" ${catalogue:+"$catalogue"} ||
  fail "keyboard and screen-reader checks"
echo PASS
