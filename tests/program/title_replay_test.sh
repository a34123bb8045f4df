#!/bin/bash
# From launch to level selection in the headless program: the splash, the title 2 s later, a tap on
# the play button while it is still flat does nothing, a tap once it has popped up leads on.
set -u
bin="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; cat "$tmp/trace.txt" 2>/dev/null | head -80; exit 1; }

# The title starts at about 2.0 s; the play button is flat until 2.3 s and lands on (230, 400).
cat > "$tmp/replay.txt" <<'REPLAY'
2.10 down 230 450
2.15 up 230 450
4.50 down 230 440
4.55 up 230 440
REPLAY
"$bin" --headless --seconds 5 --replay "$tmp/replay.txt" --trace "$tmp/trace.txt" --settings "$tmp/s.txt" \
    --lang en || fail "the run exits with $?"

scenes=$(grep -E '^[0-9.]+ scene ' "$tmp/trace.txt" | cut -d' ' -f3 | tr '\n' ' ')
[ "$scenes" = "SplashScreen HelloWorld LevelSelection " ] || fail "scenes were: $scenes"
title=$(grep -E ' scene HelloWorld$' "$tmp/trace.txt" | cut -d' ' -f1)
awk -v t="$title" 'BEGIN { exit !(t >= 2.0 && t < 2.1) }' || fail "the title started at $title"
presses=$(grep -c ' log Play Button$' "$tmp/trace.txt")
[ "$presses" -eq 2 ] || fail "one press logs \"Play Button\" twice, got $presses"
first=$(grep -m1 ' log Play Button$' "$tmp/trace.txt" | cut -d' ' -f1)
awk -v t="$first" 'BEGIN { exit !(t >= 4.5) }' || fail "the flat button took a tap at $first"
grep -q 'audio playEffect "Other button.mp3"' "$tmp/trace.txt" || fail "no button sound"
echo "title replay: passed"
