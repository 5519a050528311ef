#!/usr/bin/env bash
# End to end: the program's status icon as a panel sees it. The real program
# on a private X display (Xvfb with openbox: the offscreen platform has no
# status icons) and a private D-Bus session bus; e2e_panelicon.py starts the
# test's own StatusNotifierWatcher (tests/support/statusnotifier.py) first,
# as a panel runs one, then the program with "Panel" stored on.
# Usage: e2e_panelicon.sh PROGRAM watcher|nowatcher
# Everything started here is stopped on every way out.
set -euo pipefail

program=$1
mode=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/support/xsession.sh
source "$here/../support/xsession.sh"
session_begin varnelo-panel
work=$session_dir

start_x_session || fail "no X display with a window manager"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME"
export LC_ALL=C TZ=UTC

dbus-daemon --config-file="$here/../support/private-session-bus.conf" --fork --nopidfile \
  --print-address=3 --print-pid=4 3>"$work/bus.address" 4>"$work/bus.pid" || fail "no D-Bus session bus"
session_keep "$(head -n1 "$work/bus.pid")"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus.address")
export DBUS_SESSION_BUS_ADDRESS

/usr/bin/python3 "$here/e2e_panelicon.py" "$program" "$mode" "$work" || fail "the panel icon ($mode)"
echo PASS
