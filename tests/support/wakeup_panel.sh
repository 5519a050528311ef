# shellcheck shell=bash
# Sourced, after xsession.sh, by the scripts that drive the real program's
# wakeup call through its window as a user does (the alarm's end-to-end test
# and the soak). Each function says why on a failure through `fail`.
#
#   choose_place APP_DIR NAME  writes a fresh settings file under
#                              $session_dir/config (exported as
#                              XDG_CONFIG_HOME) that selects the place NAME of
#                              APP_DIR/maindata.dat, 12-hour format
#   wait_for_window PID        waits up to 15 s for the program's window while
#                              PID runs; sets `window`
#   read_geometry              sets X Y WIDTH HEIGHT of the client area once
#                              the program stays put, and `menu_height`
#   set_alarm TEXT             File > Wakeup Call, TEXT typed into AlarmTime,
#                              Set clicked
#   panel_x TWIPS, panel_y TWIPS
#                              screen pixel of a point of the wakeup panel,
#                              given in twips of the window's surface

choose_place() {
  local row
  row=$(grep -n "^\"$2\"" "$1/maindata.dat" | head -n1 | cut -d: -f1)
  [[ -n "$row" ]] || fail "$2 is not in maindata.dat"
  export XDG_CONFIG_HOME="$session_dir/config"
  mkdir -p "$XDG_CONFIG_HOME/VizuvOrev"
  printf '[VizuvOrev]\nDefault=%d\nTimeFormat=1\n' "$((row - 1))" >"$XDG_CONFIG_HOME/VizuvOrev/VizuvOrev.ini"
}

wait_for_window() {
  window=""
  for _ in $(seq 1 150); do
    window=$(xdotool search --onlyvisible --name '^(Varnelo|World Time)$' 2>/dev/null | head -n1 || true)
    [[ -n "$window" ]] && break
    kill -0 "$1" 2>/dev/null || fail "the program ended: $(cat "$session_dir/varnelo.log" 2>/dev/null)"
    sleep 0.1
  done
  [[ -n "$window" ]] || fail "no window"
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  sleep 0.5
}

wakeup_client_geometry() {
  xwininfo -id "$window" | awk '
    /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF }
    END { printf "X=%d Y=%d WIDTH=%d HEIGHT=%d\n", x, y, w, h }'
}

# The program places itself once the window manager has framed it, so wait
# until it stays put.
read_geometry() {
  local previous="" current
  for _ in $(seq 1 50); do
    current=$(wakeup_client_geometry)
    [[ "$current" == "$previous" ]] && break
    previous=$current
    sleep 0.3
  done
  eval "$current"
  # The client area is the menu bar over a 9060 x 6090 twip (604 x 406 px) surface.
  menu_height=$((HEIGHT - 406))
  ((menu_height > 5 && menu_height < 60)) || fail "unexpected window size ${WIDTH}x${HEIGHT}"
}

# The panel's top is 630 twips down the surface.
panel_x() { echo $((X + $1 / 15)); }
panel_y() { echo $((Y + menu_height + (630 + $1) / 15)); }

set_alarm() {
  # File menu, second item: "Wakeup Call".
  xdotool key --clearmodifiers alt+f
  sleep 0.4
  xdotool key Down
  sleep 0.2
  xdotool key Return
  sleep 0.5
  # AlarmTime (6510, 1260; 2010 x 540): replace its text.
  read_geometry
  xdotool mousemove "$(panel_x $((6510 + 1005)))" "$(panel_y $((1260 + 270)))" click 1
  sleep 0.2
  xdotool key ctrl+a
  xdotool type --delay 40 "$1"
  sleep 0.2
  # Set (3780, 3045; 1170 x 435).
  xdotool mousemove "$(panel_x $((3780 + 585)))" "$(panel_y $((3045 + 217)))" click 1
}
