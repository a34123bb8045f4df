#!/bin/bash
# The program plays a recorded child's wardrobe headless: with the spa levels done (stored
# progress 3), level selection, the dress-up level, three whole looks chosen by touch, and the
# menu button back to level selection. The level is finished in memory only.
set -u
bin="$1"
here="$(cd "$(dirname "$0")" && pwd)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

printf 'int levelcompleted 3\n' > "$tmp/settings.txt"
"$bin" --headless --seconds 131 --replay "$here/dressup.replay" --trace "$tmp/trace.txt" \
    --settings "$tmp/settings.txt" --lang en --seed 1 --resources "$here/../../Resources" 2>/dev/null ||
    fail "the run exits with $?"
scenes=$(grep -E '^[0-9.]+ scene ' "$tmp/trace.txt" | awk '{print $3}' | tr '\n' ' ')
[ "$scenes" = "SplashScreen HelloWorld LevelSelection DressUp LevelSelection " ] || fail "scenes: $scenes"
taps=$(grep -c ' log Shape Item Tag ' "$tmp/trace.txt")
[ "$taps" = 18 ] || fail "$taps items put on, not 18"
# The six categories of the last look, in category order.
last=$(grep ' log Shape Item Tag ' "$tmp/trace.txt" | tail -6 | awk '{print $NF}' | tr '\n' ' ')
[ "$last" = "10 10 10 10 9 10 " ] || fail "the last look: $last"
grep -q ' log levelcheck 4$' "$tmp/trace.txt" || fail "the wardrobe was not finished"
grep -q ' audio playEffect "sparkle 6.mp3"' "$tmp/trace.txt" || fail "no sparkle for the shoes"
grep -q '^int levelcompleted 3$' "$tmp/settings.txt" || fail "the stored progress changed"
echo "dress-up replay: 1 passed, 0 failed"
