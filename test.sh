#!/bin/bash
# Installs what is missing, builds everything and runs every test: the release build runs the tests
# that need it (labelled "release"), the debug build (AddressSanitizer + UBSan) runs the rest, a
# clang build runs them again with float-to-int casts checked too, and each fuzzer runs briefly over
# its committed corpus. The GL, window and sound tests start their own virtual display (xvfb-run).
# Last, the browser build and its tests in headless Chromium. All of it runs with a home of its
# own, and the player's own settings file must be untouched at the end.
# Ends with one summary line per pass and "N passed, M failed".
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test
jobs=$(nproc)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# Everything runs with a home of its own, so no test can reach the player's own files; at the end
# the player's settings file (if there is one) must be exactly as it was. npm keeps its own setup.
players_settings="${XDG_DATA_HOME:-$HOME/.local/share}/sorvane/settings.txt"
fingerprint() { if [ -e "$1" ]; then stat -c '%s %y %i' "$1"; sha256sum < "$1"; else echo "none"; fi; }
players_before=$(fingerprint "$players_settings")
export npm_config_cache="${npm_config_cache:-$HOME/.npm}" npm_config_userconfig="${npm_config_userconfig:-$HOME/.npmrc}"
export HOME="$logs/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_PICTURES_DIR XDG_CACHE_HOME
mkdir -p "$HOME"
summary=()
total_passed=0

# Runs ctest in a build folder and notes its count under a name.
pass() {
  local name=$1 dir=$2
  shift 2
  (cd "$dir" && ctest -j "$jobs" --output-on-failure --timeout 900 "$@") | tee "$logs/ctest"
  local count
  count=$(grep -Eo 'tests failed out of [0-9]+' "$logs/ctest" | grep -Eo '[0-9]+$' || echo 0)
  summary+=("$name: $count passed")
  total_passed=$((total_passed + count))
}

# run.sh shares build/release and turns the tests off there: turn them back on.
cmake --preset release -DSORVANE_TESTS=ON -DSORVANE_BENCH=ON >/dev/null
cmake --build --preset release -j "$jobs" --target release_pass
pass "release build (JVM host, the kill test, release-only tests)" build/release -L release --no-tests=ignore

cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
pass "debug build (AddressSanitizer + UBSan)" build/debug -LE release

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
pass "clang build (the same, float-to-int casts checked)" build/fuzz -LE release

# Each parser's fuzzer for a few seconds over its corpus (new finds go to a scratch folder). The
# long run is in the README.
fuzzed=0
for name in settings plist particles picture replay; do
  scratch=$(mktemp -d -p "$logs")
  if ! build/fuzz/tests/fuzz/fuzz_$name -max_total_time=8 -timeout=20 -rss_limit_mb=2048 -malloc_limit_mb=512 \
      -artifact_prefix="$logs/" "$scratch" tests/fuzz/corpus/$name >"$logs/fuzz" 2>&1; then
    tail -40 "$logs/fuzz"
    echo "fuzz_$name found a fault; the input is above (run the fuzzer on it to see it again)"
    exit 1
  fi
  runs=$(grep -Eo '^#[0-9]+' "$logs/fuzz" | tail -1 | tr -d '#')
  echo "fuzz_$name: ${runs:-0} inputs, no fault"
  fuzzed=$((fuzzed + 1))
done
summary+=("fuzzers (8 s each over tests/fuzz/corpus): $fuzzed passed")
total_passed=$((total_passed + fuzzed))


# The browser build, and its tests in the system's headless Chromium (WebGL through SwiftShader),
# in Firefox ESR and WebKit in windows on a virtual display, compared with the desktop program
# built above. Every browser step has its own time limit.
scripts/deps.sh web-test
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
if [ ! -d tests/web/node_modules/puppeteer-core ] || [ tests/web/package-lock.json -nt tests/web/node_modules ]; then
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 timeout 300 npm ci --no-audit --no-fund --loglevel=error)
fi
timeout 1200 xvfb-run -a -s "-screen 0 1280x1200x24" node tests/web/run.mjs --site build/web/site \
  --desktop build/release/platform/sorvane | tee "$logs/web"
webbed=$(grep -Eo '^web: [0-9]+ passed' "$logs/web" | grep -Eo '[0-9]+' || echo 0)
summary+=("browser build in Chromium, Firefox ESR and WebKit: $webbed passed")
total_passed=$((total_passed + webbed))

if [ "$(fingerprint "$players_settings")" != "$players_before" ]; then
  echo "the tests changed the player's own settings file $players_settings"
  exit 1
fi
summary+=("the player's own settings file ($players_settings): untouched")

echo
echo "test.sh summary"
for line in "${summary[@]}"; do echo "  $line"; done
echo "$total_passed passed, 0 failed"
