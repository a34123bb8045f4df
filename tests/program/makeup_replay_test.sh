#!/bin/bash
# The program plays a recorded child's game headless from a launch with progress 3 stored:
# level selection, every make-up category, the finished level and on to the dress-up level.
# The progress is lifted for the run only: the settings file keeps 3.
#
# Beside its twin, MakeUpEndToEnd in tests/e2e/makeup_e2e.cpp, which this replay was recorded
# from: this one plays the shipped program itself (its options, the headless platform, the replay
# reader, the settings file on disk and the trace, whose lines the screen checks and any reshaping
# compare), which the in-process test never runs.
source "$(dirname "$0")/replay_kit.sh"

stored_progress 3
play makeup.replay 45
expect_scenes "SplashScreen HelloWorld LevelSelection MakeUp DressUp"
grep -q ' log levelcheck 4$' "$tmp/trace.txt" || fail "the make-up level was not finished"
for sound in "1.sparkle for hair.mp3" "6.sparkle for lipstick.mp3" "9.sparkle for flowercap.mp3"; do
    grep -q "audio playEffect \"$sound\"" "$tmp/trace.txt" || fail "no $sound"
done
expect_stored 3
echo "make-up replay: 1 passed, 0 failed"
