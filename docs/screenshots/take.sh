#!/bin/bash
# Screenshots of the title, level selection (at rest and while the strip slides) and the face spa
# at fixed game times, as full-size PNGs in DIR, and the contact sheets made from them.
# Usage: docs/screenshots/take.sh DIR [SHEET_PREFIX]   (from the repository root, release build)
set -euo pipefail
out=$1; prefix=${2:-}
mkdir -p "$out"
game=build/release/platform/sorvane
run() {  # replay seconds times...
  local replay=$1 secs=$2; shift 2
  rm -f "$out/settings.txt"
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x1100x24" $game --fixed-step --window 768x1024 \
    --seconds "$secs" --replay "$replay" --settings "$out/settings.txt" \
    $(for t in "$@"; do echo --screenshot "$t:$out/$(basename "$replay" .replay)_$t.png"; done) >/dev/null
}
run tests/program/facespa.replay 33 4.0 6.0 8.5 13.5 22.5 27.3 29.25 32.5
run docs/screenshots/slide.replay 7 6.2 6.4 6.6
if [ -n "$prefix" ]; then
  f="$out/facespa"; s="$out/slide"
  ffmpeg -loglevel error -y -i "${f}_4.0.png" -i "${f}_6.0.png" -i "${s}_6.4.png" -i "${s}_6.6.png" \
    -filter_complex "[0][1][2][3]hstack=4,scale=iw/2:-1" -q:v 3 "${prefix}_title_and_level_selection.jpg"
  ffmpeg -loglevel error -y -i "${f}_8.5.png" -i "${f}_13.5.png" -i "${f}_22.5.png" -i "${f}_27.3.png" \
    -i "${f}_32.5.png" -filter_complex "[0][1][2][3][4]hstack=5,scale=iw/2:-1" -q:v 3 "${prefix}_face_spa.jpg"
fi
