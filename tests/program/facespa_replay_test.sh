#!/bin/bash
# The program plays a recorded child's game headless: title, level selection and the whole face
# spa, and the finished level is stored.
#
# Beside its twin, FaceSpaEndToEnd in tests/e2e/facespa_e2e.cpp, which this replay was recorded
# from: this one plays the shipped program itself (its options, the headless platform, the replay
# reader, the settings file on disk and the trace, whose lines the screen checks and any reshaping
# compare), which the in-process test never runs.
source "$(dirname "$0")/replay_kit.sh"

play facespa.replay 38
expect_scenes "SplashScreen HelloWorld LevelSelection FaceSpa LevelSelection HairSpa"
grep -q ' log levelcheck 1$' "$tmp/trace.txt" || fail "the face spa was not finished"
expect_stored 1
echo "face spa replay: 1 passed, 0 failed"
