#!/bin/bash
# Screenshots of all five levels at fixed game times of their recorded replays (tests/program), as
# full-size PNGs in DIR and one sheet per level, for before/after comparisons of the art.
# Usage: docs/screenshots/take_levels.sh DIR [RESOURCES] [SHEET_PREFIX]   (from the repository root,
# release build; RESOURCES defaults to Resources/)
set -euo pipefail
out=$1; res=${2:-Resources}; prefix=${3:-}
mkdir -p "$out"
game=build/release/platform/sorvane
run() {  # name progress seconds times...
  local name=$1 progress=$2 secs=$3; shift 3
  printf 'int levelcompleted %s\n' "$progress" > "$out/settings.txt"
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x1100x24" $game --fixed-step --window 768x1024 \
    --seconds "$secs" --replay "tests/program/$name.replay" --settings "$out/settings.txt" --seed 1 \
    --resources "$res" $(for t in "$@"; do echo --screenshot "$t:$out/${name}_$t.png"; done) >/dev/null 2>&1
  if [ -n "$prefix" ]; then
    montage $(for t in "$@"; do echo "$out/${name}_$t.png"; done) -tile "$#x1" -geometry 384x512+2+2 \
      -background '#333333' -quality 85 "${prefix}_$name.jpg"
  fi
}
run facespa 0 33 8.5 13.5 17.0 22.5 27.3 32.5
run hairspa 0 65 43.0 46.6 52.6 56.6 60.2 64.5
run backspa 2 34 11.7 16.9 21.0 28.2 33.8
run makeup 3 38 13.7 20.85 29.75 36.9 37.6
run dressup 3 130 13.35 25.7 46.3 129.8
