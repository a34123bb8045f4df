#!/bin/bash
# The program plays a recorded child's game headless: title, level selection, the whole face spa,
# the whole hair spa and into the back spa; both finished levels are stored.
#
# Beside its twin, HairSpaEndToEnd in tests/e2e/hairspa_e2e.cpp, which this replay was recorded
# from: this one plays the shipped program itself (its options, the headless platform, the replay
# reader, the settings file on disk and the trace, whose lines the screen checks and any reshaping
# compare), which the in-process test never runs.
source "$(dirname "$0")/replay_kit.sh"

play hairspa.replay 71
expect_scenes "SplashScreen HelloWorld LevelSelection FaceSpa LevelSelection HairSpa LevelSelection BackSpa"
grep -q ' log levelcheck 1$' "$tmp/trace.txt" || fail "the face spa was not finished"
[ "$(finished_in HairSpa 2)" -ge 1 ] || fail "the hair spa was not finished"
grep -q ' log Shower Complete......$' "$tmp/trace.txt" || fail "the shampoo was not washed off"
grep -q ' audio playEffect "wow.mp3"' "$tmp/trace.txt" || fail "the curls got no cheer"
expect_stored 2
echo "hair spa replay: 1 passed, 0 failed"
