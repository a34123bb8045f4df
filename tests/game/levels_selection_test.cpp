// Level selection: what progress opens, the hand-over to a level, the home button and the back key.
#include <cstdio>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "levels/spa/BackSpa.h"
#include "levels/makeover/DressUp.h"
#include "levels/spa/FaceSpa.h"
#include "GameFixture.h"
#include "shared/GameState.h"
#include "levels/spa/HairSpa.h"
#include "front/HelloWorld.h"
#include "host/Host.h"
#include "widgets/Layer.h"
#include "front/LevelSelection.h"
#include "levels/makeover/MakeUp.h"

namespace {

// Indexed by level - 1, so the order must follow the level numbers. It holds pointers because
// type_info cannot be copied.
const std::type_info* const kLevelClass[] = {&typeid(FaceSpa), &typeid(HairSpa), &typeid(BackSpa), &typeid(MakeUp),
                                             &typeid(DressUp)};

// Drives the real screen: open() sets progress and shows it, press() swipes and taps, and shown()
// tells which screen is running after the clock has been advanced. The host and audio records show
// what was called on the way.
class LevelSelectionTest : public testkit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        host = &recordingHost();
    }

    // Opens level selection with this progress and waits until the strip and home button are in place.
    void open(int progress) {
        // Set before the scene is built, because the screen works out its flags and button
        // brightness from it while opening.
        levelcompleted = progress;
        show(LevelSelection::scene());
        // Gives null if the scene's first child is some other class, and the check below then
        // stops here. The pointer is good only while this screen is running.
        screen = dynamic_cast<LevelSelection*>(running()->getChildren().front());
        ASSERT_NE(screen, nullptr);
        advance(2.5);
    }

    const std::type_info& shown() const {
        const engine::Node& layer = *running()->getChildren().front();
        // Applied to a reference, typeid gives the object's real class; applied to the pointer it
        // would give the same answer for every screen.
        return typeid(layer);
    }

    // Swipes page by page to the level's page, then taps the centred button.
    void press(int level) {
        // Goes forward only, so the level must not lie before the current page. The count is fixed
        // in advance: a swipe that fails to turn ends in the failed check below, not in an endless
        // loop.
        for (int page = screen->Level_Strip->getCurrentPage(); page < level; ++page) {
            // 300 units to the left, well past the 166 that turn a page.
            drag({{600, 512}, {300, 512}});
            advance(0.4);
        }
        ASSERT_EQ(screen->Level_Strip->getCurrentPage(), level);
        tap(384, 512);
    }

    // Counts since the audio record was last cleared, so a loop over cases has to clear it each
    // time.
    size_t played(const std::string& effect) const { return audio().countCalls("playEffect " + effect); }

    // The home button's middle, in window coordinates.
    engine::Vec2 homeButton() const {
        engine::Rect box = screen->Home_Button->boundingBox();
        // The conversion applies the screen's squash: a point at height 914 lies at about 512 +
        // 0.85 * 402 = 854 in the window, and that is where a tap must go.
        return screen->convertToWorldSpace(engine::Vec2(box.midX(), box.midY()));
    }

    RecordingHost* host = nullptr;
    LevelSelection* screen = nullptr;
};

TEST_F(LevelSelectionTest, StartsByTellingTheHostAndSquashesItself) {
    open(0);
    std::vector<std::string> methods;
    for (const RecordingHost::Call& c : host->calls) methods.push_back(c.method);
    // Compares the whole list, so an extra host call or another order fails as well.
    EXPECT_EQ(methods, (std::vector<std::string>{"sendScreen", "showMore", "showInterstitialAd", "mainScreenFalse"}));
    EXPECT_EQ(host->calls.front().args, std::vector<std::string>{"Sorvane_LevelSelection"});
    std::vector<std::string> mine;
    // rfind with position 0 matches only at the start of the line. Lines with other beginnings are
    // left out, so the exact comparison covers the screen's and the strip's own lines.
    for (const std::string& l : logLines())
        if (l.rfind("Level", 0) == 0 || l.rfind("Layer", 0) == 0 || l.rfind("levelcheck", 0) == 0) mine.push_back(l);
    EXPECT_EQ(mine, (std::vector<std::string>{"Level Screen", "Layer S", "levelcheck 0", "Level Screen1 "}));
    EXPECT_EQ(screen->getScaleX(), 1);
    EXPECT_EQ(screen->getScaleY(), 0.85f);
    EXPECT_FALSE(screen->Sparkle->isActive());
    // The home button has landed in its corner at full size.
    EXPECT_EQ(screen->Home_Button->getPosition(), engine::Vec2(594, 914));
    EXPECT_EQ(screen->Home_Button->getScaleY(), 1);
}

TEST_F(LevelSelectionTest, OnlyProgressZeroIsStored) {
    struct Case {
        int progress;
        std::vector<std::string> writes;
    } cases[] = {{0, {"levelcompleted=0", "flush"}}, {1, {}}, {3, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress);
        // All cases share one test, so the first case's writes would otherwise show up in the
        // next.
        clearCaptured();
        open(c.progress);
        EXPECT_EQ(trace("settings"), c.writes);
        EXPECT_TRUE(logged("levelcheck " + std::to_string(c.progress)));
    }
}

// Progress 0 to 3 sets the flags up to progress + 1. Progress 4 sets none and keeps what it finds,
// hence its two cases. Four flags serve five buttons: progress 3 brightens the fourth and fifth
// together.
TEST_F(LevelSelectionTest, ProgressOpensLevelsAndBrightensTheirButtons) {
    struct Case {
        int progress;
        bool flagsBefore;  // the flags a visit at progress 3 left behind
        std::vector<bool> flags;
        std::vector<int> opacity;
    } cases[] = {
        {0, false, {true, false, false, false}, {255, 100, 100, 100, 100}},
        {1, false, {true, true, false, false}, {255, 255, 100, 100, 100}},
        {2, false, {true, true, true, false}, {255, 255, 255, 100, 100}},
        {3, false, {true, true, true, true}, {255, 255, 255, 255, 255}},
        {4, true, {true, true, true, true}, {255, 255, 255, 255, 255}},
        {4, false, {false, false, false, false}, {255, 255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress << (c.flagsBefore ? " after progress 3" : ""));
        resetGameState();
        // After the reset, which would wipe them, and before open(), which builds on them.
        levle1_work = levle2_work = levle3_work = levle4_work = c.flagsBefore;
        open(c.progress);
        EXPECT_EQ((std::vector<bool>{levle1_work, levle2_work, levle3_work, levle4_work}), c.flags);
        std::vector<int> opacity;
        for (engine::MenuItem* b : screen->Level_Buttons) opacity.push_back(b->getOpacity());
        EXPECT_EQ(opacity, c.opacity);
    }
}

// The checks fall at 0.45, 0.55, 0.95 and 1.05 seconds after the press: the sparkle comes at about
// half a second, the new screen at about one. The host hears hideMore with the change of screen,
// not with the sparkle.
TEST_F(LevelSelectionTest, AnOpenLevelStartsOneSecondAfterThePressWithASparkle) {
    open(0);
    press(1);
    advance(0.45);
    EXPECT_EQ(played("1.sparkle for hair.mp3"), 0u);
    advance(0.1);
    EXPECT_EQ(played("1.sparkle for hair.mp3"), 1u);
    EXPECT_TRUE(screen->Sparkle->isActive());
    EXPECT_EQ(host->count("hideMore"), 0u);
    advance(0.4);
    EXPECT_EQ(shown(), typeid(LevelSelection));
    advance(0.1);
    EXPECT_EQ(shown(), typeid(FaceSpa));
    EXPECT_EQ(host->count("hideMore"), 1u);
}

// The last case has progress 4 with cleared flags: its button is at full brightness and still does
// not start, so the flags decide and not the look. Level 5 has no flag of its own and opens from
// progress 3.
TEST_F(LevelSelectionTest, PressingALevelStartsItOnlyWhenItsFlagsAreSet) {
    struct Case {
        int progress;
        bool flagsBefore;
        int level;
        bool starts;
    } cases[] = {
        {0, false, 1, true},  {0, false, 2, false}, {0, false, 5, false}, {1, false, 2, true},
        {1, false, 3, false}, {2, false, 3, true},  {2, false, 4, false}, {3, false, 4, true},
        {3, false, 5, true},  {4, true, 5, true},   {4, true, 1, true},   {4, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress << ", level " << c.level);
        resetGameState();
        levle1_work = levle2_work = levle3_work = levle4_work = c.flagsBefore;
        audio().clearCalls();
        open(c.progress);
        press(c.level);
        // Past the one second hand-over, so a refused press has had time to show that nothing
        // follows.
        advance(1.5);
        EXPECT_EQ(shown(), c.starts ? *kLevelClass[c.level - 1] : typeid(LevelSelection));
        EXPECT_EQ(played("1.sparkle for hair.mp3"), c.starts ? 1u : 0u);
        EXPECT_EQ(played("Other button.mp3"), 0u);
        // Looked at only after a refusal; once a level has started, another scene is running and
        // screen no longer belongs to it.
        if (!c.starts) {
            EXPECT_FALSE(screen->Sparkle->isActive());
        }
    }
}

TEST_F(LevelSelectionTest, TheHomeButtonAndTheBackKeyReturnToTheTitle) {
    open(0);
    // Taken while the screen is still up, since it reads the button through screen.
    engine::Vec2 home = homeButton();
    tap(home.x, home.y);
    EXPECT_EQ(shown(), typeid(HelloWorld));
    EXPECT_EQ(played("Other button.mp3"), 1u);

    open(0);
    back();
    // The back key's change of scene is checked one frame later.
    step();
    EXPECT_EQ(shown(), typeid(HelloWorld));
    // Covers the whole test, so both ways out together make one such call.
    EXPECT_EQ(audio().countCalls("stopAllEffects"), 1u);
}

TEST_F(LevelSelectionTest, AfterALevelIsChosenOnlyTheBackKeyStillLeaves) {
    open(0);
    press(1);
    // Just after the sparkle and before the hand-over, the stretch in which the home button must
    // do nothing.
    advance(0.55);
    engine::Vec2 home = homeButton();
    tap(home.x, home.y);
    EXPECT_EQ(shown(), typeid(LevelSelection));
    EXPECT_EQ(played("Other button.mp3"), 0u);
    back();
    step();
    EXPECT_EQ(shown(), typeid(HelloWorld));
    // Reaches 1.55 seconds after the press, well past the moment at which the level would have
    // started.
    advance(1.0);  // the level's hand-over went with the screen
    EXPECT_EQ(shown(), typeid(HelloWorld));
    EXPECT_EQ(host->count("hideMore"), 0u);
}

TEST_F(LevelSelectionTest, TouchesAreSquashedWithTheScreen) {
    open(0);
    engine::MenuItem* face = screen->Level_Buttons.front();
    // Half the button's height before the screen's squash. In the window it is 0.85 of this, so a
    // tap at 0.9 misses and one at 0.8 hits.
    float half = face->getContentSize().height * face->getScaleY() / 2;
    // With a height of zero both taps would land on the button's centre and prove nothing.
    ASSERT_GT(half, 0);
    // Just below the squashed button, though well inside where it would be unsquashed.
    tap(384, 512 - 0.9f * half);
    advance(1.5);
    EXPECT_EQ(shown(), typeid(LevelSelection));
    tap(100, 300);
    char line[64];
    // The x stays 100 because only the height is squashed. The y becomes 512 - 212 / 0.85, about
    // 262.6, hence the bound of 263 below.
    std::snprintf(line, sizeof line, "X==%f ,%f", 100.0, screen->convertToNodeSpace(engine::Vec2(100, 300)).y);
    EXPECT_TRUE(logged(line)) << line << "\n" << testing::PrintToString(logLines());
    EXPECT_LT(screen->Touch_Point.y, 263);
    tap(384, 512 - 0.8f * half);
    advance(1.5);
    EXPECT_EQ(shown(), typeid(FaceSpa));
}

TEST_F(LevelSelectionTest, TheSquashedStripTurnsAtTheSameDistancesButOnlyInsideItsRectangle) {
    open(1);
    struct Case {
        engine::Vec2 from, to;
        int page;
    } cases[] = {
        {{600, 512}, {435, 512}, 1},  // 165 units
        {{600, 512}, {434, 512}, 2},  // 166
        {{168, 300}, {333, 300}, 2},
        {{168, 300}, {334, 300}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from.x << " to " << c.to.x);
        drag({c.from, c.to});
        advance(0.4);
        EXPECT_EQ(screen->Level_Strip->getCurrentPage(), c.page);
    }
    // Above y 947 the squashed rectangle has ended.
    drag({{400, 1000}, {100, 1000}});
    advance(0.4);
    EXPECT_EQ(screen->Level_Strip->getCurrentPage(), 1);
    // Height 900 is about 968 in the strip's own units and inside, whereas 1000 is about 1086,
    // beyond the top at 1024.
    drag({{400, 900}, {100, 900}});
    advance(0.4);
    EXPECT_EQ(screen->Level_Strip->getCurrentPage(), 2);
}

}  // namespace
