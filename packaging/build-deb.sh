#!/usr/bin/env bash
# Builds Varnelo's Debian package: installs what is missing, makes a release
# build (tests left out) and runs CPack's DEB generator. Prints the package's
# path last.
# Usage: packaging/build-deb.sh [BUILD_DIR]   (default: build-package)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package
build=${1:-build-package}
# The compiler and linker flags of every Debian package, with all of its
# hardening (stack protector, fortified functions, read-only relocations
# bound at start-up).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNELO_TESTS=OFF \
  -DVARNELO_SANITIZE=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build "$build"
rm -f "$build"/varnelo_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/varnelo_*.deb)
realpath "$deb"
