// The face spa's play: which touches pick a tool up and drag it, what each tool does to the face,
// and what turning the page undoes.
#include <gtest/gtest.h>

#include "ChildPlay.h"
#include "levels/spa/FaceSpa.h"
#include "shared/GameState.h"
#include "host/Host.h"
#include "widgets/ScrollLayer.h"

using namespace engine;

namespace {

class FaceSpaTest : public testkit::ChildPlay {
protected:
    void SetUp() override {
        ChildPlay::SetUp();
        show(FaceSpa::scene());
        spa = static_cast<FaceSpa*>(running()->getChildren().front());
        advance(2.1);  // the panel has slid in and takes touches
        ASSERT_EQ(Which_Page, 1);
    }
    size_t said(const std::string& file) const { return audio().countCalls("playEffect " + file); }
    FaceSpa* spa = nullptr;
};

TEST_F(FaceSpaTest, ASidewaysSwipeFromAToolTurnsThePageInsteadOfDraggingIt) {
    Vec2 start = pressPointOf(spa->Orange_Bowl);
    press(start);
    EXPECT_EQ(spa->Tool_Id, 1);
    EXPECT_EQ(spa->Touched_Tool, 1);
    moveTo({start.x - 60, start.y}, 20);  // more than 40 units sideways, still on the panel
    EXPECT_EQ(spa->Touched_Tool, 0);
    advance(0.35);                          // the pick-up hop is over
    moveTo({start.x - 60, 420}, 20);        // even above the panel the tool stays where it is
    EXPECT_EQ(spa->Orange_Slice->getPosition(), spa->Rest_Of(spa->Orange_Slice));
    moveTo({start.x - 320, start.y}, 20);
    letGo();
    advance(0.5);
    EXPECT_EQ(Which_Page, 2);
}

TEST_F(FaceSpaTest, AToolHeldOverThePanelFollowsOnlyOnceTheFingerRisesAbove320) {
    Vec2 start = pressPointOf(spa->Orange_Bowl);
    press(start);
    advance(0.35);  // the pick-up hop moves the slice by itself for 0.3 s
    moveTo({start.x + 10, 300});
    EXPECT_FALSE(spa->Tool_Picked);
    EXPECT_EQ(spa->Orange_Slice->getPosition(), spa->Rest_Of(spa->Orange_Slice));
    moveTo({start.x + 10, 330});
    EXPECT_TRUE(spa->Tool_Picked);
    EXPECT_EQ(spa->Orange_Slice->getPosition(), Vec2(start.x + 10, 330));
    // Once dragging, coming back over the panel keeps it in hand.
    moveTo({start.x + 10, 250});
    EXPECT_EQ(spa->Orange_Slice->getPosition(), Vec2(start.x + 10, 250));
    letGo();
    step();
    EXPECT_EQ(spa->Orange_Slice->getPosition(), spa->Rest_Of(spa->Orange_Slice));
    EXPECT_EQ(spa->Orange_Slice->getOpacity(), 0);
    EXPECT_TRUE(spa->Setting_Menu->isVisible());
}

TEST_F(FaceSpaTest, PickingUpAnApplierCountsItsMaskAtOnce) {
    toPage(3);
    press(pressPointOf(spa->Pink_Applier));
    EXPECT_EQ(spa->PinkMask_Done, 1);
    EXPECT_FALSE(spa->Setting_Menu->isVisible());
    letGo();
    EXPECT_EQ(spa->PinkMask_Done, 1);
    // The jar only makes the applier hop.
    press(pressPointOf(spa->Pink_Jar));
    EXPECT_EQ(spa->Tool_Id, 4);
    EXPECT_GT(spa->Pink_Applier->numberOfRunningActions(), 0u);
    letGo();
}

TEST_F(FaceSpaTest, VoiceLinesOncePerSceneOrAtEveryPickUp) {
    // Whether the line is heard after a press on `tool`.
    auto speaks = [&](Node* tool, const std::string& line) {
        press(pressPointOf(tool));
        bool playing = false;
        for (auto& [id, e] : audio().effects) playing = playing || e.file == line;
        letGo();
        return playing;
    };
    EXPECT_TRUE(speaks(spa->Orange_Bowl, "let me rub some orange slices.mp3"));
    EXPECT_TRUE(speaks(spa->Orange_Bowl, "let me rub some orange slices.mp3"));  // until it is done
    toPage(4);
    EXPECT_TRUE(speaks(spa->Plucker, "let me remove them.mp3"));
    EXPECT_FALSE(speaks(spa->Plucker, "let me remove them.mp3"));  // once a scene
    EXPECT_TRUE(speaks(spa->Dots_Jar, "let me clean with the ear bud.mp3"));
    EXPECT_FALSE(speaks(spa->Dots_Jar, "let me clean with the ear bud.mp3"));
}

TEST_F(FaceSpaTest, ThePluckerRestsTurnedAfterItsFirstUse) {
    toPage(4);
    EXPECT_EQ(spa->Plucker->getRotation(), 0);
    useTool(spa->Plucker, {{300, 500}});
    step();
    EXPECT_EQ(spa->Plucker->getRotation(), 180);
    EXPECT_EQ(spa->Plucker->getPosition(), spa->Rest_Of(spa->Plucker));
}

TEST_F(FaceSpaTest, EveryPimpleAndEveryDotGoneFinishesTheirTreatments) {
    toPage(4);
    const Vec2 spots[] = {{375, 710}, {460, 770}, {510, 590}, {420, 530}, {360, 430}, {290, 470}, {260, 570}};
    std::vector<Vec2> plucks, buds;
    for (Vec2 s : spots) {
        plucks.push_back(s - Vec2(60, 145));  // the plucker's tip
        buds.push_back(s + Vec2(90, -100));   // the ear bud's tip
    }
    useTool(spa->Plucker, plucks);
    EXPECT_EQ(spa->Pimples_Done, 1);
    EXPECT_EQ(said("pimple.mp3"), 7u);
    useTool(spa->Dots_Remover, buds);
    EXPECT_EQ(spa->Dots_Done, 1);
    EXPECT_EQ(said("bud .mp3"), 7u);
    EXPECT_EQ(said("Partical.mp3"), 2u);  // one reward each, not one per later move
}

TEST_F(FaceSpaTest, OnlyTheRightEyebrowCompletesTheTweezer) {
    toPage(5);
    // Over the left brow hairs (500, 725), (450, 715), (420, 705): the tip is 50 left, 55 up.
    useTool(spa->Tweezer_Icon, {{550, 670}, {500, 660}, {470, 650}});
    EXPECT_GE(said("scissor.mp3"), 3u);
    EXPECT_EQ(spa->Tweezer_Done, 0);
    useTool(spa->Tweezer_Icon, {{340, 667}});  // right hair 2 at (290, 722)
    EXPECT_EQ(spa->Tweezer_Done, 1);
}

class FaceSpaPaint : public FaceSpaTest {
protected:
    void paintGreen() {
        toPage(2);
        useTool(spa->Green_Applier, {{380, 600}, {420, 620}, {380, 650}});
        ASSERT_EQ(spa->Green_Painted, 1);
    }
    void showerOnFace(double holdSeconds) {
        Vec2 start = pressPointOf(spa->Shower_Icon_1);
        press(start);
        moveTo({start.x, 340});
        moveTo({500, 470});  // the spray lands at (-150, +130): on the face target
        advance(holdSeconds);
        letGo();
    }
};

TEST_F(FaceSpaPaint, AFarAwayTouchPaintsOneWindowsWorthAndDoesNotHang) {
    toPage(2);
    Vec2 start = pressPointOf(spa->Green_Applier);
    press(start);
    moveTo({start.x, 400});
    unsigned before = spa->Green_Paint->getDrawCount();
    touchMove(1e8f, 400);
    EXPECT_LE(spa->Green_Paint->getDrawCount() - before, 2048u);
    letGo();
}

TEST_F(FaceSpaPaint, LiftingTheShowerWithin2Point5SecondsCancelsTheWashReward) {
    paintGreen();
    showerOnFace(1.0);
    advance(3.0);
    EXPECT_EQ(spa->Green_Painted, 1);
    EXPECT_EQ(spa->Dirty_Mask->getOpacity(), 255);
    EXPECT_EQ(said("wow quite better.mp3"), 0u);
}

TEST_F(FaceSpaPaint, AWashHeldLongEnoughFadesTheDirtAndRewardsOnce) {
    paintGreen();
    showerOnFace(3.0);
    EXPECT_EQ(spa->Green_Painted, 2);
    EXPECT_EQ(spa->Dirty_Mask->getOpacity(), 0);
    EXPECT_EQ(said("wow quite better.mp3"), 1u);
    showerOnFace(3.0);
    EXPECT_EQ(said("wow quite better.mp3"), 1u);
}

TEST_F(FaceSpaPaint, LeavingPage2WipesThePaintButALaterWashStillCounts) {
    paintGreen();
    unsigned clearsBefore = spa->Green_Paint->getDrawCount();
    toPage(3);
    EXPECT_GT(spa->Green_Paint->getDrawCount(), clearsBefore);  // wiped
    EXPECT_EQ(spa->Green_Painted, 1);
    toPage(2);
    showerOnFace(3.0);
    EXPECT_EQ(spa->Dirty_Mask->getOpacity(), 0);
    EXPECT_EQ(said("wow quite better.mp3"), 1u);
}

TEST_F(FaceSpaTest, ToolNoisesPlayAtMostOncePerPeriod) {
    toPage(7);
    Vec2 start = pressPointOf(spa->Sponge);
    press(start);
    moveTo({start.x, 340});
    moveTo({740, 600}, 6);  // inside the sponge's sound window, many small moves
    size_t n = said("soap scrub.mp3");
    EXPECT_GE(n, 1u);
    advance(0.7);
    moveTo({745, 610}, 6);
    EXPECT_EQ(said("soap scrub.mp3"), n + 1);
    letGo();
}

}  // namespace
