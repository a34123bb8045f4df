#!/bin/bash
# The program plays a recorded child's game headless from a launch with progress 3 stored:
# level selection, every make-up category, the finished level and on to the dress-up level.
# The progress is lifted for the run only: the settings file keeps 3.
set -u
bin="$1"
here="$(cd "$(dirname "$0")" && pwd)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

printf 'int levelcompleted 3\n' > "$tmp/settings.txt"
"$bin" --headless --seconds 45 --replay "$here/makeup.replay" --trace "$tmp/trace.txt" \
    --settings "$tmp/settings.txt" --lang en --seed 1 --resources "$here/../../Resources" >/dev/null 2>&1 \
    || fail "the run exits with $?"
scenes=$(grep -E '^[0-9.]+ scene ' "$tmp/trace.txt" | awk '{print $3}' | tr '\n' ' ')
[ "$scenes" = "SplashScreen HelloWorld LevelSelection MakeUp DressUp " ] || fail "scenes: $scenes"
grep -q ' log levelcheck 4$' "$tmp/trace.txt" || fail "the make-up level was not finished"
for sound in "1.sparkle for hair.mp3" "6.sparkle for lipstick.mp3" "9.sparkle for flowercap.mp3"; do
    grep -q "audio playEffect \"$sound\"" "$tmp/trace.txt" || fail "no $sound"
done
grep -q '^int levelcompleted 3$' "$tmp/settings.txt" || fail "the stored progress changed"
echo "make-up replay: 1 passed, 0 failed"
