// The face spa played with quick presses and presses on jars: the level never gets stuck and never
// silences what comes next. (What every spa level does with a cancelled touch, a jar, a tool of
// another page and a new visit: spa_toolkit_test.cpp.)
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
        show(FaceSpa::scene());
        spa = static_cast<FaceSpa*>(running()->getChildren().front());
        advance(2.1);
    }
    FaceSpa* spa = nullptr;
};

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
