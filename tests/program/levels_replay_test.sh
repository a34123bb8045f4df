#!/bin/bash
# From launch through the title to level selection: swipe to page 3 and back, tap the face spa,
# and the face spa starts a second after the tap. On a first run the pages between are locked,
# so only a strip really back on page 1 can start it.
set -u
bin="$1"
res="${2:-$(dirname "$0")/../../Resources}"  # the real pictures: the buttons are hit by their sizes
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; [ -f "$tmp/trace.txt" ] && grep -E ' (scene|audio) ' "$tmp/trace.txt" | head -40; exit 1; }

cat > "$tmp/replay.txt" <<'REPLAY'
# the title's play button has landed at (230, 400) by 3.2 s
4.00 down 230 450
4.05 up 230 450
# level selection from about 4.1 s; its strip has slid in by 5.6 s
6.00 down 600 512
6.05 move 450 512
6.10 move 300 512
6.15 up 300 512
6.60 down 600 512
6.65 move 450 512
6.70 move 300 512
6.75 up 300 512
# page 3 (the back spa, locked): a tap there starts nothing
7.30 down 384 512
7.35 up 384 512
8.00 down 200 512
8.05 move 350 512
8.10 move 500 512
8.15 up 500 512
8.60 down 200 512
8.65 move 350 512
8.70 move 500 512
8.75 up 500 512
# page 1: the face spa
9.40 down 384 512
9.45 up 384 512
REPLAY

"$bin" --headless --seconds 11 --replay "$tmp/replay.txt" --trace "$tmp/trace.txt" --settings "$tmp/s.txt" \
    --resources "$res" --seed 1 >"$tmp/out.txt" 2>&1 || fail "the run exits with $?: $(tail -5 "$tmp/out.txt")"

scenes=$(awk '$2 == "scene" { printf "%s ", $3 }' "$tmp/trace.txt")
[ "$scenes" = "SplashScreen HelloWorld LevelSelection FaceSpa " ] || fail "scenes in order: $scenes"
title=$(awk '$2 == "scene" && $3 == "HelloWorld" { print $1 }' "$tmp/trace.txt")
awk -v t="$title" 'BEGIN { exit !(t >= 1.99 && t <= 2.05) }' || fail "the title starts at $title"
face=$(awk '$2 == "scene" && $3 == "FaceSpa" { print $1 }' "$tmp/trace.txt")
awk -v t="$face" 'BEGIN { exit !(t >= 10.44 && t <= 10.50) }' || fail "the face spa starts at $face, not a second after the tap at 9.45"
sparkles=$(grep -c 'audio playEffect "1.sparkle for hair.mp3"' "$tmp/trace.txt")
[ "$sparkles" -eq 1 ] || fail "$sparkles sparkles, not one"
spark=$(awk '$2 == "audio" && /1.sparkle for hair/ { print $1 }' "$tmp/trace.txt")
awk -v t="$spark" 'BEGIN { exit !(t >= 9.90 && t <= 10.00) }' || fail "the sparkle plays at $spark"
grep -q ' host hideMore' <(awk '$1 >= 10.4' "$tmp/trace.txt") || fail "no hideMore at the hand-over"
echo "level selection replay: passed"
