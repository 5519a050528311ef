#!/usr/bin/env bash
# End to end on a Wayland desktop: the real program in a headless weston with
# Xwayland, as a desktop session starts it (WAYLAND_DISPLAY, DISPLAY and
# XDG_SESSION_TYPE set, QT_QPA_PLATFORM not). It must take X11 through
# Xwayland: its window is an X window, mapped, and the compositor shows it as
# a top-level window. Asked for the native platform (QT_QPA_PLATFORM=wayland),
# it must show its window as a Wayland top-level window.
# Usage: endtoend_wayland.sh PROGRAM
# Everything started here is stopped on every way out.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/support/xsession.sh
source "$here/../support/xsession.sh"
session_begin varnelo-wayland
work=$session_dir

fail() {
  echo "FAIL: $*" >&2
  for log in weston app; do
    [[ -s "$work/$log.log" ]] && sed "s/^/  $log: /" "$work/$log.log" >&2
  done
  exit 1
}

# The compositor's own view of its windows (weston's scene-graph debug stream).
scene() {
  timeout 5 weston-debug -o "$work/scene.txt" scene-graph >/dev/null 2>&1 || true
  cat "$work/scene.txt"
}
compositor_shows() {
  scene | grep -q "$1"
}

# weston without a screen, with Xwayland, in a private runtime folder.
# Xwayland's socket goes in /tmp/.X11-unix, which weston does not make: where
# it is missing, weston ends at start.
x_socket_folder || fail "no folder for the X sockets"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=varnelo-test
weston --backend=headless-backend.so --xwayland --debug --socket="$socket" --width=1280 --height=1024 \
  --idle-time=0 --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
session_keep "$weston_pid"
x_session_wait 200 "$weston_pid" grep -q 'xserver listening on display' "$work/weston.log" ||
  fail "weston did not start with Xwayland"
wait_for 100 test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston made no socket"
DISPLAY=$(grep -o 'xserver listening on display :[0-9]*' "$work/weston.log" | tail -n1 | grep -o ':[0-9]*')
export DISPLAY WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland
export XDG_CONFIG_HOME="$work/config"
# The C locale, which every machine has, whatever locale the host names.
export LC_ALL=C
unset QT_QPA_PLATFORM

# As the desktop starts it: X11 through Xwayland.
"$program" >"$work/app.log" 2>&1 &
app=$!
session_keep "$app"
mapped() {
  local id
  for id in $(xdotool search --name '^Varnelo$' 2>/dev/null); do
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' && return 0
  done
  return 1
}
wait_for 600 mapped || fail "no mapped X window 'Varnelo' on Xwayland ($DISPLAY)"
wait_for 100 compositor_shows "top-level window 'Varnelo'" || fail "weston shows no window 'Varnelo'"
if scene | grep -q "role xdg_toplevel.*'Varnelo'"; then fail "the window is a native Wayland window"; fi
echo "Xwayland: window 'Varnelo' mapped on $DISPLAY and shown by weston"
session_stop "$app"

# Asked for the native platform, the user's choice is kept.
QT_QPA_PLATFORM=wayland "$program" >"$work/app.log" 2>&1 &
app=$!
session_keep "$app"
wait_for 600 compositor_shows "role xdg_toplevel.*top-level window 'Varnelo'" ||
  fail "weston shows no native window 'Varnelo'"
echo "native Wayland: window 'Varnelo' shown by weston"
session_stop "$app"
echo PASS
