#!/bin/bash
# Installs what is missing, builds the game and plays it in a window. Arguments go to the game,
# for example: ./run.sh --window 576x768, or without a window: ./run.sh --headless --seconds 30 --trace
# ./run.sh --web [PORT] builds the browser version and serves it on this machine.
# Paths given to the game (screenshots, replays, settings, traces) are the caller's: it runs from the
# caller's folder; only the build happens in the repository.
set -euo pipefail
repo=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" = --web ]; then
  cd "$repo"
  scripts/deps.sh web
  export NODE_PATH=/usr/share/nodejs
  cmake --preset web >/dev/null
  cmake --build --preset web
  exec node platform/web/serve.mjs build/web/site "${2:-8080}"
fi
(
  cd "$repo"
  scripts/deps.sh build
  cmake --preset release -DSORVANE_TESTS=OFF -DSORVANE_BENCH=OFF >/dev/null
  cmake --build --preset release --target sorvane
)
windowed=1
for a in "$@"; do
  case "$a" in --headless|--help|-h) windowed=0 ;; esac
done
if [ $windowed = 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display for the game's window; play it on a virtual one with \"xvfb-run -a ./run.sh --screenshot 5:shot.png --seconds 6\" (the picture shows what it drew), or without a window with \"./run.sh --headless --trace\""
  exit 1
fi
exec "$repo/build/release/platform/sorvane" "$@"
