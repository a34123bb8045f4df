// The back spa: how it starts, how each tool is picked up, the creams, the wash, the stones with
// their bar, what turning the page undoes, and the end of the level.
#include <gtest/gtest.h>

#include <cmath>

#include "BackSpaPlay.h"
#include "widgets/ScrollLayer.h"

using namespace engine;

namespace {

class BackSpaTest : public testkit::BackSpaPlay {
protected:
    void SetUp() override {
        BackSpaPlay::SetUp();
        openBackSpa();
        ASSERT_EQ(Which_Page, 1);
    }
    size_t said(const std::string& file) const { return audio().countCalls("playEffect " + file); }
    size_t rewards() const { return said("Partical.mp3"); }
};

TEST_F(BackSpaTest, StartsWithTheHostCallsInOrderAndTheSceneInItsBuildOrder) {
    std::vector<std::string> methods;
    for (const auto& c : recordingHost().calls) methods.push_back(c.method);
    EXPECT_EQ(methods, (std::vector<std::string>{"hideMore", "mainScreenFalse", "sendScreen"}));

    // The level's own children, sorted by z and then by the order they were added.
    std::vector<Node*> expected{spa->Paint_Layer,    spa->Shower_Particle, spa->Progress_Frame, spa->Shower_Target};
    auto at = [&](Node* n) { return std::find(spa->getChildren().begin(), spa->getChildren().end(), n); };
    for (size_t i = 1; i < expected.size(); ++i) EXPECT_LT(at(expected[i - 1]), at(expected[i]));
    EXPECT_LT(at(spa->Progress_Fill), at(spa->Stone_Hint[0]));  // z 4, added before the hints
    EXPECT_EQ(spa->Shower->getZOrder(), 26);
    EXPECT_EQ(spa->Back_Target->getZOrder(), 21);
    EXPECT_EQ(spa->Pager, Item_Scroll3);
    EXPECT_EQ(spa->Pager->getZOrder(), 20);
    // Under the cut-out: the bed, the body, then both creams; the brushes below everything.
    const auto& paint = spa->Paint_Layer->getChildren();
    EXPECT_EQ(paint, (std::vector<Node*>{spa->Green_Brush, spa->Pink_Brush, spa->Bed, spa->Body, spa->Green_Paint,
                                         spa->Pink_Paint, spa->Body_Cut}));
    // The stones lie between the bowl's back and front.
    for (Sprite* stone : spa->Panel_Stone) {
        EXPECT_GT(stone->getZOrder(), spa->Bowl_Back->getZOrder());
        EXPECT_LT(stone->getZOrder(), spa->Bowl_Front->getZOrder());
        EXPECT_EQ(stone->getParent(), spa->Page[1]);
    }
    for (int i = 0; i < BackSpa::kStones; ++i) {
        EXPECT_EQ(spa->Placed_Stone[i]->getPosition(), BackSpa::Stone_Place(i));
        EXPECT_FALSE(spa->Placed_Stone[i]->isVisible());
        EXPECT_FALSE(spa->Stone_Hint[i]->isVisible());
        EXPECT_GT(spa->Stone_Hint[i]->numberOfRunningActions(), 0u);  // pulsing, even hidden
    }
    EXPECT_EQ(spa->Progress_Frame->getOpacity(), 0);
    EXPECT_EQ(spa->Progress_Fill->getOpacity(), 0);
    EXPECT_EQ(said("i need some back spa.mp3"), 1u);
}

using BackSpaFromItsStart = testkit::BackSpaPlay;

TEST_F(BackSpaFromItsStart, ThePagerSlidesInFromTwoPagesLeftAfterHalfASecond) {
    show(BackSpa::scene());
    takeRunningBackSpa();
    advance(0.5);
    EXPECT_EQ(spa->Pager->getPositionX(), -1536);
    advance(0.5);
    EXPECT_GT(spa->Pager->getPositionX(), -1536);
    EXPECT_LT(spa->Pager->getPositionX(), 0);
    advance(0.55);
    EXPECT_EQ(spa->Pager->getPosition(), Vec2(0, 0));
}

TEST_F(BackSpaTest, PickingUpAnApplierSaysItsLineOnceAndCountsItsCreamAtOnce) {
    press(pressPointOf(spa->GreenCream_Applier, 1.0f));
    EXPECT_EQ(spa->Tool_Id, 1);
    EXPECT_TRUE(spa->Tool_Picked);
    EXPECT_EQ(spa->Green_Cream_Done, 1);
    EXPECT_EQ(spa->Green_Painted, 0);
    EXPECT_FALSE(spa->Setting_Menu->isVisible());
    letGo();
    EXPECT_TRUE(spa->Setting_Menu->isVisible());
    advance(0.4);
    press(pressPointOf(spa->GreenCream_Applier, 1.0f));
    letGo();
    EXPECT_EQ(said("let me apply some mask.mp3"), 1u);
    EXPECT_EQ(said("tap.mp3"), 2u);
}

TEST_F(BackSpaTest, AJarMakesOnlyItsApplierHopAndKeepsTheToolInHand) {
    press(pressPointOf(spa->Shower_Icon, 1.0f));
    letGo();
    ASSERT_EQ(spa->Tool_Id, 2);
    press(pressPointOf(spa->GreenCream_Jar, 1.0f));
    EXPECT_EQ(spa->Tool_Id, 2);
    EXPECT_GT(spa->GreenCream_Applier->numberOfRunningActions(), 0u);
    EXPECT_EQ(spa->PinkCream_Applier->numberOfRunningActions(), 0u);
    letGo();
    advance(0.4);
    EXPECT_EQ(spa->GreenCream_Applier->getPosition(), spa->Rest_Of(spa->GreenCream_Applier));
}

TEST_F(BackSpaTest, AToolOfTheOtherPageIsNotPickedUp) {
    // The pink jar lies on page 2; its recogniser still sees a press there while page 1 shows.
    press({100, 200});
    EXPECT_EQ(spa->Tool_Id, 0);
    EXPECT_EQ(said("tap.mp3"), 0u);
    EXPECT_TRUE(logged(" Which Page 1"));
    letGo();
}

TEST_F(BackSpaTest, TheCreamFollowsTheFingerOnlyFrom125UpAndPaintsOneTurnedStampPerUnit) {
    Vec2 start = pressPointOf(spa->GreenCream_Applier, 1.0f);
    press(start);
    moveTo({start.x, 340});
    ASSERT_TRUE(spa->Tool_Picked);
    moveTo(window({300, 110}));  // back down over the panel, below 125
    EXPECT_NE(spa->GreenCream_Applier->getPosition(), Vec2(300, 110));
    unsigned before = spa->Green_Paint->getDrawCount();
    moveTo(window({300, 400}));
    EXPECT_EQ(spa->GreenCream_Applier->getZOrder(), 108);
    EXPECT_TRUE(spa->GreenCream_Applier->getPosition().distance({300, 400}) < 0.01f);
    EXPECT_GT(spa->Green_Paint->getDrawCount(), before);
    EXPECT_EQ(spa->Green_Painted, 1);
    // One stamp per whole unit of the stroke, turned by a whole number of degrees; none for a
    // stroke shorter than one unit.
    const struct {
        float length;
        unsigned stamps;
    } strokes[] = {{10.5f, 10}, {0.5f, 0}, {1.0f, 0}, {2.5f, 2}};
    for (const auto& s : strokes) {
        before = spa->Green_Paint->getDrawCount();
        moveTo({finger().x + s.length, finger().y}, 100);  // one move event
        EXPECT_EQ(spa->Green_Paint->getDrawCount() - before, s.stamps) << s.length;
    }
    float turn = spa->Green_Brush->getRotation();
    EXPECT_EQ(turn, std::floor(turn));
    EXPECT_LT(turn, 360);
    letGo();
    step();
    EXPECT_EQ(spa->GreenCream_Applier->getPosition(), spa->Rest_Of(spa->GreenCream_Applier));
}

}  // namespace
