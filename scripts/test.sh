#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (warnings are errors), and runs every test,
# the short fuzzing runs included; then builds the logic's tests in Release
# with the default compiler and runs them again.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DVARNELO_WERROR=ON -DVARNELO_SANITIZE=ON -DVARNELO_FUZZ=ON
cmake --build build-test
(cd build-test && ctest --output-on-failure -j2 "$@")

# A packager's build too: Release with the default compiler, no sanitizers.
# The optimiser links differently (it may devirtualise a call through a
# plain interface into the real service's code), so the logic's executables
# must link and pass here as well; only they are built, not the window.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNELO_TESTS=ON
cmake --build build-release --target logic_tests
ctest --test-dir build-release --output-on-failure -j2 -L logic
