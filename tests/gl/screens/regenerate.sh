#!/bin/bash
# Writes the reference pictures of the screen checks again from what the game draws now: run it
# on purpose, when the art or a drawing changes, look at every picture it changed (git status),
# and commit them. Usage: tests/gl/screens/regenerate.sh   (from anywhere; builds the release tree)
set -euo pipefail
cd "$(dirname "$0")/../../.."
scripts/deps.sh test
cmake --preset release -DSORVANE_TESTS=ON -DSORVANE_BENCH=ON >/dev/null
cmake --build --preset release -j "$(nproc)" --target desktop_tests sorvane
SORVANE_SCREENS_WRITE=1 SDL_AUDIODRIVER=dummy SORVANE_GL=es xvfb-run -a -s "-screen 0 800x1100x24" \
  build/release/tests/gl/desktop_tests --gtest_filter='Replays/Screens.*' --gtest_brief=1
git status --short tests/gl/screens
