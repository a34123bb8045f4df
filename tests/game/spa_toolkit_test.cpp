// What the spa toolkit promises every spa level, once over the three of them: a cancelled touch is
// a release (and loses a wash reward still waiting), a press on a tool of another page picks
// nothing up, the menu comes back after a press on a jar, and a visit starts with the pager free
// and the tool noises audible whatever the last one left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "ChildPlay.h"
#include "levels/spa/BackSpa.h"
#include "levels/spa/FaceSpa.h"
#include "levels/spa/HairSpa.h"
#include "shared/GameState.h"

using namespace engine;

namespace {

using NodeOf = const Node* (*)(SpaLevel&);

// The level's member M.
template <class L, Sprite* L::*M>
const Node* of(SpaLevel& level) {
    return static_cast<L&>(level).*M;
}

// A few window points, kept by value.
class Path {
public:
    Path(std::initializer_list<Vec2> points) : _count(points.size()) {
        std::copy(points.begin(), points.end(), _points.begin());
    }
    const Vec2* begin() const { return _points.data(); }
    const Vec2* end() const { return _points.data() + _count; }

private:
    std::array<Vec2, 4> _points{};
    size_t _count;
};

// A tool picked up on its page, lifted out of the panel and taken through window points.
struct ToolMove {
    int page;
    NodeOf pressed;
    NodeOf moved;  // what follows the finger
    Path to;
};

// A cream painted, then the shower held over it: its reward waits a while.
struct Wash {
    ToolMove paint;
    NodeOf icon;
    NodeOf shower;
    Vec2 (*pressAt)(SpaLevel&);  // where the shower is picked up
    Vec2 spot;                   // where the finger holds its spray on her
    bool (*rewarded)(SpaLevel&);
};

struct SpaCase {
    const char* name;
    Scene* (*scene)();
    float stretch;  // how much wider the level reads the panel than it is drawn
    ToolMove drag;
    std::optional<Wash> wash;  // none: no reward of the level waits
    // A tool of page 2 or later, pressed where it lies (or at `elsewhereAt`) while page 1 shows.
    NodeOf elsewhere;
    std::optional<Vec2> elsewhereAt = std::nullopt;
    NodeOf elsewhereHop;  // what would hop if it were picked up
    int elsewhereId;
    bool elsewhereClear;  // nothing of page 1 lies under that press
    bool logsPage;        // its press logs the page showing
    int jarPage;
    NodeOf jar;
    // A tool whose work makes a noise, and the level's noise throttles.
    ToolMove noisy;
    const char* noise;
    std::array<bool*, 5> throttles;  // unused ones are nullptr
    bool pagerFollowsAfterRelease;
};

const SpaCase kCases[] = {
    {.name = "FaceSpa",
     .scene = &FaceSpa::scene,
     .stretch = 1.1f,
     .drag = {1, of<FaceSpa, &FaceSpa::Orange_Bowl>, of<FaceSpa, &FaceSpa::Orange_Slice>, {{380, 600}}},
     .wash = Wash{.paint = {2, of<FaceSpa, &FaceSpa::Green_Applier>, of<FaceSpa, &FaceSpa::Green_Applier>,
                            {{380, 600}, {420, 620}, {380, 650}}},
                  .icon = of<FaceSpa, &FaceSpa::Shower_Icon_1>,
                  .shower = of<FaceSpa, &FaceSpa::Shower>,
                  .pressAt = nullptr,
                  .spot = {500, 470},
                  .rewarded =
                      [](SpaLevel& l) {
                          auto& f = static_cast<FaceSpa&>(l);
                          return f.Green_Painted != 1 || f.Dirty_Mask->getOpacity() != 255;
                      }},
     .elsewhere = of<FaceSpa, &FaceSpa::Dots_Remover>,
     .elsewhereHop = of<FaceSpa, &FaceSpa::Dots_Remover>,
     .elsewhereId = static_cast<int>(FaceSpa::Tool::EarBud),
     .elsewhereClear = true,
     .logsPage = false,
     .jarPage = 2,
     .jar = of<FaceSpa, &FaceSpa::Green_Jar>,
     .noisy = {2, of<FaceSpa, &FaceSpa::Green_Applier>, of<FaceSpa, &FaceSpa::Green_Applier>, {{380, 600}}},
     .noise = "face green mask.mp3",
     .throttles = {&GreenCream, &PinkCream, &Powder, &Spunch, &ShowerSound},
     .pagerFollowsAfterRelease = true},
    {.name = "HairSpa",
     .scene = &HairSpa::scene,
     .stretch = 1.1f,
     .drag = {1, of<HairSpa, &HairSpa::Shampoo_Brush>, of<HairSpa, &HairSpa::Shampoo_Brush>, {{300, 600}}},
     .wash = std::nullopt,  // its showers wash at once
     // Its spot on page 1 is the shampoo bottle's, which takes the press.
     .elsewhere = of<HairSpa, &HairSpa::Spray_Bottle>,
     .elsewhereHop = of<HairSpa, &HairSpa::Spray_Bottle>,
     .elsewhereId = static_cast<int>(HairSpa::Tool::Spray),
     .elsewhereClear = false,
     .logsPage = true,
     .jarPage = 1,
     .jar = of<HairSpa, &HairSpa::Shampoo_Bottle>,
     .noisy = {1, of<HairSpa, &HairSpa::Shampoo_Brush>, of<HairSpa, &HairSpa::Shampoo_Brush>, {{220, 700}}},
     .noise = "shampoo.mp3",
     .throttles = {&Shampoo, &HairColor, &ShowerSound2},
     .pagerFollowsAfterRelease = false},
    {.name = "BackSpa",
     .scene = &BackSpa::scene,
     .stretch = 1.0f,
     .drag = {1, of<BackSpa, &BackSpa::GreenCream_Applier>, of<BackSpa, &BackSpa::GreenCream_Applier>,
              {{325, 430}, {424, 460}}},
     .wash = Wash{.paint = {1, of<BackSpa, &BackSpa::GreenCream_Applier>, of<BackSpa, &BackSpa::GreenCream_Applier>,
                            {{325, 430}, {424, 460}, {358, 520}, {292, 470}}},
                  .icon = of<BackSpa, &BackSpa::Shower_Icon>,
                  .shower = of<BackSpa, &BackSpa::Shower>,
                  // By its right side, where the shower's own recogniser sees it too.
                  .pressAt =
                      [](SpaLevel& l) {
                          Rect icon = static_cast<BackSpa&>(l).Shower_Icon->boundingBox();
                          return Vec2{icon.maxX() - 20, icon.midY()};
                      },
                  .spot = {534, 330},
                  .rewarded = [](SpaLevel& l) { return static_cast<BackSpa&>(l).Wash_Done != 0; }},
     .elsewhere = of<BackSpa, &BackSpa::PinkCream_Jar>,
     .elsewhereAt = Vec2{100, 200},  // its left side, clear of the green jar
     .elsewhereHop = of<BackSpa, &BackSpa::PinkCream_Applier>,
     .elsewhereId = static_cast<int>(BackSpa::Tool::PinkApplier),
     .elsewhereClear = true,
     .logsPage = true,
     .jarPage = 1,
     .jar = of<BackSpa, &BackSpa::GreenCream_Jar>,
     .noisy = {1, of<BackSpa, &BackSpa::GreenCream_Applier>, of<BackSpa, &BackSpa::GreenCream_Applier>,
               {{402, 450}}},
     .noise = "green paint.mp3",
     .throttles = {&GreenCreamS, &ShowerS, &PinkCreamS, &StoneSoundS},
     .pagerFollowsAfterRelease = false},
};

class SpaToolkit : public testkit::ChildPlay, public ::testing::WithParamInterface<SpaCase> {
protected:
    void SetUp() override {
        ChildPlay::SetUp();
        open();
    }
    void open() {
        show(GetParam().scene());
        spa = static_cast<SpaLevel*>(running()->getChildren().front());
        advance(2.1);  // the panel has slid in and takes touches
        ASSERT_EQ(Which_Page, 1);
    }
    Vec2 pressPoint(const Node* tool) const { return pressPointOf(tool, GetParam().stretch); }
    size_t said(const std::string& file) const { return audio().countCalls("playEffect " + file); }

    // Picks the tool up at `start`, lifts it out of the panel and leads it through `to`, still held.
    void hold(Vec2 start, const Path& to, float step = 12) {
        press(start);
        advance(0.35);  // the pick-up hop is over
        moveTo({start.x, 340});
        for (Vec2 p : to) moveTo(p, step);
    }
    void hold(const ToolMove& m) {
        toPage(m.page);
        hold(pressPoint(m.pressed(*spa)), m.to);
    }

    // What a release leaves of a tool and the touch.
    struct Released {
        Vec2 at;
        int opacity;
        bool visible, menu, picked, pagerFollows;
        int touched, inHand;
        bool operator==(const Released&) const = default;
    };
    Released released(const ToolMove& m) {
        const Node* tool = m.moved(*spa);
        return {tool->getPosition(),        tool->getOpacity(), tool->isVisible(),  spa->Setting_Menu->isVisible(),
                spa->Tool_Picked,           IsScrollEnable,     spa->Touched_Tool, spa->Tool_Id};
    }

    SpaLevel* spa = nullptr;
};

TEST_P(SpaToolkit, ACancelledTouchIsARelease) {
    const ToolMove& drag = GetParam().drag;
    hold(drag);
    ASSERT_TRUE(spa->Tool_Picked);
    ASSERT_FALSE(spa->Setting_Menu->isVisible());
    letGo();
    step();
    Released afterLift = released(drag);

    hold(drag);
    ASSERT_FALSE(spa->Setting_Menu->isVisible());
    touchCancel(finger().x, finger().y);
    step();
    EXPECT_TRUE(released(drag) == afterLift);
    const Node* tool = drag.moved(*spa);
    EXPECT_EQ(tool->getPosition(), spa->Rest_Of(tool));
    EXPECT_TRUE(spa->Setting_Menu->isVisible());
    EXPECT_FALSE(spa->Tool_Picked);
    EXPECT_EQ(spa->Touched_Tool, 0);
    int page = Which_Page;
    swipePanel(true);  // the panel turns again
    EXPECT_EQ(Which_Page, page + 1);
}

TEST_P(SpaToolkit, ACancelledWashLosesItsWaitingRewardAndAHeldOneEarnsIt) {
    if (!GetParam().wash) GTEST_SKIP() << "no reward of this level waits";
    const Wash& w = *GetParam().wash;
    hold(w.paint);
    letGo();
    auto showerOn = [&](float seconds) {
        hold(w.pressAt ? w.pressAt(*spa) : pressPoint(w.icon(*spa)), {w.spot}, 1000);
        advance(seconds);
    };
    showerOn(1.0f);
    size_t cheers = said("Partical.mp3");
    touchCancel(finger().x, finger().y);
    advance(3.0);
    EXPECT_FALSE(w.rewarded(*spa));
    EXPECT_EQ(said("Partical.mp3"), cheers);
    EXPECT_EQ(w.shower(*spa)->getOpacity(), 0);
    EXPECT_EQ(w.icon(*spa)->getOpacity(), 255);
    // Held long enough, the same wash earns it.
    showerOn(3.0f);
    letGo();
    EXPECT_TRUE(w.rewarded(*spa));
}

TEST_P(SpaToolkit, APressOnAToolOfAnotherPagePicksNothingUp) {
    const SpaCase& c = GetParam();
    clearCaptured();
    press(c.elsewhereAt.value_or(pressPoint(c.elsewhere(*spa))));
    EXPECT_NE(spa->Tool_Id, c.elsewhereId);
    EXPECT_EQ(c.elsewhereHop(*spa)->numberOfRunningActions(), 0u);
    EXPECT_EQ(logged(" Which Page 1"), c.logsPage);
    if (c.elsewhereClear) {
        EXPECT_EQ(spa->Tool_Id, 0);
        EXPECT_FALSE(spa->Tool_Picked);
        EXPECT_TRUE(spa->Setting_Menu->isVisible());
        EXPECT_EQ(said("tap.mp3"), 0u);
    }
    letGo();
}

TEST_P(SpaToolkit, TheMenuComesBackAfterAPressOnAJarBeforeAnyTool) {
    toPage(GetParam().jarPage);
    press(pressPoint(GetParam().jar(*spa)));
    ASSERT_EQ(spa->Tool_Id, 0);
    EXPECT_FALSE(spa->Setting_Menu->isVisible());
    letGo();
    EXPECT_TRUE(spa->Setting_Menu->isVisible());
}

TEST_P(SpaToolkit, AVisitStartsFreshWhateverTheLastOneLeftBehind) {
    const SpaCase& c = GetParam();
    // Leave in the middle of a drag: the pager is locked, and every noise as if still playing.
    hold(c.noisy);
    ASSERT_FALSE(IsScrollEnable);
    back();
    step();
    letGo();  // on level selection
    ASSERT_FALSE(IsScrollEnable);
    for (bool* throttle : c.throttles)
        if (throttle) *throttle = true;
    audio().clearCalls();

    open();
    EXPECT_TRUE(IsScrollEnable);
    for (size_t i = 0; i < c.throttles.size(); ++i)
        EXPECT_TRUE(!c.throttles[i] || !*c.throttles[i]) << "throttle " << i << " still set";
    swipePanel(true);
    EXPECT_EQ(Which_Page, 2);
    swipePanel(false);
    EXPECT_EQ(Which_Page, 1);
    hold(c.noisy);
    EXPECT_GE(said(c.noise), 1u);
    letGo();
    // Once a tool has been dragged, the pager follows the finger again or not, as the level has
    // it; a long swipe turns it either way.
    EXPECT_EQ(IsScrollEnable, c.pagerFollowsAfterRelease);
    int page = Which_Page;
    swipePanel(page == 1);
    EXPECT_NE(Which_Page, page);
}

INSTANTIATE_TEST_SUITE_P(EverySpaLevel, SpaToolkit, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SpaCase>& info) { return std::string(info.param.name); });

}  // namespace
