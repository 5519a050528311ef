#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (warnings are errors), and runs every test,
# the short fuzzing runs included.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DVARNELO_WERROR=ON -DVARNELO_SANITIZE=ON -DVARNELO_FUZZ=ON
cmake --build build-test
cd build-test
ctest --output-on-failure -j2 "$@"
