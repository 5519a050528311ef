# shellcheck shell=bash
# Sourced, not run, by the scripts that start the real program on a private
# X display (Xvfb with openbox): the end-to-end tests, the benchmark and the
# package check. It keeps a list of the processes such a script starts and
# stops them, the last started first, together with whatever they started
# themselves (faketime runs the program as its child), and removes the
# script's temporary folder, on every way out.
#
#   session_begin NAME     makes the temporary folder $session_dir
#                          (NAME.XXXXXX under TMPDIR) and sets the traps: EXIT
#                          runs session_end, INT and TERM exit (130, 143)
#   session_keep PID...    stops PID when the script ends
#   session_stop PID...    stops PID now, its children first (TERM, then
#                          KILL for one still running after 5 s)
#   session_forget PID...  PID ended and the script waited for it itself
#   session_end            stops every process kept, removes $session_dir
#   x_socket_folder        makes /tmp/.X11-unix, where every X server
#                          (Xvfb, Xwayland) makes its socket, if it is
#                          missing, as the system makes it at boot: root's,
#                          mode 1777; a machine where no X server has run yet
#                          lacks it, and weston, which makes Xwayland's
#                          socket itself, ends without it. On a failure it
#                          says why on stderr and returns 1
#   start_x_session [XVFB_OPTION...]
#                          starts Xvfb on a display number it picks itself
#                          among the free ones, without TCP, never resetting,
#                          1024x768x24, and
#                          openbox; waits until the display answers and the
#                          window manager runs; exports DISPLAY and
#                          QT_QPA_PLATFORM=xcb and unsets WAYLAND_DISPLAY.
#                          Logs go to $session_dir/xvfb.log and openbox.log.
#                          On a failure it says why on stderr and returns 1.
#   stop_x_session         stops openbox and Xvfb
#   wait_for TENTHS COMMAND...
#                          waits up to TENTHS tenths of a second for COMMAND
#                          to succeed; returns its last status
#   fail MESSAGE...        says "FAIL: MESSAGE" and the program's log
#                          ($session_dir/app.log) on stderr, and exits 1; a
#                          script may define its own after sourcing this
#
# The functions return their own status and do not rely on set -e.

session_dir=""
session_pids=()

fail() {
  echo "FAIL: $*" >&2
  [[ -s "$session_dir/app.log" ]] && sed 's/^/  program: /' "$session_dir/app.log" >&2
  exit 1
}

wait_for() {
  local tenths=$1 i
  shift
  for ((i = 0; i < tenths; i++)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  "$@" >/dev/null 2>&1
}
x_session_xvfb="" x_session_wm=""

session_begin() {
  session_dir=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX") || return 1
  trap session_end EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}

session_keep() {
  session_pids+=("$@")
}

session_forget() {
  local pid kept=() gone
  for pid in "${session_pids[@]}"; do
    for gone in "$@"; do [[ "$pid" == "$gone" ]] && continue 2; done
    kept+=("$pid")
  done
  session_pids=("${kept[@]}")
}

# Whether PID runs (an ended process that is not yet waited for does not).
session_alive() {
  local stat
  stat=$(cat /proc/"$1"/stat 2>/dev/null) || return 1
  stat=${stat##*) }
  [[ -n "$stat" && "${stat%% *}" != Z ]]
}

# PID's descendants, the deepest first, then PID itself.
session_tree() {
  local child children
  children=$(cat /proc/"$1"/task/*/children 2>/dev/null) || children=$(pgrep -P "$1" 2>/dev/null) || children=""
  for child in $children; do session_tree "$child"; done
  echo "$1"
}

session_stop() {
  local pid process i
  for pid in "$@"; do
    [[ -n "$pid" ]] || continue
    session_forget "$pid"
    for process in $(session_tree "$pid"); do
      kill "$process" 2>/dev/null || continue
      for ((i = 0; i < 50; i++)); do
        session_alive "$process" || break
        sleep 0.1
      done
      if session_alive "$process"; then kill -KILL "$process" 2>/dev/null || true; fi
    done
    wait "$pid" 2>/dev/null || true
  done
  return 0
}

session_end() {
  local i pids=("${session_pids[@]}")
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do session_stop "${pids[i]}"; done
  if [[ -n "$session_dir" ]]; then rm -rf "$session_dir"; fi
  return 0
}

# Waits up to $1 tenths of a second, while process $2 runs, for the command
# after them to succeed.
x_session_wait() {
  local tenths=$1 pid=$2 i
  shift 2
  for ((i = 0; i < tenths; i++)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    session_alive "$pid" || break
    sleep 0.1
  done
  "$@" >/dev/null 2>&1
}

# openbox names its check window first, then loads its theme and takes over
# the windows already there; a window mapped in between is never managed
# and never shows (half the first starts on a machine without a font cache,
# where loading the theme takes half a second). The theme's name on the root
# window comes last.
x_session_has_wm() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
    xprop -root _OB_THEME 2>/dev/null | grep -q '='
}

x_socket_folder() {
  local dir=/tmp/.X11-unix
  # Only a real folder: an X server will not trust a link or a file there.
  if [[ -L "$dir" || (-e "$dir" && ! -d "$dir") ]]; then
    echo "$dir is not a folder" >&2
    return 1
  fi
  # Another test may make it at the same moment: what counts is that it is there.
  [[ -d "$dir" ]] || mkdir -m 1777 "$dir" 2>/dev/null
  if [[ ! -d "$dir" ]]; then
    echo "cannot make $dir" >&2
    return 1
  fi
  # Only root can give it to root; others' servers make do with their own.
  if [[ $(id -u) -eq 0 && "$(stat -c '%u %g %a' "$dir")" != "0 0 1777" ]]; then
    if ! chown root:root "$dir" || ! chmod 1777 "$dir"; then
      echo "cannot give $dir to root with mode 1777" >&2
      return 1
    fi
  fi
  return 0
}

# shellcheck disable=SC2120 # the options are optional
start_x_session() {
  local log="$session_dir/xvfb.log" display="$session_dir/display"
  x_socket_folder || return 1
  : >"$display"
  # -noreset: the server would otherwise start itself over when its last
  # client leaves, as the readiness probe below does, and refuse the window
  # manager that connects during the restart.
  Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1024x768x24 "$@" 3>"$display" >"$log" 2>&1 &
  x_session_xvfb=$!
  session_keep "$x_session_xvfb"
  if ! x_session_wait 100 "$x_session_xvfb" test -s "$display"; then
    echo "Xvfb did not start:" >&2
    sed 's/^/  Xvfb: /' "$log" >&2
    return 1
  fi
  DISPLAY=":$(head -n1 "$display")"
  export DISPLAY
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  if ! x_session_wait 100 "$x_session_xvfb" xprop -root; then
    echo "the display $DISPLAY does not answer:" >&2
    sed 's/^/  Xvfb: /' "$log" >&2
    return 1
  fi

  log="$session_dir/openbox.log"
  openbox --sm-disable >"$log" 2>&1 &
  x_session_wm=$!
  session_keep "$x_session_wm"
  if ! x_session_wait 300 "$x_session_wm" x_session_has_wm; then
    echo "the window manager (openbox) did not start:" >&2
    sed 's/^/  openbox: /' "$log" >&2
    return 1
  fi
  return 0
}

stop_x_session() {
  session_stop "$x_session_wm" "$x_session_xvfb"
  x_session_wm="" x_session_xvfb=""
}
