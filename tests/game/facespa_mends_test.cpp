// The face spa played with cancelled touches, quick presses and presses on jars: the level never
// gets stuck and never silences what comes next.
#include <gtest/gtest.h>

#include "ChildPlay.h"
#include "levels/spa/FaceSpa.h"
#include "shared/GameState.h"

using namespace engine;

namespace {

class FaceSpaMends : public testkit::ChildPlay {
protected:
    void SetUp() override {
        ChildPlay::SetUp();
        IsScrollEnable = false;  // as a visit left mid-drag leaves it
        show(FaceSpa::scene());
        spa = static_cast<FaceSpa*>(running()->getChildren().front());
        advance(2.1);
    }
    void toPage(int page) {
        while (Which_Page < page) swipePanel(true);
        ASSERT_EQ(Which_Page, page);
    }
    void cancel() { touchCancel(finger().x, finger().y); }
    FaceSpa* spa = nullptr;
};

TEST_F(FaceSpaMends, ANewVisitStartsWithThePagerFree) {
    EXPECT_TRUE(IsScrollEnable);
    swipePanel(true);
    EXPECT_EQ(Which_Page, 2);
}

TEST_F(FaceSpaMends, ACancelledDragIsALetGo) {
    Vec2 start = pressPointOf(spa->Orange_Bowl);
    press(start);
    advance(0.35);
    moveTo({start.x, 340});
    moveTo({380, 600});
    ASSERT_FALSE(spa->Setting_Menu->isVisible());
    ASSERT_FALSE(IsScrollEnable);
    cancel();
    step();
    EXPECT_EQ(spa->Orange_Slice->getPosition(), spa->Rest_Of(spa->Orange_Slice));
    EXPECT_EQ(spa->Orange_Slice->getOpacity(), 0);
    EXPECT_TRUE(spa->Setting_Menu->isVisible());
    EXPECT_FALSE(spa->Tool_Picked);
    EXPECT_TRUE(IsScrollEnable);
    swipePanel(true);  // the pager follows the finger again
    EXPECT_EQ(Which_Page, 2);
}

TEST_F(FaceSpaMends, ACancelledWashLosesItsWaitingReward) {
    toPage(2);
    useTool(spa->Green_Applier, {{380, 600}, {420, 620}, {380, 650}});
    Vec2 start = pressPointOf(spa->Shower_Icon_1);
    press(start);
    moveTo({start.x, 340});
    moveTo({500, 470});
    advance(1.0);
    cancel();
    advance(3.0);
    EXPECT_EQ(spa->Green_Painted, 1);
    EXPECT_EQ(spa->Dirty_Mask->getOpacity(), 255);
    EXPECT_EQ(spa->Shower->getOpacity(), 0);
    EXPECT_EQ(spa->Shower_Icon_1->getOpacity(), 255);
}

TEST_F(FaceSpaMends, TheMenuComesBackAfterAPressOnAJarBeforeAnyTool) {
    toPage(2);
    press(pressPointOf(spa->Green_Jar));
    ASSERT_EQ(spa->Tool_Id, 0);
    EXPECT_FALSE(spa->Setting_Menu->isVisible());
    letGo();
    EXPECT_TRUE(spa->Setting_Menu->isVisible());
}

TEST_F(FaceSpaMends, OnlyLiftingTheShowerItselfPausesTheSounds) {
    toPage(2);
    Vec2 start = pressPointOf(spa->Shower_Icon_1);
    press(start);
    moveTo({start.x, 340});
    moveTo({500, 470});
    letGo();
    EXPECT_EQ(audio().countCalls("pauseAllEffects"), 1u);
    ASSERT_EQ(spa->Tool_Id, 3);
    // A press on the jar, a touch on the room: the shower is no longer in hand.
    press(pressPointOf(spa->Green_Jar));
    letGo();
    press({700, 700});
    moveTo({650, 650});
    letGo();
    EXPECT_EQ(audio().countCalls("pauseAllEffects"), 1u);
}

TEST_F(FaceSpaMends, TwoQuickPressesOnAJarLandTheApplierOnItsShelf) {
    toPage(2);
    Vec2 jar = pressPointOf(spa->Green_Jar);
    press(jar);
    letGo();
    advance(0.1);  // the applier is in the air
    ASSERT_NE(spa->Green_Applier->getPosition(), spa->Rest_Of(spa->Green_Applier));
    press(jar);
    letGo();
    advance(0.5);
    EXPECT_EQ(spa->Green_Applier->getPosition(), spa->Rest_Of(spa->Green_Applier));
}

}  // namespace
