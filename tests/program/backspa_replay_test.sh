#!/bin/bash
# The program plays a recorded child's game headless from a stored progress of 2: title, level
# selection, the whole back spa, and back to level selection into the make-up level; the finished
# level is stored.
source "$(dirname "$0")/replay_kit.sh"

stored_progress 2
play backspa.replay 41
expect_scenes "SplashScreen HelloWorld LevelSelection BackSpa LevelSelection MakeUp"
finished=$(finished_in BackSpa 3)
[ "$finished" -eq 1 ] || fail "the back spa was finished $finished times"
expect_stored 3
echo "back spa replay: 1 passed, 0 failed"
