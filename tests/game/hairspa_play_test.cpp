// The hair spa's play: the panel sliding in, which touches drag a tool, what each tool does to the
// hair, the rewards and noises, what turning the page undoes, and the end of the level.
#include <gtest/gtest.h>

#include "SpaPlay.h"
#include "levels/spa/HairSpa.h"
#include "shared/GameState.h"

using namespace engine;

namespace {

// Plays the hair spa by finger: a test presses a tool on the sliding panel, drags it to spots on
// the hair, turns pages by swiping, and then reads opacities, done flags and recorded sounds. Each
// test starts on page 1 of a fresh scene whose panel has already come to rest, since the tools
// cannot be used before that. Opacity is the state that counts for spots, overlays and hair
// styles: 0 means absent and 255 fully there.
class HairSpaTest : public testkit::SpaPlay {
protected:
    void SetUp() override {
        SpaPlay::SetUp();
        open();
    }
    void open() {
        show(HairSpa::scene());
        spa = static_cast<HairSpa*>(running()->getChildren().front());
        advance(2.1);  // the panel has slid in and takes touches
        ASSERT_EQ(Which_Page, 1);
    }
    size_t said(const std::string& file) const { return audio().countCalls("playEffect " + file); }
    int opacity(const Sprite* s) const { return s->getOpacity(); }
    // Points into the scene on screen, so it must be set again whenever a new scene is shown.
    HairSpa* spa = nullptr;
};

TEST_F(HairSpaTest, ThePanelSlidesInFromTheLeftAfterHalfASecond) {
    // A second scene is needed because the fixture has already let the first one's panel slide in.
    show(HairSpa::scene());
    spa = static_cast<HairSpa*>(running()->getChildren().front());
    const double start = now();
    EXPECT_EQ(spa->Pager->getPositionX(), -3072);
    advance(0.5);
    EXPECT_EQ(spa->Pager->getPositionX(), -3072);
    advance(0.05);
    EXPECT_GT(spa->Pager->getPositionX(), -3072);
    // Brings the clock to 1.46 s after the start, whatever the frames so far added up to: the
    // panel is still short of its place. The next 0.1 s passes the end of the slide.
    advance(1.51 - (now() - start) - 0.05);
    EXPECT_LT(spa->Pager->getPositionX(), 0);
    advance(0.1);
    EXPECT_EQ(spa->Pager->getPositionX(), 0);
    EXPECT_EQ(Which_Page, 1);
}

TEST_F(HairSpaTest, TheShowerWorksUpTo820AndNotAbove) {
    Vec2 start = pressPointOf(spa->Shower_Icon_1);
    press(start);
    EXPECT_EQ(spa->Tool_Id, 2);
    // The shower on the shelf and the one in hand are two sprites that swap opacity on pick-up and
    // swap back when the finger lifts.
    EXPECT_EQ(opacity(spa->Shower), 255);
    EXPECT_EQ(opacity(spa->Shower_Icon_1), 0);
    moveTo({start.x, 340});
    EXPECT_EQ(said("shower.mp3"), 1u);
    moveTo({600, 820});
    EXPECT_EQ(spa->Shower->getPosition(), Vec2(600, 820));
    // The spray lands 150 to the left of the shower and 130 above it: (600, 820) gives (450, 950).
    EXPECT_EQ(spa->Shower_Target->getPosition(), Vec2(450, 950));
    advance(0.8);  // the noise may play again
    audio().clearCalls();
    moveTo({600, 821});
    // One unit above the limit the move is ignored: the shower stays where it last was and makes
    // no noise, though enough time has passed for one.
    EXPECT_EQ(spa->Shower->getPosition(), Vec2(600, 820));
    EXPECT_EQ(said("shower.mp3"), 0u);
    letGo();
    step();
    EXPECT_EQ(spa->Shower->getPosition(), spa->Rest_Of(spa->Shower));
    EXPECT_EQ(opacity(spa->Shower), 0);
    EXPECT_EQ(opacity(spa->Shower_Icon_1), 255);
}

TEST_F(HairSpaTest, ShowerBeforeAnyBubbleCountsTheShampoo) {
    // Every bubble is transparent at the start, so a shower over any spot finishes the shampoo.
    rinse(spa->Shower_Icon_1, {spa->Bubble[0]->getPosition()});
    EXPECT_EQ(spa->Shampoo_Done, 1);
    EXPECT_TRUE(logged("Shower Complete......"));
}

TEST_F(HairSpaTest, BubblesGrowOnTheHairAndKeepPulsing) {
    useTool(spa->Shampoo_Brush, {spa->Bubble[3]->getPosition()});
    advance(1.1);
    EXPECT_EQ(opacity(spa->Bubble[3]), 255);
    EXPECT_GE(spa->Bubble[3]->getScale(), 1.0f);
    float s = spa->Bubble[3]->getScale();
    advance(0.5);
    // A changed scale half a second later shows the pulse is running, as the growing is already
    // done.
    EXPECT_NE(spa->Bubble[3]->getScale(), s);
    EXPECT_GE(said("shampoo.mp3"), 1u);
    // Lathering alone earns nothing; the reward comes when the bubbles are rinsed off.
    EXPECT_EQ(spa->Shampoo_Rewarded, 0);
}

TEST_F(HairSpaTest, ABubbleStillGrowingIsNotWashedAndHoldsTheShampooBack) {
    // The bubble by the shower's shelf: the spray is on it as soon as the shower leaves the panel.
    Sprite* bubble = spa->Bubble[13];
    Vec2 b = bubble->getPosition();
    useTool(spa->Shampoo_Brush, {b});
    Vec2 start = pressPointOf(spa->Shower_Icon_1);
    press(start);
    moveTo({start.x, 340});
    // This and the next check secure the situation itself: the bubble is still growing and the
    // spray really touches it. Otherwise the bubble could survive simply because it was missed.
    ASSERT_LT(bubble->getScale(), 1.0f);
    ASSERT_TRUE(spa->Shower_Target->boundingBox().intersectsRect(bubble->boundingBox()));
    letGo();
    EXPECT_GT(opacity(bubble), 0);
    EXPECT_EQ(spa->Shampoo_Done, 0);
    // Long enough for the bubble to finish growing, after which the same shower can wash it.
    advance(1.5);
    std::vector<Sprite*> grown;  // the applier's way up passed others too
    for (Sprite* other : spa->Bubble)
        if (opacity(other) > 0) grown.push_back(other);
    rinse(spa->Shower_Icon_1, spotsOf(grown));
    EXPECT_EQ(opacity(bubble), 0);
    EXPECT_EQ(spa->Shampoo_Done, 1);
    EXPECT_EQ(said("Partical.mp3"), 1u);
}

TEST_F(HairSpaTest, ABubbleGrownAgainPulsesOnce) {
    Vec2 b = spa->Bubble[3]->getPosition();
    useTool(spa->Shampoo_Brush, {b});
    advance(1.5);
    size_t running = spa->Bubble[3]->numberOfRunningActions();
    rinse(spa->Shower_Icon_1, {b});
    advance(0.6);
    useTool(spa->Shampoo_Brush, {b});
    advance(1.5);
    // The pulse keeps running on a washed bubble, so growing it again must not add another. A
    // second pulse would show as a higher action count than after the first growth.
    EXPECT_EQ(spa->Bubble[3]->numberOfRunningActions(), running);
}

TEST_F(HairSpaTest, EveryBubbleWashedAwayFinishesTheShampooOnce) {
    lather(spa);
    // All bubbles must be fully grown first, since a growing one would not be washed off.
    advance(1.2);
    rinse(spa->Shower_Icon_1, spotsOf({spa->Bubble.begin(), spa->Bubble.end()}));
    EXPECT_EQ(spa->Shampoo_Done, 1);
    for (const Sprite* b : spa->Bubble) EXPECT_EQ(opacity(b), 0);
    EXPECT_EQ(said("Partical.mp3"), 1u);
    EXPECT_EQ(spa->Shampoo_Rewarded, 1);
}

TEST_F(HairSpaTest, CreamSpotsPaintedAndWashedFinishTheColour) {
    toPage(2);
    paintCream(spa);
    advance(1.2);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(opacity(spa->Cream[i]), 255) << i;
    EXPECT_GE(said("paint brush hair.mp3"), 1u);
    // Page 2 has its own shower icon; the one used for the shampoo belongs to page 1.
    rinse(spa->Shower_Icon_2, spotsOf({spa->Cream.begin(), spa->Cream.end()}));
    EXPECT_EQ(spa->HairColor_Done, 1);
    EXPECT_EQ(said("Partical.mp3"), 1u);
}

TEST_F(HairSpaTest, LeavingAPageWipesItsSpots) {
    useTool(spa->Shampoo_Brush, {spa->Bubble[3]->getPosition()});
    advance(1.2);
    toPage(2);
    EXPECT_EQ(opacity(spa->Bubble[3]), 0);
    // The scale is reset along with the opacity, so a bubble painted later grows from nothing
    // again.
    EXPECT_EQ(spa->Bubble[3]->getScale(), 0);
    toPage(1);
    advance(1.0);
    EXPECT_EQ(opacity(spa->Bubble[3]), 0);  // gone for good, though its pulse runs on
}

TEST_F(HairSpaTest, TheSprayCountsOncePerSecondOfSpraying) {
    toPage(3);
    Vec2 start = pressPointOf(spa->Spray_Bottle);
    press(start);
    EXPECT_EQ(spa->Tool_Id, 5);
    moveTo({start.x, 340});
    // The first spray already completes the treatment; the hold flag then blocks further ones
    // until a second has passed.
    EXPECT_EQ(spa->Spray_Done, 1);
    EXPECT_EQ(spa->Spray_Hold, 1);
    EXPECT_EQ(said("spray.mp3"), 1u);
    EXPECT_EQ(spa->Spray_Particle->getPosition(), finger() + Vec2(75, 135));
    advance(1.05);
    EXPECT_EQ(spa->Spray_Hold, 0);
    // With the hold over, moving the bottle sprays again and sets the flag anew.
    moveTo({start.x + 20, 400});
    EXPECT_EQ(spa->Spray_Hold, 1);
    letGo();
    // On release the particles are parked far outside the screen.
    EXPECT_EQ(spa->Spray_Particle->getPosition(), Vec2(20000, 20000));
}

TEST_F(HairSpaTest, TheCurlShowsCurlyHairWithABurstAndAWow) {
    toPage(3);
    audio().clearCalls();
    toTheHead(spa->Bounding_Tool);
    EXPECT_EQ(spa->Bounding_Done, 1);
    EXPECT_EQ(opacity(spa->Hair_4), 255);
    EXPECT_EQ(opacity(spa->Hair_1), 0);
    const auto& calls = audio().calls;
    // Gives the position of the first matching call, or the size of the list if there is none, so
    // positions can be compared for order.
    auto at = [&](const std::string& c) { return std::find(calls.begin(), calls.end(), c) - calls.begin(); };
    // The stop has to come before the reward sound, or it would cut that sound off.
    EXPECT_LT(at("stopAllEffects"), at("playEffect Partical.mp3"));
    EXPECT_EQ(at("playEffect Partical.mp3") + 1, at("playEffect wow.mp3"));
    for (const char* cheer : {"good one.mp3", "So nice.mp3", "So perfect.mp3"}) EXPECT_EQ(said(cheer), 0u);
    // The curls stay on pages 3 and 4 and go with page 2.
    toPage(4);
    EXPECT_EQ(opacity(spa->Hair_4), 255);
    toPage(2);
    EXPECT_EQ(opacity(spa->Hair_4), 0);
    EXPECT_EQ(opacity(spa->Hair_1), 255);
}

TEST_F(HairSpaTest, TheHairSpaShowsItsOverlaysThenTheNewStyle) {
    toPage(4);
    Vec2 start = pressPointOf(spa->HairSpa_Tool);
    press(start);
    moveTo({start.x, 340});
    while (spa->HairSpa_Done == 0 && finger().y < 1000) moveTo(finger() + Vec2(0, 10), 10);
    // The times below are measured from the moment the tool reached the head, not from the press.
    const double touched = now();
    EXPECT_EQ(spa->HairSpa_Done, 1);
    EXPECT_EQ(opacity(spa->HairSpa_Tool), 0);
    EXPECT_EQ(opacity(spa->Spa_Overlay_Top), 255);
    EXPECT_EQ(opacity(spa->Spa_Overlay_Back), 255);
    letGo();
    // 2.45 s after the touch the overlays still show; the next step, to 2.55 s, crosses the moment
    // when the new style replaces them.
    advance(2.45 - (now() - touched));
    EXPECT_EQ(opacity(spa->Spa_Overlay_Top), 255);
    EXPECT_EQ(opacity(spa->Hair_3), 0);
    EXPECT_EQ(said("Partical.mp3"), 0u);
    advance(0.1);
    EXPECT_EQ(opacity(spa->Spa_Overlay_Top), 0);
    EXPECT_EQ(opacity(spa->Hair_3), 255);
    EXPECT_EQ(opacity(spa->Hair_1), 0);
    EXPECT_EQ(opacity(spa->HairSpa_Tool), 255);
    EXPECT_EQ(said("Partical.mp3"), 1u);
    advance(5.0);  // it stays while page 4 shows
    EXPECT_EQ(opacity(spa->Hair_3), 255);
}

TEST_F(HairSpaTest, LeavingPage4BeforeTheStyleUndoesIt) {
    toPage(4);
    toTheHead(spa->HairSpa_Tool);
    // Turns back to page 3 before the style is due, which must cancel the pending change as well
    // as hide the overlays.
    swipePanel(false);
    ASSERT_EQ(Which_Page, 3);
    EXPECT_EQ(opacity(spa->Spa_Overlay_Top), 0);
    EXPECT_EQ(spa->HairSpa_Shown, 0);
    advance(2.5);
    EXPECT_EQ(opacity(spa->Hair_1), 255);
    EXPECT_EQ(opacity(spa->Hair_3), 0);
    EXPECT_EQ(spa->HairSpa_Done, 1);  // done stays done
    toPage(4);
    advance(3.0);  // the style was stopped: nothing comes back by itself
    EXPECT_EQ(opacity(spa->Hair_3), 0);
}

TEST_F(HairSpaTest, VoiceLinesOncePerSceneOrAtEveryPickUp) {
    // Presses and lifts without dragging, so only the pick-up itself can trigger the line.
    auto pickUp = [&](Node* tool) {
        press(pressPointOf(tool));
        letGo();
    };
    pickUp(spa->Shower_Icon_1);
    pickUp(spa->Shower_Icon_1);
    EXPECT_EQ(said("let me wash my hair.mp3"), 2u);
    pickUp(spa->Shampoo_Brush);
    pickUp(spa->Shampoo_Brush);
    EXPECT_EQ(said("i need to do the shampoo.mp3"), 2u);  // until the shampoo is done
    toPage(3);
    pickUp(spa->Bounding_Tool);
    pickUp(spa->Bounding_Tool);
    // The curl and hair spa lines are spoken once a scene, unlike the two lines of page 1 above.
    EXPECT_EQ(said("i need some curly hair let me play some curl.mp3"), 1u);
    toPage(4);
    pickUp(spa->HairSpa_Tool);
    pickUp(spa->HairSpa_Tool);
    EXPECT_EQ(said("i need some good hair style.mp3"), 1u);
}

TEST_F(HairSpaTest, ATouchAfterAFinishedDragMovesNoTool) {
    useTool(spa->Shampoo_Brush, {{300, 600}});
    step();
    const Vec2 rest = spa->Rest_Of(spa->Shampoo_Brush);
    ASSERT_EQ(spa->Shampoo_Brush->getPosition(), rest);
    // A touch that starts on the room and rises above the panel.
    press({700, 250});
    moveTo({700, 600});
    EXPECT_EQ(spa->Shampoo_Brush->getPosition(), rest);
    // Still the one noise of the finished drag: the second touch added none.
    EXPECT_EQ(said("shampoo.mp3"), 1u);
    letGo();
    // Nor on another page: the bubbles stay untouched.
    toPage(2);
    press({700, 250});
    moveTo({230, 415});
    for (const Sprite* b : spa->Bubble) EXPECT_EQ(opacity(b), 0);
    letGo();
}

TEST_F(HairSpaTest, ASwipeFromAToolTurnsThePageAndLeavesTheTool) {
    Vec2 start = pressPointOf(spa->Shampoo_Brush);
    press(start);
    EXPECT_EQ(spa->Touched_Tool, 1);
    moveTo({start.x + 60, start.y}, 20);
    EXPECT_EQ(spa->Touched_Tool, 0);
    // Waits out the hop a tool makes when picked up, so that its position can be compared with its
    // resting place.
    advance(0.35);
    moveTo({start.x + 60, 420}, 20);
    EXPECT_EQ(spa->Shampoo_Brush->getPosition(), spa->Rest_Of(spa->Shampoo_Brush));
    letGo();
}

TEST_F(HairSpaTest, OnlyASprayInHandStopsTheSounds) {
    toPage(3);
    useTool(spa->Spray_Bottle, {{380, 600}});
    // Taken after the bottle was used and let go, so only stops caused by the swipe would change
    // it.
    size_t stops = audio().countCalls("stopAllEffects");
    swipePanel(true);  // a lift with the spray still the last tool
    EXPECT_EQ(audio().countCalls("stopAllEffects"), stops);
}

class HairSpaEnd : public HairSpaTest {
protected:
    void playAll() { playHairSpa(spa); }
    // When the line was logged, in game seconds.
    double loggedAt(const std::string& line) const {
        // A trace line begins with its time and ends with the logged text. The length is compared
        // first because the subtraction is unsigned and would wrap on a shorter line; stod then
        // reads the leading number and ignores the rest. A text that was never logged gives -1.
        for (const std::string& t : traceLines())
            if (t.size() > line.size() && t.compare(t.size() - line.size(), line.size(), line) == 0 &&
                t.find(" log ") != std::string::npos)
                return std::stod(t);
        return -1;
    }
};

TEST_F(HairSpaEnd, AllFiveLiftTheProgressFrom1To2AndCallTheChildBack) {
    settings().setIntegerForKey("levelcompleted", 1);
    float y0 = spa->Menu_Button->getPositionY();
    playAll();
    const double done = loggedAt("levelcheck 2");
    ASSERT_GT(done, 0);
    EXPECT_EQ(spa->Shampoo_Done + spa->HairColor_Done + spa->Spray_Done + spa->Bounding_Done + spa->HairSpa_Done, 5);
    EXPECT_EQ(countLogged("levelcheck 2"), 1u);
    EXPECT_EQ(levelcompleted, 2);
    // Reading the settings file again proves the progress was written to it and not only raised in
    // memory.
    settings().open(settingsPath());
    EXPECT_EQ(settings().getIntegerForKey("levelcompleted"), 2);
    // The menu button waits 3.7 s from the last treatment, then slides after its own 0.1 s.
    advance(done + 3.75 - now());
    EXPECT_EQ(spa->Menu_Button->getPositionY(), y0);
    advance(0.15);
    EXPECT_LT(spa->Menu_Button->getPositionY(), y0);
    advance(1.5);
    EXPECT_NEAR(spa->Menu_Button->getPositionY(), 305, 1);
    EXPECT_GT(spa->Menu_Button->numberOfRunningActions(), 0u);
}

struct ProgressCase {
    int stored, expected;
};
class HairSpaProgress : public HairSpaEnd, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(HairSpaProgress, TheProgressRisesOnlyFrom1) {
    settings().setIntegerForKey("levelcompleted", GetParam().stored);
    // Writes the starting value to the file, because the test reads the file again at the end and
    // the level may have saved nothing.
    settings().flush();
    playAll();
    settings().open(settingsPath());
    EXPECT_EQ(settings().getIntegerForKey("levelcompleted"), GetParam().expected);
    EXPECT_EQ(countLogged("levelcheck 2"), GetParam().stored == 1 ? 1u : 0u);
}
// 0 is a level not yet reached and 2 one already finished; playing through must change neither.
// The step from 1 to 2 is covered by the test before.
INSTANTIATE_TEST_SUITE_P(Stored, HairSpaProgress, ::testing::Values(ProgressCase{0, 0}, ProgressCase{2, 2}));

}  // namespace
