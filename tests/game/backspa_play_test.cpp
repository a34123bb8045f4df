// The back spa: how it starts, how each tool is picked up, the creams, the wash, the stones with
// their bar, what turning the page undoes, and the end of the level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BackSpaPlay.h"
#include "widgets/ScrollLayer.h"

using namespace engine;

namespace {

// Opens the level and makes sure that page 1 is showing before each test. The tests then play with
// press, moveTo and letGo, and read the result from the level's own fields and from the recorded
// sound calls.
class BackSpaTest : public testkit::BackSpaPlay {
protected:
    void SetUp() override {
        BackSpaPlay::SetUp();
        openBackSpa();
        ASSERT_EQ(Which_Page, 1);
    }
    // Counts the recorded requests to play this file, so a test can tell a sound played once from
    // one that was repeated.
    size_t said(const std::string& file) const { return audio().countCalls("playEffect " + file); }
    // The tests count rewards by their sound, which plays once for each.
    size_t rewards() const { return said("Partical.mp3"); }
};

TEST_F(BackSpaTest, StartsWithTheHostCallsInOrderAndTheSceneInItsBuildOrder) {
    std::vector<std::string> methods;
    for (const auto& c : recordingHost().calls) methods.push_back(c.method);
    EXPECT_EQ(methods, (std::vector<std::string>{"hideMore", "mainScreenFalse", "sendScreen"}));

    // The level's own children, sorted by z and then by the order they were added.
    std::vector<Node*> expected{spa->Paint_Layer,    spa->Shower_Particle, spa->Progress_Frame, spa->Shower_Target};
    // Gives a child's position in the level's list, so comparing two results compares their
    // drawing order.
    auto at = [&](Node* n) { return std::find(spa->getChildren().begin(), spa->getChildren().end(), n); };
    for (size_t i = 1; i < expected.size(); ++i) EXPECT_LT(at(expected[i - 1]), at(expected[i]));
    EXPECT_LT(at(spa->Progress_Fill), at(spa->Stone_Hint[0]));  // z 4, added before the hints
    EXPECT_EQ(spa->Shower->getZOrder(), 26);
    EXPECT_EQ(spa->Back_Target->getZOrder(), 21);
    EXPECT_EQ(spa->Pager, Item_Scroll3);
    EXPECT_EQ(spa->Pager->getZOrder(), 20);
    // Under the cut-out: the bed, the body, then both creams; the brushes below everything. Her
    // reactions' pictures lie among them (Reactions), added after all of these.
    std::vector<Node*> paint;
    // Leaves out the reaction pictures by file name, so that the list below fixes the order of the
    // bed, the body, the creams and the brushes alone.
    for (Node* n : spa->Paint_Layer->getChildren()) {
        std::string picture = dynamic_cast<Sprite*>(n) ? pictureOf(static_cast<Sprite*>(n)) : "";
        if (picture.rfind("react_", 0) != 0 && picture.rfind("mark_", 0) != 0) paint.push_back(n);
    }
    EXPECT_EQ(paint, (std::vector<Node*>{spa->Green_Brush, spa->Pink_Brush, spa->Bed, spa->Body, spa->Green_Paint,
                                         spa->Pink_Paint, spa->Body_Cut}));
    // The stones lie between the bowl's back and front.
    for (Sprite* stone : spa->Panel_Stone) {
        // Strictly between the two, so a stone is drawn over the bowl's back and behind its front
        // edge.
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
    // The bar is hidden through its opacity, not its visibility, and later tests read the same
    // value to see whether it shows.
    EXPECT_EQ(spa->Progress_Frame->getOpacity(), 0);
    EXPECT_EQ(spa->Progress_Fill->getOpacity(), 0);
    EXPECT_EQ(said("i need some back spa.mp3"), 1u);
}

using BackSpaFromItsStart = testkit::BackSpaPlay;

TEST_F(BackSpaFromItsStart, ThePagerSlidesInFromTwoPagesLeftAfterHalfASecond) {
    // Shown directly rather than through openBackSpa(), so the test can watch the pager from the
    // level's first frame.
    show(BackSpa::scene());
    takeRunningBackSpa();
    advance(0.5);
    // Two pages of 768 to the left. It has not moved at 0.5 s, is on its way at 1.0 s, and must be
    // exactly in place by 1.55 s.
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
    // The two fields differ: this one counts as soon as the applier is picked up, while
    // Green_Painted stays 0 until cream reaches the back.
    EXPECT_EQ(spa->Green_Cream_Done, 1);
    EXPECT_EQ(spa->Green_Painted, 0);
    EXPECT_FALSE(spa->Setting_Menu->isVisible());
    letGo();
    EXPECT_TRUE(spa->Setting_Menu->isVisible());
    advance(0.4);
    press(pressPointOf(spa->GreenCream_Applier, 1.0f));
    letGo();
    // Two pick-ups give two taps but one spoken line.
    EXPECT_EQ(said("let me apply some mask.mp3"), 1u);
    EXPECT_EQ(said("tap.mp3"), 2u);
}

TEST_F(BackSpaTest, AJarMakesOnlyItsApplierHopAndKeepsTheToolInHand) {
    press(pressPointOf(spa->Shower_Icon, 1.0f));
    letGo();
    // The shower stays the current tool after the finger lifts, which is what lets the jar press
    // below show that it changes nothing.
    ASSERT_EQ(spa->Tool_Id, 2);
    press(pressPointOf(spa->GreenCream_Jar, 1.0f));
    EXPECT_EQ(spa->Tool_Id, 2);
    EXPECT_GT(spa->GreenCream_Applier->numberOfRunningActions(), 0u);
    EXPECT_EQ(spa->PinkCream_Applier->numberOfRunningActions(), 0u);
    letGo();
    advance(0.4);
    // The hop must end exactly where it began, or repeated presses on the jar would shift the
    // applier.
    EXPECT_EQ(spa->GreenCream_Applier->getPosition(), spa->Rest_Of(spa->GreenCream_Applier));
}

TEST_F(BackSpaTest, TheCreamFollowsTheFingerOnlyFrom125UpAndPaintsOneTurnedStampPerUnit) {
    Vec2 start = pressPointOf(spa->GreenCream_Applier, 1.0f);
    press(start);
    moveTo({start.x, 340});
    ASSERT_TRUE(spa->Tool_Picked);
    moveTo(window({300, 110}));  // back down over the panel, below 125
    EXPECT_NE(spa->GreenCream_Applier->getPosition(), Vec2(300, 110));
    // Each stamp raises the paint's draw count by one, so differences in this count measure the
    // strokes.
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
        // The table also fixes the limit itself: a stroke of exactly 1.0 leaves no stamp, while
        // 2.5 leaves two.
        unsigned stamps;
    } strokes[] = {{10.5f, 10}, {0.5f, 0}, {1.0f, 0}, {2.5f, 2}};
    for (const auto& s : strokes) {
        before = spa->Green_Paint->getDrawCount();
        moveTo({finger().x + s.length, finger().y}, 100);  // one move event
        EXPECT_EQ(spa->Green_Paint->getDrawCount() - before, s.stamps) << s.length;
    }
    float turn = spa->Green_Brush->getRotation();
    // A number equal to its own floor is whole, so this checks the turn in full degrees.
    EXPECT_EQ(turn, std::floor(turn));
    EXPECT_LT(turn, 360);
    letGo();
    step();
    EXPECT_EQ(spa->GreenCream_Applier->getPosition(), spa->Rest_Of(spa->GreenCream_Applier));
}

TEST_F(BackSpaTest, TheShowerHeldTwoAndAHalfSecondsOnFreshCreamWashesWithOneRewardPerCream) {
    paintBack(spa->GreenCream_Applier);
    toPage(2);
    paintBack(spa->PinkCream_Applier);
    toPage(1);  // the pink cream is wiped off the back, yet it was painted since the last wash
    // Taken after the painting, so the differences below count the rewards of the washes alone.
    size_t before = rewards();
    // Passing false keeps the finger down. The wash is due at 2.5 s, so 2.4 s falls short and the
    // 0.2 s that follow carry it past.
    shower(2.4f, false);
    EXPECT_EQ(spa->Wash_Done, 0);
    EXPECT_EQ(spa->Shower->getOpacity(), 255);
    advance(0.2);
    EXPECT_EQ(spa->Wash_Done, 1);
    EXPECT_EQ(rewards() - before, 2u);
    // Painting sets this to 1 and the wash moves it on to 2, so cream that was already washed
    // earns nothing until it is painted again.
    EXPECT_EQ(spa->Green_Painted, 2);
    EXPECT_EQ(spa->Pink_Painted, 2);
    advance(3.0);  // holding on: nothing more
    EXPECT_EQ(rewards() - before, 2u);
    letGo();
    EXPECT_EQ(spa->Shower->getOpacity(), 0);
    EXPECT_EQ(spa->Shower_Icon->getOpacity(), 255);
    // Fresh green cream, washed again: one reward, for the green alone.
    paintBack(spa->GreenCream_Applier);
    shower(3.0f);
    // Two rewards from the first wash and one from this one: the pink cream is still at 2 and does
    // not count again.
    EXPECT_EQ(rewards() - before, 3u);
}

TEST_F(BackSpaTest, TheShowerLetGoEarlyOrOverNoFreshGreenCreamWashesNothing) {
    paintBack(spa->GreenCream_Applier);
    shower(2.3f);
    // Carries the time past the 2.5 s mark, which shows that letting go at 2.3 s called the wash
    // off rather than delaying it.
    advance(1.0);
    EXPECT_EQ(spa->Wash_Done, 0);
    EXPECT_EQ(spa->Green_Painted, 1);
    EXPECT_EQ(rewards(), 0u);
    // The cream from before is still fresh, so a full hold now washes it without new paint.
    shower(3.0f);
    ASSERT_EQ(spa->Wash_Done, 1);
    // Only pink cream since the last wash: the shower sounds and follows, and schedules no wash.
    toPage(2);
    paintBack(spa->PinkCream_Applier);
    toPage(1);
    size_t before = rewards();
    shower(3.0f, false);
    EXPECT_EQ(spa->Shower->getPosition(), spa->Touch_Point);
    EXPECT_GT(said("shower.mp3"), 0u);
    letGo();
    EXPECT_EQ(rewards(), before);
    // Pink cream alone starts no wash, so it stays marked as painted.
    EXPECT_EQ(spa->Pink_Painted, 1);
}

TEST_F(BackSpaTest, AStoneIsPickedThirtyAboveTheFingerAndHeldTwentyAboveIt) {
    toPage(2);
    Sprite* stone = spa->Panel_Stone[0];
    Rect box = stone->boundingBox();
    // The press must lie in the bowl for the stones to come loose: below the stone's box.
    press({box.midX(), box.maxY() - 30 + 1});
    // The point tested is 30 above the finger: maxY - 29 + 30 is maxY + 1, one unit above the
    // stone, so it is missed.
    EXPECT_NE(spa->Stone_Index, 1);
    letGo();
    Vec2 p = stonePressPoint(0);
    press(p);
    // Stone_Index counts from 1, so Panel_Stone[0] is stone 1.
    EXPECT_EQ(spa->Stone_Index, 1);
    EXPECT_EQ(spa->Touched_Tool, 4);
    EXPECT_EQ(spa->Tool_Id, 4);
    EXPECT_FALSE(spa->Setting_Menu->isVisible());
    moveTo({p.x, 340});
    moveTo(window({500, 700}));
    // The finger is at 700 and the stone is held 20 higher, at 720, where the finger does not
    // cover it.
    EXPECT_TRUE(stone->getPosition().distance({500, 720}) < 0.01f);
    EXPECT_TRUE(spa->Stone_Hint[0]->isVisible());
    letGo();
    step();
    // Dropped away from its place, the stone is back at rest one frame after the release.
    EXPECT_EQ(stone->getPosition(), spa->Rest_Of(stone));
    EXPECT_FALSE(spa->Stone_Hint[0]->isVisible());
    EXPECT_TRUE(spa->Setting_Menu->isVisible());
}

TEST_F(BackSpaTest, AStoneLandsOnlyOnItsOwnPlace) {
    toPage(2);
    carryStone(0, BackSpa::Stone_Place(1));  // onto stone 2's place
    EXPECT_FALSE(spa->Placed_Stone[0]->isVisible());
    EXPECT_FALSE(spa->Placed_Stone[1]->isVisible());
    EXPECT_TRUE(spa->Panel_Stone[0]->isVisible());
    // The landing sound belongs to a stone that was laid: none for the wrong place, one once
    // layStone() succeeds.
    EXPECT_EQ(said("stone-2.mp3"), 0u);
    layStone(0);
    EXPECT_TRUE(spa->Placed_Stone[0]->isVisible());
    EXPECT_FALSE(spa->Panel_Stone[0]->isVisible());
    EXPECT_EQ(said("stone-2.mp3"), 1u);
}

TEST_F(BackSpaTest, TheStonesNeedTheBowlPressedAgainAfterAnotherTool) {
    toPage(2);
    // A press on a stone clear of the bowl's front does not ready the stones.
    Rect box = spa->Panel_Stone[0]->boundingBox();
    // The tested point is maxY - 1, just inside the stone, so the stone is chosen. The finger
    // itself is clear of the bowl's front, so the tool stays 0.
    press({box.midX(), box.maxY() - 31});
    ASSERT_EQ(spa->Stone_Index, 1);
    ASSERT_EQ(spa->Tool_Id, 0);
    moveTo({finger().x, 340});
    moveTo(window({300, 600}));
    // A chosen stone does not follow the finger until the stones are the current tool.
    EXPECT_EQ(spa->Panel_Stone[0]->getPosition(), spa->Rest_Of(spa->Panel_Stone[0]));
    letGo();
    layStone(0);
    ASSERT_TRUE(spa->Placed_Stone[0]->isVisible());
    paintBack(spa->PinkCream_Applier);
    // Using the pink applier replaced the stones as the current tool, so the same press beside the
    // bowl must leave it at 3.
    ASSERT_EQ(spa->Tool_Id, 3);
    press({box.midX(), box.maxY() - 31});
    moveTo({finger().x, 340});
    EXPECT_EQ(spa->Tool_Id, 3);
    letGo();
}

TEST_F(BackSpaTest, TheBarShowsAtTheSixthStoneShrinksAfterPoint8sFor6Point5sAndTheStonesComeBack) {
    toPage(2);
    for (int i = 0; i < BackSpa::kStones - 1; ++i) layStone(i);
    // This counts full sets, not stones: still 0 after five, and 1 after the sixth.
    EXPECT_EQ(spa->Stones_Placed, 0);
    EXPECT_EQ(spa->Progress_Frame->getOpacity(), 0);
    Vec2 last = BackSpa::Stone_Place(5);
    // Stops 80 above the place and keeps hold, so the moment of landing can be chosen by the next
    // move.
    carryStone(5, last + Vec2(0, 80), false);
    ASSERT_FALSE(spa->Placed_Stone[5]->isVisible());
    // The stone is held 20 above the finger, so aiming 20 below the place puts it right on it. One
    // single move makes the landing time exact.
    moveTo(window(last - Vec2(0, 20)), 1000);
    ASSERT_TRUE(spa->Placed_Stone[5]->isVisible());
    // The waits below are measured from this moment, so the time the checks take in between does
    // not add up.
    double laid = now();
    letGo();
    EXPECT_EQ(spa->Stones_Placed, 1);
    EXPECT_EQ(spa->Progress_Frame->getOpacity(), 255);
    EXPECT_EQ(spa->Progress_Fill->getOpacity(), 255);
    EXPECT_EQ(spa->Progress_Fill->getScaleY(), 1);
    while (now() < laid + 0.75) step();
    // At 0.75 s the bar is still full; 0.1 s later the 0.8 s delay is over and the spoken line has
    // played.
    EXPECT_EQ(spa->Progress_Fill->getScaleY(), 1);
    EXPECT_EQ(said("have to wait for a while.mp3"), 0u);
    advance(0.1);
    EXPECT_EQ(said("have to wait for a while.mp3"), 1u);
    while (now() < laid + 0.8 + 3.25) step();
    // Halfway through the shrinking, 3.25 of 6.5 s, the bar is at half height. The tolerance of
    // 0.03 allows about 0.2 s.
    EXPECT_NEAR(spa->Progress_Fill->getScaleY(), 0.5, 0.03);
    EXPECT_EQ(spa->Progress_Fill->getScaleX(), 1);
    EXPECT_EQ(spa->Stones_Done, 0);
    while (now() < laid + 0.8 + 6.5 - 0.05) step();
    // The end is due at 0.8 + 6.5 = 7.3 s. This looks at about 7.25 s, and the next check at about
    // 7.35 s.
    EXPECT_EQ(spa->Stones_Done, 0);
    advance(0.1);
    EXPECT_EQ(spa->Stones_Done, 1);
    EXPECT_EQ(rewards(), 1u);
    EXPECT_EQ(spa->Progress_Frame->getOpacity(), 0);
    EXPECT_EQ(said("have to wait for a while.mp3"), 1u);
    for (int i = 0; i < BackSpa::kStones; ++i) {
        EXPECT_FALSE(spa->Placed_Stone[i]->isVisible());
        EXPECT_TRUE(spa->Panel_Stone[i]->isVisible());  // back in the bowl the frame after
        // The hints must be back on their places too, ready for another round.
        EXPECT_EQ(spa->Stone_Hint[i]->getPosition(), BackSpa::Stone_Place(i));
    }
    // The bowl is silent from now on.
    size_t lines = said("leave some stones on the back.mp3");
    press(stonePressPoint(0));
    letGo();
    EXPECT_EQ(said("leave some stones on the back.mp3"), lines);
}

TEST_F(BackSpaTest, LeavingPageTwoPutsEveryStoneBackInTheBowl) {
    toPage(2);
    layStone(0);
    layStone(1);
    toPage(1);
    // A round with two of six stones laid is dropped. On page 1 the stones show neither on the
    // back nor in the bowl; page 2 brings back the full bowl.
    for (int i = 0; i < BackSpa::kStones; ++i) {
        EXPECT_FALSE(spa->Placed_Stone[i]->isVisible());
        EXPECT_FALSE(spa->Panel_Stone[i]->isVisible());
    }
    toPage(2);
    for (int i = 0; i < BackSpa::kStones; ++i) EXPECT_TRUE(spa->Panel_Stone[i]->isVisible());
}

TEST_F(BackSpaTest, EachCreamLastsOnlyWhileItsPageShows) {
    paintBack(spa->GreenCream_Applier);
    // Wiping counts as drawing as well, so a higher count after the page turn shows that the cream
    // was cleared.
    unsigned clears = spa->Green_Paint->getDrawCount();
    toPage(2);
    EXPECT_GT(spa->Green_Paint->getDrawCount(), clears);  // wiped
    // Only the picture is wiped. The cream still counts as painted since the last wash, so a later
    // wash can reward it.
    EXPECT_EQ(spa->Green_Painted, 1);
    paintBack(spa->PinkCream_Applier);
    clears = spa->Pink_Paint->getDrawCount();
    toPage(1);
    EXPECT_GT(spa->Pink_Paint->getDrawCount(), clears);
}

TEST_F(BackSpaTest, ThePinkCreamSoundsInPiecesOverTheBack) {
    toPage(2);
    Vec2 start = pressPointOf(spa->PinkCream_Applier, 1.0f);
    press(start);
    moveTo(window({350, 650}), 1000);  // in hand at once, above the back: silent
    ASSERT_TRUE(spa->Tool_Picked);
    EXPECT_EQ(said("paint brush purple.mp3"), 0u);
    advance(0.12);
    moveTo(window({350, 400}), 1000);
    EXPECT_EQ(said("paint brush purple.mp3"), 1u);
    // Kept to check below that this very piece is stopped, not just some sound.
    unsigned id = spa->Pink_Sound_Id;
    moveTo(window({360, 410}), 1000);  // the next frame: still held
    EXPECT_EQ(said("paint brush purple.mp3"), 1u);
    advance(0.1);
    // About 0.1 s after the piece began, the hold is released and the piece stopped. Only another
    // move over the back starts the next one, so the sound ends soon after the finger rests.
    EXPECT_EQ(spa->Pink_Sound_Hold, 0);
    EXPECT_EQ(audio().countCalls("stopEffect " + std::to_string(id)), 1u);
    moveTo(window({370, 420}), 1000);
    EXPECT_EQ(said("paint brush purple.mp3"), 2u);
    advance(0.12);
    moveTo(window({600, 450}), 1000);  // beside the back
    EXPECT_EQ(said("paint brush purple.mp3"), 2u);
    letGo();
}

TEST_F(BackSpaTest, TheGreenCreamAndTheShowerNoisesPlayAtMostOncePerPeriod) {
    struct Case {
        Node* tool;
        // The finger goes to `out` first, so the count taken there is a baseline and the move to
        // `into` is the one that makes the noise.
        Vec2 into, out;  // level points on and off the noisy part
        const char* noise;
        float period;
    };
    const Case cases[] = {{spa->GreenCream_Applier, {400, 450}, {400, 650}, "green paint.mp3", 0.3f},
                          {spa->Shower_Icon, {520, 330}, {600, 900}, "shower.mp3", 0.7f}};
    for (const Case& c : cases) {
        press(pressPointOf(c.tool, 1.0f));
        moveTo(window(c.out), 1000);
        size_t before = said(c.noise);
        moveTo(window(c.into), 1000);
        EXPECT_EQ(said(c.noise) - before, 1u) << c.noise;
        // A move every frame until just before the period is over.
        int frames = static_cast<int>(c.period * 60) - 2;
        // Swings by 1.5 to either side, so there is a move in each frame while the finger stays on
        // the noisy part.
        for (int i = 0; i < frames; ++i) moveTo({finger().x + (i % 2 ? 1.5f : -1.5f), finger().y}, 1000);
        EXPECT_EQ(said(c.noise) - before, 1u) << c.noise;
        // Three more frames carry the time past the period, so the next move may sound again.
        advance(0.05);
        moveTo({finger().x + 2, finger().y}, 1000);
        EXPECT_EQ(said(c.noise) - before, 2u) << c.noise;
        letGo();
        advance(1.0);
    }
}

// Progress is lifted in one case alone, from 2 to 3. Lower values must not skip ahead, higher ones
// must not fall back, and a 3 is not logged again.
const struct ProgressCase {
    int stored, storedAfter;
    bool logged;
} kProgress[] = {{0, 0, false}, {1, 1, false}, {2, 3, true}, {3, 3, false}, {4, 4, false}};

// Does not open the level in SetUp, because the stored progress has to be in place before the
// level starts.
class BackSpaCompletion : public testkit::BackSpaPlay, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(BackSpaCompletion, FinishingLiftsTheProgressOnlyFromTwoAndCallsTheChildBackAfterFiveSeconds) {
    settings().setIntegerForKey("levelcompleted", GetParam().stored);
    settings().flush();
    // The running game's copy is set along with the stored one, so that both agree when the level
    // opens.
    levelcompleted = GetParam().stored;
    openBackSpa();
    // Green cream, wash, pink cream and stones: each job has to be done once before the level
    // counts as finished.
    paintBack(spa->GreenCream_Applier);
    shower(3.0f);
    toPage(2);
    paintBack(spa->PinkCream_Applier);
    layAllStones();
    // The stones need 7.3 s after the last one is laid; the limit of 480 frames, or 8 s, keeps a
    // failure from looping forever.
    for (int i = 0; i < 8 * 60 && !spa->Stones_Done; ++i) step();
    ASSERT_EQ(spa->Stones_Done, 1);
    EXPECT_EQ(countLogged("levelcheck 3"), GetParam().logged ? 1u : 0u);
    // Opens the file again, so the check reads what was written and not what is still in memory.
    settings().open(settingsPath());
    EXPECT_EQ(settings().getIntegerForKey("levelcompleted"), GetParam().storedAfter);

    float y0 = spa->Menu_Button->getPositionY();
    // The button is due to move at 5.1 s: it still stands at 5.05 s and has started down by 5.2 s.
    advance(5.05);
    EXPECT_EQ(spa->Menu_Button->getPositionY(), y0);
    advance(0.15);  // 5.0 s, then the slide's 0.1 s delay
    EXPECT_LT(spa->Menu_Button->getPositionY(), y0);
    advance(1.5);
    // It pulses between 1.0 and 0.67.
    float lo = 1, hi = 0;
    // Samples the scale for 70 frames, a little over a second, to catch the smallest and largest
    // size of the pulse.
    for (int i = 0; i < 70; ++i) {
        step();
        lo = std::min(lo, spa->Menu_Button->getScale());
        hi = std::max(hi, spa->Menu_Button->getScale());
    }
    EXPECT_NEAR(lo, 0.67f, 0.02f);
    EXPECT_NEAR(hi, 1.0f, 0.02f);
}

// Names each case after its stored value, such as \"stored2\". The names must differ, so the
// stored values in the table must not repeat.
INSTANTIATE_TEST_SUITE_P(StoredProgress, BackSpaCompletion, ::testing::ValuesIn(kProgress),
                         [](const auto& info) { return "stored" + std::to_string(info.param.stored); });

}  // namespace
