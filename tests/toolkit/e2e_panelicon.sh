#!/usr/bin/env bash
# The panel icon for real: panelicon_probe on a private X display (Xvfb with
# openbox: the offscreen platform has no status icons) and a private D-Bus
# session bus, where e2e_panelicon.py starts the test's own
# StatusNotifierWatcher (tests/support/statusnotifier.py) as a panel would,
# then reads and works the item over D-Bus.
# Usage: e2e_panelicon.sh PROBE watcher|nohost|nowatcher
#   watcher    a watcher with a panel (a host registered): the item registers
#   nohost     a watcher without one: Qt takes the X11 tray, which openbox lacks
#   nowatcher  no watcher at all
# Everything started here is stopped on every way out.
set -euo pipefail

probe=$1
mode=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/support/xsession.sh
source "$here/../support/xsession.sh"
session_begin varnelo-panelicon
work=$session_dir

start_x_session || fail "no X display with a window manager"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LC_ALL=C TZ=UTC
# The probe is ended by its Exit item or by closing its input, not torn down.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

dbus-daemon --config-file="$here/../support/private-session-bus.conf" --fork --nopidfile \
  --print-address=3 --print-pid=4 3>"$work/bus.address" 4>"$work/bus.pid" || fail "no D-Bus session bus"
session_keep "$(head -n1 "$work/bus.pid")"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus.address")
export DBUS_SESSION_BUS_ADDRESS

/usr/bin/python3 "$here/e2e_panelicon.py" "$probe" "$mode" "$work" || fail "the panel icon ($mode)"
echo PASS
