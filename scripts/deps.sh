#!/usr/bin/env bash
# Installs, from Debian's packages, whatever Varnelo needs to build, run and
# test that is not on the machine yet. Run as root (or with sudo).
# Usage: scripts/deps.sh [run|test|package|check]
set -euo pipefail

# To build and run the program.
run_packages=(
  g++ cmake ninja-build pkg-config   # compiler and build
  qt6-base-dev qt6-base-dev-tools libgl-dev  # Qt 6 Widgets and its resource compiler
  qt6-tools-dev qt6-l10n-tools       # lupdate and lrelease: the catalogues of the texts in other languages
  qt6-translations-l10n              # Qt's own catalogues, so its standard buttons speak the same language
  qt6-qpa-plugins                    # Qt's platform plugins (X11, offscreen)
  fonts-liberation2                  # Liberation Sans, the window's sans-serif
  fonts-noto-cjk                     # Noto Sans CJK: glyphs for the Japanese catalogue; Liberation has none,
                                     # and a system without a CJK font shows boxes for every Japanese word.
                                     # Japanese texts are set in it whole, Latin letters and digits too,
                                     # so a caption is one face in one weight (toolkit/controls.cpp)
  libcanberra-dev libcanberra-pulse  # event sounds through the desktop's sound server
  libicu-dev                         # ICU's week data: each country's weekend, for the working hours
  libgeonames-dev libgeonames-common # the cities of the world a user can add by name (GeoNames, CC BY 4.0),
                                     # with their names in other languages; opened when the find box first
                                     # opens, so the package depends on libgeonames0 by name
  sound-theme-freedesktop            # the desktop's own alarm sound, the fallback
  xdg-utils                          # xdg-open, for the help page
  tzdata                             # the tz database, the host's zone record
)
# Further, to run the tests.
test_packages=(
  libgtest-dev                       # GoogleTest
  clang libclang-rt-dev              # libFuzzer and the sanitizers
  xvfb xauth openbox xdotool wmctrl x11-utils  # a real display and window manager
  faketime                           # a start time for the end-to-end tests
  dbus-daemon                        # a private session bus (dbus-run-session) for the notice tests
  weston xwayland qt6-wayland        # a headless Wayland desktop with Xwayland, both of Qt's ways onto it
  dbus at-spi2-core python3-pyatspi  # private session and accessibility buses, read as a screen reader does
  pulseaudio pulseaudio-utils sox    # a private sound server with a null sink
  desktop-file-utils appstream dpkg-dev file  # packaging checks
  python3-ephem                      # the sun's position, an independent check of day and night
  python3-icalendar                  # an independent reader of the calendar event files the program writes
  python3-gi                         # Gio: the tests' own StatusNotifierWatcher, a panel's calls to the status icon
)
# Further, for the package's own check (packaging/check.sh), not part of the test run.
check_packages=(
  lintian                            # Debian's package checker
  man-db                             # man, to read the installed manual page
)

packages=("${run_packages[@]}")
if [[ "${1:-run}" == test ]]; then packages+=("${test_packages[@]}"); fi
if [[ "${1:-run}" == check ]]; then packages+=("${test_packages[@]}" "${check_packages[@]}"); fi
if [[ "${1:-run}" == package ]]; then packages+=(dpkg-dev file); fi  # dpkg-shlibdeps for CPack

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [[ $(id -u) -eq 0 ]] || SUDO=sudo
  $SUDO apt-get -o DPkg::Lock::Timeout=600 update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
fi
