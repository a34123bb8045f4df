#!/bin/bash
# Installs what is missing, builds the game and plays it. Arguments go to the game,
# for example: ./run.sh --headless --seconds 30 --trace
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh build
cmake --preset release -DSORVANE_TESTS=OFF -DSORVANE_BENCH=OFF >/dev/null
cmake --build --preset release --target sorvane_headless
exec build/release/platform/sorvane "$@"
