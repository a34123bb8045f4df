#!/bin/bash
# Installs what is missing, builds everything and runs every test: the release build runs the tests
# that need it (labelled "release"), then the debug build (AddressSanitizer + UBSan) runs the rest.
# The GL, window and sound tests start their own virtual display (xvfb-run, Mesa's llvmpipe).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test
jobs=$(nproc)

# run.sh shares build/release and turns the tests off there: turn them back on.
cmake --preset release -DSORVANE_TESTS=ON -DSORVANE_BENCH=ON >/dev/null
cmake --build --preset release -j "$jobs"
(cd build/release && ctest -j "$jobs" --output-on-failure --timeout 900 -L release --no-tests=ignore)

cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
(cd build/debug && ctest -j "$jobs" --output-on-failure --timeout 900 -LE release)
