#!/usr/bin/env bash
# Builds Varnelo's Debian package: installs what is missing, makes a release
# build (tests left out) and runs CPack's DEB generator. Prints the package's
# path last.
# Usage: packaging/build-deb.sh [BUILD_DIR]   (default: build-package)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package
build=${1:-build-package}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNELO_TESTS=OFF \
  -DVARNELO_SANITIZE=OFF -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$build"
rm -f "$build"/varnelo_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/varnelo_*.deb)
realpath "$deb"
