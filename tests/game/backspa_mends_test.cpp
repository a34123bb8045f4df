// The back spa's stones played the way that used to go wrong: a touch after a stone was let go, a
// press on a stone already laid, fingers that keep moving over six laid stones, a round of stones
// left half-way, a stone in hand when the touch is cancelled. (What every spa level does with a
// cancelled touch, a jar, a tool of another page and a new visit: spa_toolkit_test.cpp.)
#include <gtest/gtest.h>

#include "BackSpaPlay.h"

using namespace engine;

namespace {

class BackSpaMends : public testkit::BackSpaPlay {
protected:
    void SetUp() override {
        BackSpaPlay::SetUp();
        openBackSpa();
    }
    size_t said(const std::string& file) const { return audio().countCalls("playEffect " + file); }
    // Lays five stones, then carries the sixth onto its place in one move and keeps it there.
    double layTheLastStoneAndHold() {
        for (int i = 0; i < BackSpa::kStones - 1; ++i) layStone(i);
        Vec2 last = BackSpa::Stone_Place(5);
        carryStone(5, last + Vec2(0, 80), false);
        moveTo(window(last - Vec2(0, 20)), 1000);
        EXPECT_TRUE(spa->Placed_Stone[5]->isVisible());
        return now();
    }
};

TEST_F(BackSpaMends, ATouchAfterAStoneWasLetGoDragsNoStone) {
    toPage(2);
    carryStone(0, {500, 700});  // dropped away from its place: back into the bowl
    ASSERT_EQ(spa->Stone_Index, 1);
    ASSERT_EQ(spa->Tool_Id, 4);
    Sprite* stone = spa->Panel_Stone[0];
    ASSERT_EQ(stone->getPosition(), spa->Rest_Of(stone));
    // A finger on the room, rising above the panel.
    press({700, 700});
    moveTo({650, 650});
    moveTo({600, 500});
    EXPECT_EQ(stone->getPosition(), spa->Rest_Of(stone));
    EXPECT_FALSE(spa->Stone_Hint[0]->isVisible());
    EXPECT_EQ(spa->Touched_Tool, 0);
    letGo();
    EXPECT_EQ(spa->Stone_Index, 1);  // kept: the touch end puts that stone back
}

TEST_F(BackSpaMends, APressOnALaidStonePicksTheVisibleOneBelowIt) {
    toPage(2);
    layStone(5);
    ASSERT_FALSE(spa->Panel_Stone[5]->isVisible());
    // Stone 6 lay on top of stone 5 here; it is hidden now, so stone 5 is the one the child sees.
    Vec2 tested{615, 225};
    ASSERT_TRUE(spa->Panel_Stone[5]->boundingBox().containsPoint(tested));
    ASSERT_TRUE(spa->Panel_Stone[4]->boundingBox().containsPoint(tested));
    press(tested - Vec2(0, 30));
    EXPECT_EQ(spa->Stone_Index, 5);
    moveTo({finger().x, 340});
    moveTo(window({500, 700}));
    EXPECT_TRUE(spa->Panel_Stone[4]->getPosition().distance({500, 720}) < 0.01f);
    EXPECT_TRUE(spa->Panel_Stone[4]->isVisible());
    letGo();
}

TEST_F(BackSpaMends, SixLaidStonesUnderAMovingFingerArmTheirTimerOnce) {
    toPage(2);
    double laid = layTheLastStoneAndHold();
    // The finger keeps moving over the last stone's place for four seconds.
    float last = 1;
    for (int i = 0; i < 240; ++i) {
        moveTo({finger().x + (i % 2 ? 2.0f : -2.0f), finger().y}, 1000);
        EXPECT_LE(spa->Progress_Fill->getScaleY(), last) << "the bar restarted at frame " << i;
        last = spa->Progress_Fill->getScaleY();
    }
    EXPECT_EQ(said("have to wait for a while.mp3"), 1u);
    letGo();
    while (now() < laid + 7.4) step();
    EXPECT_EQ(spa->Stones_Done, 1);
    EXPECT_EQ(said("Partical.mp3"), 1u);
    EXPECT_EQ(said("have to wait for a while.mp3"), 1u);
}

TEST_F(BackSpaMends, ARoundLeftHalfWayGivesNoRewardEvenIfPageTwoShowsAgainInTime) {
    toPage(2);
    double laid = layTheLastStoneAndHold();
    letGo();
    advance(2.0);  // the bar is running down
    ASSERT_LT(spa->Progress_Fill->getScaleY(), 1);
    toPage(1);
    toPage(2);
    while (now() < laid + 8.0) step();
    EXPECT_EQ(spa->Stones_Done, 0);
    EXPECT_EQ(said("Partical.mp3"), 0u);
    EXPECT_EQ(spa->Progress_Fill->getOpacity(), 0);
    EXPECT_EQ(spa->Progress_Fill->getScaleY(), 1);
    EXPECT_EQ(spa->Progress_Fill->numberOfRunningActions(), 0u);
    for (int i = 0; i < BackSpa::kStones; ++i) {
        EXPECT_TRUE(spa->Panel_Stone[i]->isVisible());
        EXPECT_FALSE(spa->Placed_Stone[i]->isVisible());
    }
    // A new round, with the bowl silent now, earns the stones.
    size_t bowlLines = said("leave some stones on the back.mp3");
    laid = layTheLastStoneAndHold();
    letGo();
    EXPECT_EQ(said("leave some stones on the back.mp3"), bowlLines);
    while (now() < laid + 7.4) step();
    EXPECT_EQ(spa->Stones_Done, 1);
    EXPECT_EQ(said("have to wait for a while.mp3"), 2u);
}

TEST_F(BackSpaMends, ACancelledTouchPutsTheStoneInHandBackIntoTheBowl) {
    toPage(2);
    carryStone(0, {400, 700}, false);
    ASSERT_FALSE(spa->Setting_Menu->isVisible());
    touchCancel(finger().x, finger().y);
    step();
    EXPECT_EQ(spa->Panel_Stone[0]->getPosition(), spa->Rest_Of(spa->Panel_Stone[0]));
    EXPECT_TRUE(spa->Setting_Menu->isVisible());
    EXPECT_FALSE(spa->Tool_Picked);
}

}  // namespace
