// The idle guide in every level: a child who waits six seconds gets the hand over the right tool
// (or category button), with one chime; a touch takes it away, the next wait brings it back; it
// never shows while a finger is down, never over the menu button, and switched off it is not there.
// Played with guidance on and off, the face spa's trace is the same but for the guide's own lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "SpaPlay.h"
#include "levels/Guidance.h"
#include "levels/makeover/DressUp.h"
#include "levels/makeover/MakeUp.h"
#include "levels/makeover/PhotoBooth.h"
#include "levels/spa/BackSpa.h"
#include "levels/spa/FaceSpa.h"
#include "levels/spa/HairSpa.h"
#include "shared/GameState.h"

using namespace engine;

namespace {

Rect worldBox(const Node* n) {
    Size s = n->getContentSize();
    Vec2 a = n->convertToWorldSpace({0, 0}), b = n->convertToWorldSpace({s.width, s.height});
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

class GuidanceEndToEnd : public testkit::SpaPlay {
protected:
    LevelChrome* level() { return static_cast<LevelChrome*>(running()->getChildren().front()); }
    Guidance* guide() {
        for (Node* n : level()->getChildren())
            if (auto* g = dynamic_cast<Guidance*>(n)) return g;
        return nullptr;
    }
    size_t chimes() const {
        auto a = trace("audio");
        return static_cast<size_t>(std::count(a.begin(), a.end(), std::string("playEffect \"guide_chime.mp3\"")));
    }
    Vec2 fingertip() {
        Sprite* hand = guide()->Hand();
        return hand->getParent()->convertToWorldSpace(hand->getPosition());
    }
};

struct LevelCase {
    const char* name;
    std::function<Scene*()> scene;
    const char* firstStep;  // its hint line
    const char* shown;      // the name in it
    std::function<const Node*(LevelChrome*)> target;
};

// The spa tools are carried to where they work, the make-over buttons only pressed.
const LevelCase kLevels[] = {
    {"FaceSpa", &FaceSpa::scene, "drag Orange_Bowl", "Orange_Bowl",
     [](LevelChrome* l) { return static_cast<FaceSpa*>(l)->Orange_Bowl; }},
    {"HairSpa", &HairSpa::scene, "drag Shampoo_Brush", "Shampoo_Brush",
     [](LevelChrome* l) { return static_cast<HairSpa*>(l)->Shampoo_Brush; }},
    {"BackSpa", &BackSpa::scene, "drag GreenCream_Applier", "GreenCream_Applier",
     [](LevelChrome* l) { return static_cast<BackSpa*>(l)->GreenCream_Applier; }},
    {"MakeUp", &MakeUp::scene, "point Hair", "Hair",
     [](LevelChrome* l) { return static_cast<MakeUp*>(l)->Category_Button[1]; }},
    {"DressUp", &DressUp::scene, "point Hair", "Hair",
     [](LevelChrome* l) { return static_cast<DressUp*>(l)->Category_Button[1]; }},
};

TEST_F(GuidanceEndToEnd, AChildWaitingInEachLevelGetsTheHandOverTheRightToolUntilHerNextTouch) {
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(c.name);
        clearCaptured();
        show(c.scene());
        ASSERT_NE(guide(), nullptr);
        advance(5.8);
        EXPECT_FALSE(guide()->Showing());
        advance(0.4);
        ASSERT_TRUE(guide()->Showing());
        EXPECT_EQ(trace("hint"), (std::vector<std::string>{c.firstStep}));
        EXPECT_EQ(chimes(), 1u);
        // The fingertip on the tool, the hand clear of the menu button.
        const Node* target = c.target(level());
        EXPECT_TRUE(worldBox(target).containsPoint(fingertip())) << fingertip().x << "," << fingertip().y;
        EXPECT_FALSE(worldBox(guide()->Hand()).intersectsRect(worldBox(level()->Menu_Button)));
        advance(3.0);  // it stays, and chimes once for the whole wait
        EXPECT_TRUE(guide()->Hand()->isVisible());
        EXPECT_EQ(chimes(), 1u);

        tap(384, 600);
        EXPECT_FALSE(guide()->Showing());
        EXPECT_FALSE(guide()->Hand()->isVisible());
        advance(6.2);
        EXPECT_TRUE(guide()->Showing());
        EXPECT_EQ(chimes(), 2u);
        std::vector<std::string> hints = trace("hint");
        ASSERT_EQ(hints.size(), 3u);
        EXPECT_EQ(hints[1], std::string("hide ") + c.shown);
    }
}

TEST_F(GuidanceEndToEnd, AToolOnAnotherPageIsShownWithASwipeTowardsItsPage) {
    show(FaceSpa::scene());
    auto* spa = static_cast<FaceSpa*>(level());
    advance(2.0);
    useTool(spa->Orange_Slice, {{370, 600}, {400, 640}});
    ASSERT_EQ(spa->Orange_Done, 1);
    clearCaptured();
    advance(6.2);
    EXPECT_EQ(trace("hint"), (std::vector<std::string>{"swipe Green_Applier from page 1 to 2"}));
    // The hand presses and runs leftwards along the panel, the way a finger turns to the next page.
    float x0 = fingertip().x;
    advance(1.2);
    EXPECT_LT(guide()->Hand()->getScaleX(), 1.0f);
    EXPECT_LT(fingertip().x, x0 - 50);
    EXPECT_LT(fingertip().y, 300);

    toPage(2);
    clearCaptured();
    advance(6.2);
    EXPECT_EQ(trace("hint"), (std::vector<std::string>{"drag Green_Applier"}));
    EXPECT_TRUE(worldBox(spa->Green_Applier).containsPoint(fingertip()));
}

TEST_F(GuidanceEndToEnd, TheMakeUpTablesNextCategoryOnAnotherPageOfItsStripIsShownWithASwipe) {
    show(MakeUp::scene());
    auto* table = static_cast<MakeUp*>(level());
    advance(2.0);
    tapNode(table->Category_Button[1]);  // the hair column opens
    advance(1.6);  // the thumbnails fly in
    ASSERT_TRUE(table->Column(1).Is_Open());
    tapNode(table->Column(1).Thumbnail_For(3));
    ASSERT_EQ(table->Category_Done[1], 1);
    clearCaptured();
    advance(6.2);
    EXPECT_EQ(trace("hint"), (std::vector<std::string>{"swipe EyeLence from page 1 to 2"}));
}

TEST_F(GuidanceEndToEnd, NeverDuringADragAndOnceTheLevelIsDoneOnlyTheMenuButton) {
    show(FaceSpa::scene());
    auto* spa = static_cast<FaceSpa*>(level());
    advance(2.0);
    press(pressPointOf(spa->Orange_Bowl));
    moveTo({380, 500});
    advance(8.0);  // holding the tool still over the face
    EXPECT_FALSE(guide()->Showing());
    EXPECT_TRUE(trace("hint").empty());
    letGo();
    advance(6.2);
    EXPECT_TRUE(guide()->Showing());

    playFaceSpa(spa);
    ASSERT_EQ(levelcompleted, 1);
    clearCaptured();
    advance(5.8);  // the end plays out: the cheer, the menu button sliding down
    EXPECT_FALSE(guide()->Showing());
    EXPECT_TRUE(trace("hint").empty());
    advance(0.4);
    EXPECT_EQ(trace("hint"), (std::vector<std::string>{"point Menu_Button"}));
    EXPECT_TRUE(worldBox(spa->Menu_Button).containsPoint(fingertip()));
}

TEST_F(GuidanceEndToEnd, SwitchedOffInTheSettingsThereIsNoGuide) {
    settings().setBoolForKey(Guidance::kSettingKey, false);
    show(FaceSpa::scene());
    EXPECT_EQ(guide(), nullptr);
    advance(8.0);
    EXPECT_TRUE(trace("hint").empty());
    EXPECT_EQ(chimes(), 0u);
}

// Everything but the guide's own lines: its channel and its chime.
std::vector<std::string> withoutGuide(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.find(" hint ") == std::string::npos && l.find("guide_") == std::string::npos) out.push_back(l);
    return out;
}

// The guide and the camera both on, against both off: the same play, line for line and time for
// time, but for the guide's own lines.
TEST_F(GuidanceEndToEnd, AFullPlayHasTheSameTraceWithTheAdditionsOnAndOff) {
    struct Play {
        const char* name;
        Scene* (*scene)();
        std::function<void(LevelChrome*)> play;
    };
    const Play plays[] = {
        {"face spa", &FaceSpa::scene, [this](LevelChrome* l) { playFaceSpa(static_cast<FaceSpa*>(l)); }},
        {"dress-up", &DressUp::scene,
         [this](LevelChrome* l) {
             auto* d = static_cast<DressUp*>(l);
             for (int k = 1; k <= DressUp::kCategories; ++k) {
                 tapNode(d->Category_Button[static_cast<size_t>(k)]);
                 advance(1.6);
                 tapNode(d->Column(k).Thumbnail_For(d->Column(k).Layout().first));
                 advance(0.5);
             }
             EXPECT_EQ(std::count(d->Category_Done.begin() + 1, d->Category_Done.end(), 1), DressUp::kCategories);
         }},
    };
    for (const Play& p : plays) {
        SCOPED_TRACE(p.name);
        auto run = [&](bool on) {
            TearDown();
            SetUp();
            settings().setBoolForKey(Guidance::kSettingKey, on);
            settings().setBoolForKey(PhotoBooth::kSettingKey, on);
            clearCaptured();
            show(p.scene());
            advance(7.0);  // a child who looks first, then plays, with the hand shown and chimed
            p.play(level());
            advance(7.0);
            EXPECT_EQ(levelcompleted, p.scene == &FaceSpa::scene ? 1 : 0);
            return traceLines();
        };
        std::vector<std::string> on = run(true), off = run(false);
        ASSERT_GT(on.size(), off.size());  // the guide did speak
        EXPECT_EQ(withoutGuide(on), off);
    }
}

}  // namespace
