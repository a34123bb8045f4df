#!/bin/bash
# The program plays a recorded child's game headless from a stored progress of 2: title, level
# selection, the whole back spa, and back to level selection into the make-up level; the finished
# level is stored.
#
# Beside its twin, BackSpaEndToEnd in tests/e2e/backspa_e2e.cpp, which this replay was recorded
# from: this one plays the shipped program itself (its options, the headless platform, the replay
# reader, the settings file on disk and the trace, whose lines the screen checks and any reshaping
# compare), which the in-process test never runs.
source "$(dirname "$0")/replay_kit.sh"

stored_progress 2
play backspa.replay 41
expect_scenes "SplashScreen HelloWorld LevelSelection BackSpa LevelSelection MakeUp"
finished=$(finished_in BackSpa 3)
[ "$finished" -eq 1 ] || fail "the back spa was finished $finished times"
expect_stored 3
echo "back spa replay: 1 passed, 0 failed"
