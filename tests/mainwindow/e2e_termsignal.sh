#!/usr/bin/env bash
# End to end: the ways the program is ended or met from outside its window.
# A place pinned with Ctrl+D, then a TERM (what a logout or a shutdown
# sends): the program ends at once with status 0 and its settings hold the
# pin. Then a second start while the first runs: it ends at once with
# status 0, the running window is shown again (it was minimised), and the
# settings file is left as it was.
# Usage: e2e_termsignal.sh PROGRAM
# Everything started here is stopped on every way out.
set -euo pipefail

program=$1

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/support/xsession.sh
source "$here/../support/xsession.sh"
session_begin varnelo-term
work=$session_dir

start_x_session || fail "no X display with a window manager"
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export TZ=Europe/London LC_ALL=C
settings="$XDG_CONFIG_HOME/VizuvOrev/VizuvOrev.ini"

window=""
start_program() {
  "$program" >>"$work/app.log" 2>&1 &
  app_pid=$!
  session_keep "$app_pid"
  window=""
  for ((i = 0; i < 600; i++)); do
    window=$(xdotool search --onlyvisible --name '^Varnelo$' 2>/dev/null | head -n1) || true
    [[ -n "$window" ]] && return 0
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended early"
    sleep 0.1
  done
  fail "no window titled Varnelo within 60 s"
}
wait_end() {  # PID: waits up to 10 s for it to end; sets $status
  for ((i = 0; i < 100; i++)); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$1" 2>/dev/null && fail "process $1 did not end"
  status=0
  wait "$1" || status=$?
  session_forget "$1"
}

# A TERM saves the pin.
start_program
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --window "$window" ctrl+d
# The pinned row makes the window taller; give the key its time.
sleep 1
kill -TERM "$app_pid"
wait_end "$app_pid"
[[ $status -eq 0 ]] || fail "after TERM the program ended with status $status"
[[ -f "$settings" ]] || fail "no settings file after TERM"
grep -q '^Pinned=.*Abidjan' "$settings" || fail "the pin was not saved: $(tr '\n' ' ' <"$settings")"
echo "after TERM: $(tr '\n' ' ' <"$settings")"

# A second start shows the first one's window and leaves the settings alone.
start_program
first=$app_pid
first_window=$window
xdotool windowminimize "$first_window"
wait_for 50 sh -c "! xdotool search --onlyvisible --name '^Varnelo$' | grep -qx $first_window" ||
  fail "the window did not minimise"
before=$(sha256sum "$settings")
"$program" >>"$work/app.log" 2>&1 &
second=$!
session_keep "$second"
wait_end "$second"
[[ $status -eq 0 ]] || fail "the second start ended with status $status"
kill -0 "$first" 2>/dev/null || fail "the first program ended"
wait_for 50 sh -c "xdotool search --onlyvisible --name '^Varnelo$' | grep -qx $first_window" ||
  fail "the running window was not shown again"
[[ "$(sha256sum "$settings")" == "$before" ]] || fail "the second start changed the settings"
echo "second start: ended, the first window shown"

kill -TERM "$first"
wait_end "$first"
[[ $status -eq 0 ]] || fail "the first program ended with status $status"
echo PASS
