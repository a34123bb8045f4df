#!/bin/bash
# The program plays a recorded child's wardrobe headless: with the spa levels done (stored
# progress 3), level selection, the dress-up level, three whole looks chosen by touch, and the
# menu button back to level selection. The level is finished in memory only.
#
# Beside its twin, DressUpEndToEnd.ThreeFinishedLooksByTouchAlone in tests/e2e/dressup_e2e.cpp,
# which this replay was recorded from: this one plays the shipped program itself (its options, the
# headless platform, the replay reader, the settings file on disk and the trace, whose lines the
# screen checks and any reshaping compare), which the in-process test never runs.
source "$(dirname "$0")/replay_kit.sh"

stored_progress 3
play dressup.replay 131
expect_scenes "SplashScreen HelloWorld LevelSelection DressUp LevelSelection"
taps=$(grep -c ' log Shape Item Tag ' "$tmp/trace.txt")
[ "$taps" = 18 ] || fail "$taps items put on, not 18"
# The six categories of the last look, in category order.
last=$(grep ' log Shape Item Tag ' "$tmp/trace.txt" | tail -6 | awk '{print $NF}' | tr '\n' ' ')
[ "$last" = "10 10 10 10 9 10 " ] || fail "the last look: $last"
grep -q ' log levelcheck 4$' "$tmp/trace.txt" || fail "the wardrobe was not finished"
grep -q ' audio playEffect "sparkle 6.mp3"' "$tmp/trace.txt" || fail "no sparkle for the shoes"
expect_stored 3
echo "dress-up replay: 1 passed, 0 failed"
