// Input that lands in one frame with a press that leaves the screen: once a screen has asked to
// leave, it takes no further touch, tap or key in that frame, so the first request stands alone
// (its screen built once, its host calls made once) and nothing the child touched after it changes
// the look the next screen was built with.
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "GamePlay.h"
#include "MakeoverPlay.h"
#include "shared/GameState.h"

using namespace engine;

namespace {

class SameFrame : public testkit::GamePlay, public testkit::MakeoverPlay {
protected:
    // Opens the make-up table (3) or the wardrobe (4) with every level before it done.
    void openMakeover(bool wardrobe) {
        launchIntoLevel(app, 3, wardrobe ? 5 : 4, 2.2);
        clearCaptured();
        recordingHost().calls.clear();
    }
    // Queued together, these are dispatched in one frame, in this order.
    static void queue(TouchPhase phase, Vec2 p, int finger) {
        Director& d = Director::getInstance();
        d.queueTouch(phase, finger, d.convertToView(p));
    }
    static void queueBack() { Director::getInstance().queueBackKey(); }
    size_t hostCount(const std::string& method) const {
        size_t n = 0;
        for (const RecordingHost::Call& c : recordingHost().calls) n += c.method == method;
        return n;
    }
    AppDelegate app;
};

struct Race {
    const char* name;
    bool wardrobe;     // the wardrobe's previous button, else the make-up table's next
    bool backFirst;    // the back key before the release on the button, else after it
    const char* goes;  // the one scene that starts
    friend void PrintTo(const Race& r, std::ostream* os) { *os << r.name; }
};

class BackAndButton : public SameFrame, public ::testing::WithParamInterface<Race> {};

TEST_P(BackAndButton, OnlyTheFirstWayOutIsTaken) {
    const Race& r = GetParam();
    openMakeover(r.wardrobe);
    LevelChrome* level = r.wardrobe ? static_cast<LevelChrome*>(wardrobe()) : makeUpTable();
    ASSERT_NE(level, nullptr);
    Vec2 button = onScreen(level->Extra_Button);
    queue(TouchPhase::Began, button, 0);
    step();
    if (r.backFirst) queueBack();
    queue(TouchPhase::Ended, button, 0);
    if (!r.backFirst) queueBack();
    step(2);
    EXPECT_EQ(trace("scene"), std::vector<std::string>{r.goes});
    EXPECT_EQ(hostCount("sendScreen"), 1u);
    bool toLevels = std::string(r.goes) == "LevelSelection";
    EXPECT_EQ(logged("Sorvane_LevelSelection") || hostCount("showInterstitialAd") > 0, toLevels)
        << "level selection's host calls only when it is where the child goes";
}

INSTANTIATE_TEST_SUITE_P(Levels, BackAndButton,
                         ::testing::Values(Race{"MakeUpBackThenNext", false, true, "LevelSelection"},
                                           Race{"MakeUpNextThenBack", false, false, "DressUp"},
                                           Race{"DressUpBackThenPrevious", true, true, "LevelSelection"},
                                           Race{"DressUpPreviousThenBack", true, false, "MakeUp"}),
                         [](const ::testing::TestParamInfo<Race>& i) { return std::string(i.param.name); });

TEST_F(SameFrame, AThumbnailReleasedAfterNextInTheSameFrameIsNotWorn) {
    openMakeover(false);
    MakeUp* m = makeUpTable();
    ASSERT_NE(m, nullptr);
    openCategory(m, 6);  // lipstick
    std::vector<MenuItemImage*> shown = thumbnailsInView(m->Column(6));
    ASSERT_FALSE(shown.empty());
    MenuItemImage* thumb = shown.front();
    int before = LipStick_var;
    std::string tapped = "_Lips_" + std::to_string(m->Column(6).Item_Number(thumb)) + ".png";
    auto wears = [&] { return pCharacter_LipStick->isVisible() && pictureOf(pCharacter_LipStick).ends_with(tapped); };
    ASSERT_NE(before, m->Column(6).Item_Number(thumb));
    Vec2 next = onScreen(m->Next_Button), t = onScreen(thumb);
    queue(TouchPhase::Began, next, 0);
    queue(TouchPhase::Began, t, 1);
    step();
    queue(TouchPhase::Ended, next, 0);
    queue(TouchPhase::Ended, t, 1);
    step(2);
    ASSERT_NE(wardrobe(), nullptr);
    EXPECT_EQ(LipStick_var, before) << "the look the wardrobe was built with";
    EXPECT_FALSE(wears()) << pictureOf(pCharacter_LipStick);
    // And back at the table she does not wear it either.
    advance(1.0);
    tapNode(wardrobe()->Previous_Button);
    step(2);
    ASSERT_NE(makeUpTable(), nullptr);
    EXPECT_EQ(LipStick_var, before);
    EXPECT_FALSE(wears()) << pictureOf(pCharacter_LipStick);
}

}  // namespace
