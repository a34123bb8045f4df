#!/bin/bash
# Installs what is missing, builds everything and runs every test: the release build runs the tests
# that need it (labelled "release"), then the debug build (AddressSanitizer + UBSan) runs the rest.
# The GL, window and sound tests start their own virtual display (xvfb-run, Mesa's llvmpipe).
# Last, the browser build and its tests in headless Chromium.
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

# The browser build, and its tests in the system's headless Chromium (WebGL through SwiftShader),
# compared with the desktop program built above. Every browser step has its own time limit.
scripts/deps.sh web-test
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
if [ ! -d tests/web/node_modules/puppeteer-core ] || [ tests/web/package-lock.json -nt tests/web/node_modules ]; then
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 timeout 300 npm ci --no-audit --no-fund --loglevel=error)
fi
timeout 900 node tests/web/run.mjs --site build/web/site --desktop build/release/platform/sorvane
