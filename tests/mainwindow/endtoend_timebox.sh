#!/usr/bin/env bash
# End to end: the real program on a private X display (Xvfb) with a small
# window manager, TZ set and a fixed start moment through faketime, and a
# fresh config folder. Checks the window title through minimising and
# restoring, and the settings written on closing; leaves a screenshot.
# Usage: endtoend_timebox.sh PROGRAM OUTPUT_DIR
# Everything started here is stopped on every way out.
set -euo pipefail

program=$1
output=$2
mkdir -p "$output"

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/support/xsession.sh
source "$here/../support/xsession.sh"
session_begin varnelo-e2e
work=$session_dir

# A display number Xvfb picks itself among the free ones; the framebuffer is
# also kept as a file, which makes the screenshot.
mkdir -p "$work/fb"
start_x_session -fbdir "$work/fb" || fail "no X display with a window manager"

export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export TZ=America/New_York LC_ALL=C
# For a sanitizer build: accept libfaketime loaded before the runtime, and keep
# the allocator from reading the clock while it starts (it would call into
# libfaketime before either is ready and wait forever). Leaks are not this
# test's concern.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:detect_leaks=0:allocator_release_to_os_interval_ms=-1"

# Saturday 12 December 2026, 18:15:00 in New York: 23:15 GMT. The first place
# of the list, Abidjan, keeps GMT all year.
faketime -f "@2026-12-12 18:15:00" "$program" >"$work/app.log" 2>&1 &
app_pid=$!
session_keep "$app_pid"  # stopped with its child, the program

window=""
find_window() { window=$(xdotool search --onlyvisible --name '^Varnelo$' 2>/dev/null | head -n1); [[ -n "$window" ]]; }
for ((i = 0; i < 600; i++)); do
  find_window && break
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended early"
  sleep 0.1
done
[[ -n "$window" ]] || fail "no window titled Varnelo within 60 s"
title() { xdotool getwindowname "$window"; }
echo "window $window: $(title)"

# Minimised, the title shows the place's time.
xdotool windowminimize "$window"
expected='^Saturday:  11:1[56] pm$'
wait_for 20 sh -c "xdotool getwindowname $window | grep -Eq '$expected'" ||
  fail "minimised title is '$(title)', not the place's time"
echo "minimised: $(title)"

# Restored, the application title again.
wmctrl -i -a "$window"
wait_for 20 sh -c "xdotool getwindowname $window | grep -qx Varnelo" || fail "restored title is '$(title)'"
echo "restored: $(title)"

sleep 1
cp "$work/fb/Xvfb_screen0" "$output/endtoend_timebox.xwd"
if command -v convert >/dev/null; then
  convert "xwd:$output/endtoend_timebox.xwd" "$output/endtoend_timebox.png" && rm -f "$output/endtoend_timebox.xwd"
fi

# Closing saves the four settings.
wmctrl -i -c "$window"
for ((i = 0; i < 100; i++)); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then fail "the program did not end after closing its window"; fi
status=0
wait "$app_pid" || status=$?
session_forget "$app_pid"
app_pid=""
[[ $status -eq 0 ]] || fail "the program ended with status $status"

settings="$XDG_CONFIG_HOME/VizuvOrev/VizuvOrev.ini"
[[ -f "$settings" ]] || fail "no settings file $settings"
grep -qx '\[VizuvOrev\]' "$settings" || fail "no [VizuvOrev] section"
for key in Default TimeFormat Left Top; do
  grep -Eq "^$key=-?[0-9]+$" "$settings" || fail "settings lack $key: $(tr '\n' ' ' <"$settings")"
done
grep -qx 'Default=0' "$settings" || fail "Default is not 0"
grep -qx 'TimeFormat=1' "$settings" || fail "TimeFormat is not 1"
echo "settings: $(tr '\n' ' ' <"$settings")"
echo PASS
