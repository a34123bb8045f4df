#!/bin/bash
# The program plays a recorded child's game headless: title, level selection and the whole face
# spa, and the finished level is stored.
set -u
bin="$1"
here="$(cd "$(dirname "$0")" && pwd)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --seconds 38 --replay "$here/facespa.replay" --trace "$tmp/trace.txt" \
    --settings "$tmp/settings.txt" --lang en --seed 1 --resources "$here/../../Resources" || fail "the run exits with $?"
scenes=$(grep -E '^[0-9.]+ scene ' "$tmp/trace.txt" | awk '{print $3}' | tr '\n' ' ')
[ "$scenes" = "SplashScreen HelloWorld LevelSelection FaceSpa LevelSelection HairSpa " ] || fail "scenes: $scenes"
grep -q ' log levelcheck 1$' "$tmp/trace.txt" || fail "the face spa was not finished"
grep -q '^int levelcompleted 1$' "$tmp/settings.txt" || fail "the progress was not stored"
echo "face spa replay: 1 passed, 0 failed"
