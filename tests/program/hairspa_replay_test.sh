#!/bin/bash
# The program plays a recorded child's game headless: title, level selection, the whole face spa,
# the whole hair spa and into the back spa; both finished levels are stored.
set -u
bin="$1"
here="$(cd "$(dirname "$0")" && pwd)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --seconds 71 --replay "$here/hairspa.replay" --trace "$tmp/trace.txt" \
    --settings "$tmp/settings.txt" --lang en --seed 1 --resources "$here/../../Resources" 2>"$tmp/log.txt" || fail "the run exits with $?"
scenes=$(grep -E '^[0-9.]+ scene ' "$tmp/trace.txt" | awk '{print $3}' | tr '\n' ' ')
want="SplashScreen HelloWorld LevelSelection FaceSpa LevelSelection HairSpa LevelSelection BackSpa "
[ "$scenes" = "$want" ] || fail "scenes: $scenes"
grep -q ' log levelcheck 1$' "$tmp/trace.txt" || fail "the face spa was not finished"
# The hair spa lifts the progress in its own scene (level selection logs the value it reads too).
awk '$2 == "scene" {s = $3} $2 == "log" && $3 == "levelcheck" && $4 == 2 && s == "HairSpa"' "$tmp/trace.txt" | grep -q . ||
    fail "the hair spa was not finished"
grep -q ' log Shower Complete......$' "$tmp/trace.txt" || fail "the shampoo was not washed off"
grep -q ' audio playEffect "wow.mp3"' "$tmp/trace.txt" || fail "the curls got no cheer"
grep -q '^int levelcompleted 2$' "$tmp/settings.txt" || fail "the progress was not stored"
echo "hair spa replay: 1 passed, 0 failed"
