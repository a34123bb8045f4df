#!/bin/bash
# Installs what building and testing need on a Debian machine, once: apt-get when root,
# otherwise prints the one command to run.
# Usage: scripts/deps.sh build|test|web|web-test
set -euo pipefail
need=(cmake ninja-build g++ pkg-config libstb-dev)
case "${1:-build}" in
  web|web-test)
    # The browser build: Debian's emscripten compiles offline with node-acorn (NODE_PATH=/usr/share/nodejs).
    need=(cmake ninja-build libstb-dev emscripten node-acorn)
    command -v node >/dev/null || need+=(nodejs)
    command -v npm >/dev/null || need+=(npm)
    # Its tests: the system's Chromium (nothing downloads a browser), and the desktop program's
    # picture of the title on a virtual display to compare with.
    # Firefox ESR and WebKit (WebKitWebDriver with its MiniBrowser) run the page in windows there too.
    [ "$1" = web-test ] && need+=(chromium xvfb xauth firefox-esr webkit2gtk-driver)
    ;;
  *)
    # The window, GL drawing and sound; Mesa's drivers draw where the machine has no GPU of its own.
    need+=(libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libgl1-mesa-dri)
    ;;
esac
if [ "${1:-build}" = test ]; then
  need+=(libgtest-dev libgmock-dev libbenchmark-dev)
  # The host bridge's test runs a real JVM against the game's JNI host.
  need+=(openjdk-17-jdk-headless)
  # The GL tests draw under a virtual X display with Mesa's software renderer.
  need+=(xvfb xauth)
  # The peer programs the renderer benchmark is compared with.
  need+=(libsfml-dev)
  # The clang build (float-to-int casts checked) and its libFuzzer harnesses.
  need+=(clang libclang-rt-dev)
fi
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq || true
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "missing packages; run:  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
