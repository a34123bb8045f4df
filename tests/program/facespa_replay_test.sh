#!/bin/bash
# The program plays a recorded child's game headless: title, level selection and the whole face
# spa, and the finished level is stored.
source "$(dirname "$0")/replay_kit.sh"

play facespa.replay 38
expect_scenes "SplashScreen HelloWorld LevelSelection FaceSpa LevelSelection HairSpa"
grep -q ' log levelcheck 1$' "$tmp/trace.txt" || fail "the face spa was not finished"
expect_stored 1
echo "face spa replay: 1 passed, 0 failed"
