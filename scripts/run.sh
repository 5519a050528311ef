#!/usr/bin/env bash
# Installs what is missing, builds Varnelo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNELO_TESTS=OFF
cmake --build build --target varnelo
exec build/app/varnelo "$@"
