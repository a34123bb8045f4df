// The idle hand never leads into a loop: after each thing a child may have done, what the hand
// shows next is a step that moves the level on from there. A drag step shows where the tool must
// go. The hand goes the moment the level is done (and comes back for the menu button once the end
// has played out), and a finger held since before the level began keeps it away.
#include <gtest/gtest.h>

#include <functional>

#include "BackSpaPlay.h"
#include "HandFollower.h"
#include "MakeoverPlay.h"
#include "SpaPlay.h"
#include "levels/Guidance.h"
#include "levels/spa/FaceSpa.h"
#include "levels/spa/HairSpa.h"

using namespace engine;

namespace {

class GuideSteps : public testkit::SpaPlay,
                   public testkit::BackSpaPlay,
                   public testkit::MakeoverPlay,
                   public testkit::HandFollower {
protected:
    template <class L>
    L* open() {
        show(L::scene());
        advance(2.1);  // the panel slides in
        return screen<L>();
    }
    // A back spa opened, green cream painted and washed off.
    void washedBack() {
        spa = open<BackSpa>();
        paintBack(spa->GreenCream_Applier);
        shower(3.0f);
        ASSERT_EQ(spa->Wash_Done, 1);
    }
    // The hair spa's bubbles grown and showered off.
    void shampoo(HairSpa* h) {
        lather(h);
        advance(1.2);  // the bubbles grow
        rinse(h->Shower_Icon_1, spotsOf({h->Bubble.begin(), h->Bubble.end()}));
        ASSERT_EQ(h->Shampoo_Done, 1);
    }
    // What the hand shows after the child has waited: its first line (nothing if it stays away).
    std::string nextShown() {
        clearCaptured();
        advance(Guidance::kIdle + 0.2);
        std::vector<std::string> hints = trace("hint");
        return hints.empty() ? "" : hints.front();
    }
    // The fingertip at the end of every frame the hand presses, through one whole gesture.
    std::vector<Vec2> watchOneGesture() {
        std::vector<Vec2> tips;
        auto pressing = [this] { return guide()->Hand()->isVisible() && guide()->Hand()->getScaleX() < 1; };
        for (int i = 0; i < 600 && !pressing(); ++i) step();
        while (pressing() && tips.size() < 2000) {
            const Sprite* hand = guide()->Hand();
            tips.push_back(hand->getParent()->convertToWorldSpace(hand->getPosition()));
            step();
        }
        return tips;
    }
};

struct AfterPlay {
    const char* what;
    std::function<void()> play;
    const char* next;  // what the hand shows next ("" for nothing)
};

TEST_F(GuideSteps, AfterEachThingAChildMayHaveDoneTheHandShowsAStepThatMovesTheLevelOn) {
    const AfterPlay cases[] = {
        // Showering does nothing while nothing is painted: the applier is picked up and painted with.
        {"back spa: the green applier only tapped",
         [this] {
             spa = open<BackSpa>();
             tapNode(spa->GreenCream_Applier);
             ASSERT_EQ(spa->Green_Cream_Done, 1);
         },
         "drag GreenCream_Applier"},
        {"back spa: green cream painted",
         [this] {
             spa = open<BackSpa>();
             paintBack(spa->GreenCream_Applier);
         },
         "drag Shower_Icon"},
        {"back spa: washed", [this] { washedBack(); }, "swipe PinkCream_Applier from page 1 to 2"},
        // While the bar runs down there is nothing to do but wait.
        {"back spa: all six stones on the back",
         [this] {
             washedBack();
             BackSpaPlay::toPage(2);
             paintBack(spa->PinkCream_Applier);
             layAllStones();
             ASSERT_EQ(spa->Stones_Placed, 1);
         },
         ""},
        // Every bubble grown: now the shower, not the applier again.
        {"hair spa: every bubble lathered",
         [this] { lather(open<HairSpa>()); },
         "drag Shower_Icon_1"},
        {"hair spa: the bubbles showered off", [this] { shampoo(open<HairSpa>()); },
         "swipe HairColor_Brush from page 1 to 2"},
        {"hair spa: every cream spot painted",
         [this] {
             HairSpa* h = open<HairSpa>();
             shampoo(h);
             SpaPlay::toPage(2);
             paintCream(h);
         },
         "drag Shower_Icon_2"},
        // A mask picked up but not painted has nothing to wash.
        {"face spa: the green applier only tapped",
         [this] {
             FaceSpa* f = open<FaceSpa>();
             useTool(f->Orange_Bowl, {{375, 600}, {390, 640}});
             SpaPlay::toPage(2);
             press(pressPointOf(f->Green_Applier));
             letGo();
             ASSERT_EQ(f->GreenMask_Done, 1);
         },
         "swipe Pink_Applier from page 2 to 3"},
        {"face spa: the green mask painted",
         [this] {
             FaceSpa* f = open<FaceSpa>();
             useTool(f->Orange_Bowl, {{375, 600}, {390, 640}});
             SpaPlay::toPage(2);
             useTool(f->Green_Applier, {{380, 600}, {440, 620}});
         },
         "drag Shower_Icon_1"},
        // An open column: a thumbnail in it, never its button, which would close it.
        {"make-up: the hair column open",
         [this] {
             MakeUp* m = open<MakeUp>();
             tapNode(m->Category_Button[1]);
             ASSERT_TRUE(m->Column(1).Is_Open());
         },
         "point Hair item 3"},
        {"dress-up: the dress column open",
         [this] {
             DressUp* d = open<DressUp>();
             for (int k = 1; k <= 2; ++k) wear(d, k, 4);
             tapNode(d->Category_Button[3]);
         },
         "point Dress item 2"},
    };

    for (const AfterPlay& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.play();
        EXPECT_EQ(nextShown(), c.next);
    }
}

TEST_F(GuideSteps, ADragStepShowsWhereTheToolMustGoAndHowLongItStaysThere) {
    spa = open<BackSpa>();
    paintBack(spa->GreenCream_Applier);
    ASSERT_EQ(nextShown(), "drag Shower_Icon");
    std::vector<Vec2> tips = watchOneGesture();
    ASSERT_GT(tips.size(), 2u);
    // It presses the shower on the panel, lifts it straight out of the panel, and rests where its
    // spray lands on the back for longer than the wash takes.
    Rect icon = spa->Shower_Icon->nodeToWorldTransform().applyToRect(Rect({0, 0}, spa->Shower_Icon->getContentSize()));
    EXPECT_TRUE(icon.containsPoint(tips.front()));
    auto firstAbovePanel = std::find_if(tips.begin(), tips.end(), [](Vec2 p) { return p.y > SpaLevel::kPanelTop; });
    ASSERT_NE(firstAbovePanel, tips.end());
    EXPECT_NEAR(firstAbovePanel->x, tips.front().x, 0.5f);
    Vec2 spot = window({520, 330});
    EXPECT_NEAR(tips.back().x, spot.x, 0.5f);
    EXPECT_NEAR(tips.back().y, spot.y, 0.5f);
    long resting = std::count_if(tips.begin(), tips.end(), [&](Vec2 p) { return p.distance(spot) < 0.5f; });
    EXPECT_GT(resting / 60.0, 2.5);
}

TEST_F(GuideSteps, TheHandGoesTheMomentTheLevelIsDone) {
    FaceSpa* f = open<FaceSpa>();
    advance(Guidance::kIdle);
    ASSERT_TRUE(guide()->Showing());
    clearCaptured();
    // The last treatment finished by the level's own clock, with the hand up.
    f->Orange_Done = f->GreenMask_Done = f->PinkMask_Done = f->Dots_Done = f->Pimples_Done = f->Tweezer_Done =
        f->Gel_Done = f->Glow_Done = f->Sponge_Done = 1;
    f->tools_complete();
    step();
    EXPECT_FALSE(guide()->Showing());
    EXPECT_FALSE(guide()->Hand()->isVisible());
    EXPECT_EQ(trace("hint"), (std::vector<std::string>{"hide Orange_Bowl"}));
    // Once the end has played out, only the way on.
    advance(Guidance::kIdle * 2);
    EXPECT_EQ(trace("hint"), (std::vector<std::string>{"hide Orange_Bowl", "point Menu_Button"}));
}

TEST_F(GuideSteps, AFingerHeldSinceBeforeTheLevelBeganKeepsTheHandAway) {
    show(Scene::create());
    touchDown(600, 600);
    open<FaceSpa>();
    advance(Guidance::kIdle * 2);
    EXPECT_FALSE(guide()->Showing());
    EXPECT_TRUE(trace("hint").empty());
    touchUp(600, 600);
    EXPECT_EQ(nextShown(), "drag Orange_Bowl");
}

}  // namespace
