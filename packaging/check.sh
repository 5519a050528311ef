#!/usr/bin/env bash
# Checks Varnelo's Debian package from end to end, as root on Debian 12:
#  1. builds it (packaging/build-deb.sh) and shows its control data and files;
#  2. checks the layout, validates the desktop entry and AppStream data, and
#     runs lintian, Debian's own package checker: any error or warning fails;
#  3. installs it with apt-get, reads its manual page with man, starts the
#     installed program under Xvfb with a
#     small window manager and a private sound server, and checks that it
#     read its place file (the first place is selected and kept on closing)
#     and plays its alarm sound (Sound Test, recorded from the sound server);
#  4. removes it with apt-get and checks that none of its files is left.
# Screenshots of the window and the About box are left in the build folder.
# Usage: packaging/check.sh [BUILD_DIR]   (default: build-package)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build-package}
[[ $(id -u) -eq 0 ]] || { echo "check.sh: run as root (it installs the package)" >&2; exit 2; }
scripts/deps.sh check

# shellcheck source=tests/support/xsession.sh
source tests/support/xsession.sh
session_begin varnelo-check
work=$session_dir
failures_file="$work/failures"   # one line per failure, also from child shells
: >"$failures_file"
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; echo "$*" >>"$failures_file"; }
stop() { [[ -n "$1" ]] && kill "$1" 2>/dev/null && wait "$1" 2>/dev/null; return 0; }

# ---------------------------------------------------------------- 1. build
deb=$(bash packaging/build-deb.sh "$build" | tail -n 1)
echo "== $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb" | tee "$work/contents.txt"

# ---------------------------------------------------------------- 2. layout
app_id=invalid.varnelo.varnelo
for path in ./usr/lib/varnelo/varnelo ./usr/lib/varnelo/maindata.dat ./usr/lib/varnelo/alarm.wav \
    ./usr/lib/varnelo/Pellicor.html \
    ./usr/lib/varnelo/Pellicor_{de,es,fr,it,ja,nl,pl,pt_BR}.html \
    "./usr/share/applications/$app_id.desktop" \
    "./usr/share/metainfo/$app_id.metainfo.xml" \
    ./usr/share/icons/hicolor/{16x16,32x32,64x64,128x128,256x256}/apps/varnelo.png \
    ./usr/share/man/man1/varnelo.1.gz ./usr/share/doc/varnelo/copyright ./usr/share/doc/varnelo/changelog.gz; do
  if awk '{print $6}' "$work/contents.txt" | grep -qxF "$path"; then pass "package holds $path"
  else fail "package lacks $path"; fi
done
# The catalogues of the texts are built into the program: no file of them.
if awk '{print $6}' "$work/contents.txt" | grep -q '\.qm$'; then fail "package holds catalogue files (.qm)"
else pass "package holds no catalogue files (.qm)"; fi
if grep -qE ' \./usr/bin/varnelo -> \.\./lib/varnelo/varnelo$' "$work/contents.txt"; then
  pass "usr/bin/varnelo links to ../lib/varnelo/varnelo"
else fail "usr/bin/varnelo is not the link to ../lib/varnelo/varnelo"; fi
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libcanberra0 libgeonames0 qt6-qpa-plugins fonts-liberation2; do
  if grep -q "$needed" <<<"$depends"; then pass "Depends names $needed"; else fail "Depends lacks $needed: $depends"; fi
done
mkdir -p "$work/tree"
dpkg-deb -x "$deb" "$work/tree"
if desktop-file-validate "$work/tree/usr/share/applications/$app_id.desktop"; then pass "desktop-file-validate"
else fail "desktop-file-validate"; fi
if appstreamcli validate --no-net "$work/tree/usr/share/metainfo/$app_id.metainfo.xml"; then pass "appstreamcli validate"
else fail "appstreamcli validate"; fi
for size in 16 32 64 128 256; do
  if file "$work/tree/usr/share/icons/hicolor/${size}x${size}/apps/varnelo.png" | grep -q "PNG image data, $size x $size"; then
    pass "icon is $size x $size"
  else fail "icon of ${size}x${size} has another size"; fi
done
# Each icon size is installed as the generator drew it.
for size in 64 128 256; do
  drawn=assets/icons/globe$size.png
  if cmp -s "$drawn" "$work/tree/usr/share/icons/hicolor/${size}x${size}/apps/varnelo.png"; then
    pass "the ${size}x${size} icon is the drawn $drawn"
  else fail "the ${size}x${size} icon is not the drawn $drawn"; fi
done

# The licence terms: the machine-readable copyright file with the data's
# credits, and the project's own licence text in the checkout.
copyright="$work/tree/usr/share/doc/varnelo/copyright"
if head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'; then
  pass "the copyright file is machine-readable"
else fail "the copyright file lacks its Format line"; fi
for credit in 'License: GPL-3+' '/usr/share/common-licenses/GPL-3' 'Natural Earth' \
    '© OpenStreetMap contributors' 'Open Database License (ODbL) 1.0' 'tz database' \
    'world-atlas' 'topojson-client' '@photostructure/tz-lookup'; do
  if grep -qF "$credit" "$copyright"; then pass "the copyright file names $credit"
  else fail "the copyright file does not name $credit"; fi
done
if cmp -s LICENSE /usr/share/common-licenses/GPL-3; then pass "LICENSE is the GPL version 3"
else fail "LICENSE is not the text of /usr/share/common-licenses/GPL-3"; fi
version=$(dpkg-deb --field "$deb" Version)
if [[ $(dpkg-parsechangelog -l packaging/changelog -S Version) == "$version" ]]; then
  pass "the changelog's latest entry is version $version"
else fail "the changelog's latest entry is not the package's version $version"; fi

# Debian's own checker, run as an ordinary user as it prefers, on a copy of
# the package in a folder of its own.
lint_dir=$(mktemp -d)
cp "$deb" "$lint_dir/"
chmod -R a+rX "$lint_dir"
if (cd "$lint_dir" && runuser -u nobody -- env HOME="$lint_dir" XDG_CACHE_HOME="$lint_dir" \
      lintian --fail-on error,warning --display-info "$(basename "$deb")") >"$work/lintian.txt" 2>&1; then
  pass "lintian reports no error or warning"
else fail "lintian reports errors or warnings"; fi
cat "$work/lintian.txt"
rm -rf "$lint_dir"

# ---------------------------------------------------------------- 3. install and run
if dpkg-query -W -f='${Status}' varnelo 2>/dev/null | grep -q 'install ok installed'; then
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 remove -y -q varnelo >/dev/null
fi
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q "$deb"
if [[ $(dpkg-query -W -f='${Status}' varnelo) == "install ok installed" ]]; then pass "apt-get install"
else fail "apt-get install"; fi
dpkg -L varnelo | sort >"$work/installed.txt"
if [[ $(command -v varnelo) == /usr/bin/varnelo ]]; then pass "varnelo is on the PATH"; else fail "varnelo is not on the PATH"; fi
if [[ $(man -w varnelo 2>/dev/null) == /usr/share/man/man1/varnelo.1.gz ]]; then pass "man finds varnelo(1)"
else fail "man finds no varnelo(1) (is /usr/share/man excluded in /etc/dpkg/dpkg.cfg.d?)"; fi
man_text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man varnelo 2>&1 || true)
for wanted in 'world clock with a time' 'VizuvOrev/VizuvOrev.ini' TimeFormat XDG_CONFIG_HOME QT_QPA_PLATFORM; do
  if grep -qF -- "$wanted" <<<"$man_text"; then pass "man varnelo shows $wanted"
  else fail "man varnelo does not show $wanted"; fi
done

start_x_session || fail "no X display with a window manager"
mkdir -p "$work/home" "$work/config"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" LC_ALL=C.UTF-8

# The program plays through a private sound server whose only output is a
# null sink; its monitor is recorded while Sound Test plays.
# It runs in a shell of its own, which stops what it started on its way out.
run_program() {
  app_pid="" recorder=""
  trap 'stop "$recorder"; stop "$app_pid"' EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  varnelo >"$work/varnelo.log" 2>&1 &
  app_pid=$!
  local window=""
  for _ in $(seq 1 100); do
    window=$(xdotool search --onlyvisible --name '^Varnelo$' 2>/dev/null | head -n 1) && [[ -n "$window" ]] && break
    sleep 0.1
  done
  if [[ -z "$window" ]]; then
    fail "the installed program shows no window titled Varnelo"
    cat "$work/varnelo.log"
    stop "$app_pid"; app_pid=""
    return
  fi
  pass "the installed program opens its window"
  sleep 1
  command -v import >/dev/null && import -window root "$root/$build/check-window.png"

  # Sound: File > Wakeup Call brings the panel; Sound Test plays alarm.wav.
  xdotool windowactivate --sync "$window" key alt+f Down Return
  sleep 0.5
  local menubar=22   # Sound Test: 5040, 3045 twips in the panel at 0, 630; 1275 x 435
  parecord --device="$VARNELO_TEST_MONITOR" --file-format=wav "$work/sound.wav" &
  recorder=$!
  sleep 0.5
  xdotool mousemove --window "$window" $(((5040 + 1275 / 2) / 15)) $((menubar + (630 + 3045 + 435 / 2) / 15)) click 1
  sleep 3
  stop "$recorder"; recorder=""
  local peak
  peak=$(sox "$work/sound.wav" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')
  if awk -v p="${peak:-0}" 'BEGIN {exit !(p > 0.05)}'; then pass "Sound Test plays the alarm sound (peak $peak)"
  else fail "Sound Test played nothing (peak ${peak:-none})"; fi
  command -v import >/dev/null && import -window root "$root/$build/check-wakeup.png"
  xdotool key --window "$window" alt+f Down Return   # the map again

  # The About box.
  xdotool windowactivate --sync "$window" key alt+h a
  local about=""
  for _ in $(seq 1 50); do
    about=$(xdotool search --onlyvisible --name '^About Varnelo$' 2>/dev/null | head -n 1) && [[ -n "$about" ]] && break
    sleep 0.1
  done
  if [[ -n "$about" ]]; then
    pass "Help > About opens the About box"
    sleep 1
    command -v import >/dev/null && import -window root "$root/$build/check-about.png"
    wmctrl -i -c "$about"
    sleep 0.5
  else fail "Help > About shows no About box"; fi

  # Closing keeps the settings: the selected place is 0 when the place file
  # was read, -1 when the list stayed empty.
  wmctrl -i -c "$window"
  for _ in $(seq 1 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  stop "$app_pid"; app_pid=""
  local settings="$XDG_CONFIG_HOME/VizuvOrev/VizuvOrev.ini"
  if grep -qx 'Default=0' "$settings" 2>/dev/null; then pass "the program read maindata.dat (first place selected)"
  else fail "the program did not select a place: $(cat "$settings" 2>/dev/null || echo no settings file)"; fi
}
export -f run_program pass fail stop
export work root build failures_file
bash tests/mainwindow/with_private_pulse.sh bash -c run_program

# ---------------------------------------------------------------- 4. remove
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 remove -y -q varnelo
if dpkg-query -W -f='${Status}' varnelo 2>/dev/null | grep -q 'install ok installed'; then
  fail "apt-get remove left the package installed"
else pass "apt-get remove"; fi
left=0
while read -r path; do
  [[ -d "$path" ]] && continue
  if [[ -e "$path" || -L "$path" ]]; then echo "left behind: $path"; left=1; fi
done <"$work/installed.txt"
[[ -d /usr/lib/varnelo ]] && { echo "left behind: /usr/lib/varnelo"; left=1; }
if ((left)); then fail "files left after removal"; else pass "nothing of the package is left"; fi

failures=$(wc -l <"$failures_file")
echo "== $failures failed"
((failures == 0))
