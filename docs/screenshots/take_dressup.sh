#!/bin/bash
# Screenshots of the dress-up wardrobe from the recorded three looks (tests/program/dressup.replay,
# progress 3 stored): each category's column open with its thumbnails in place, and the three
# finished looks, as full-size PNGs in DIR and two contact sheets.
# Usage: docs/screenshots/take_dressup.sh DIR [SHEET_PREFIX]   (from the repository root, release build)
set -euo pipefail
out=$1; prefix=${2:-}
mkdir -p "$out"
columns="13.35 15.12 16.88 18.65 20.42 22.18"  # hair, necklace, dress, bracelet, skirt, shoes
looks="25.7 46.3 129.8"
printf 'int levelcompleted 3\n' > "$out/settings.txt"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x1100x24" build/release/platform/sorvane --fixed-step \
  --window 768x1024 --seconds 130 --replay tests/program/dressup.replay --settings "$out/settings.txt" --seed 1 \
  $(for t in $columns $looks; do echo --screenshot "$t:$out/dressup_$t.png"; done) >/dev/null 2>&1
if [ -n "$prefix" ]; then
  inputs() { for t in "$@"; do echo -i "$out/dressup_$t.png"; done; }
  ffmpeg -loglevel error -y $(inputs $columns) -filter_complex "hstack=6,scale=iw/2:-1" -q:v 3 \
    "${prefix}_columns.jpg"
  ffmpeg -loglevel error -y $(inputs $looks) -filter_complex "hstack=3,scale=iw/2:-1" -q:v 3 "${prefix}_looks.jpg"
fi
