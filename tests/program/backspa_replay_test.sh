#!/bin/bash
# The program plays a recorded child's game headless from a stored progress of 2: title, level
# selection, the whole back spa, and back to level selection into the make-up level; the finished
# level is stored.
set -u
bin="$1"
here="$(cd "$(dirname "$0")" && pwd)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

echo 'int levelcompleted 2' > "$tmp/settings.txt"
"$bin" --headless --seconds 41 --replay "$here/backspa.replay" --trace "$tmp/trace.txt" \
    --settings "$tmp/settings.txt" --lang en --seed 1 --resources "$here/../../Resources" || fail "the run exits with $?"
scenes=$(grep -E '^[0-9.]+ scene ' "$tmp/trace.txt" | awk '{print $3}' | tr '\n' ' ')
[ "$scenes" = "SplashScreen HelloWorld LevelSelection BackSpa LevelSelection MakeUp " ] || fail "scenes: $scenes"
# Finished inside the back spa, not only reported by the level selection after it.
# (The level selection logs its own "levelcheck" as it is built, before its scene line.)
finished=$(awk '$2 == "scene" { scene = $3 } $0 ~ / log Level Screen$/ { scene = "" }
                $2 == "log" && $3 == "levelcheck" && $4 == 3 && scene == "BackSpa" { n++ } END { print n + 0 }' "$tmp/trace.txt")
[ "$finished" -eq 1 ] || fail "the back spa was finished $finished times"
grep -q '^int levelcompleted 3$' "$tmp/settings.txt" || fail "the progress was not stored: $(cat "$tmp/settings.txt")"
echo "back spa replay: 1 passed, 0 failed"
