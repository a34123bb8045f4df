#!/bin/bash
# The program plays a recorded child's whole game headless from a first launch without a settings
# file: the title, all five levels in order, each opened by the one before, and back to level
# selection. A second launch from the same settings file finds progress 3 and the back spa open.
# Re-record when a level changes: SORVANE_RECORD_REPLAY=FILE e2e_tests --gtest_filter='WholeGame.*',
# then the lines before the second press on the title's play button are whole_game.replay and the
# rest, shifted so that press is at 4.2167 s again, whole_game_relaunch.replay.
#
# Beside its twin, WholeGame in tests/e2e/whole_game_e2e.cpp, which this replay was recorded from:
# this one plays the shipped program itself (its options, the headless platform, the replay
# reader, the settings file on disk and the trace, whose lines the screen checks and any reshaping
# compare), which the in-process test never runs.
source "$(dirname "$0")/replay_kit.sh"

play whole_game.replay 174 "$tmp/first.txt"
want="SplashScreen HelloWorld LevelSelection FaceSpa LevelSelection HairSpa LevelSelection BackSpa LevelSelection"
want="$want MakeUp DressUp LevelSelection "
[ "$(scenes "$tmp/first.txt")" = "$want" ] || fail "scenes: $(scenes "$tmp/first.txt")"
for n in 1 2 3 4; do
    grep -q " log levelcheck $n\$" "$tmp/first.txt" || fail "level $n was not finished"
done
# The wardrobe's six categories, then its finished level.
wardrobe=$(sed -n '/ scene DressUp$/,$p' "$tmp/first.txt")
[ "$(grep -c ' log Shape Item Tag ' <<<"$wardrobe")" = 6 ] || fail "the wardrobe was not dressed in six items"
grep -q ' log levelcheck 4$' <<<"$wardrobe" || fail "the wardrobe was not finished"
expect_stored 3

play whole_game_relaunch.replay 10 "$tmp/second.txt"
[ "$(scenes "$tmp/second.txt")" = "SplashScreen HelloWorld LevelSelection BackSpa " ] ||
    fail "second launch: $(scenes "$tmp/second.txt")"
grep -q ' log levelcheck 3$' "$tmp/second.txt" || fail "the second launch does not find progress 3"
expect_stored 3
echo "whole game replay: 1 passed, 0 failed"
