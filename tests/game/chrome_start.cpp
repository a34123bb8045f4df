// The start of a level: host calls, analytics, the chosen items, the hooks in order, the chrome
// menu as the child first sees it, the stretch, and the opening voice at 1.0 s.
#include <gtest/gtest.h>

#include "chrome_test_level.h"

using namespace engine;

namespace {

// Starts levels and checks the state they are in before the child does anything, then what the
// first seconds bring. The parameterized test takes its expectations from Level_Values, so one
// body covers spa and make-over levels, with branches only where they differ. The remaining tests
// cover the timing of the voice, the sound picture and a failed build.
class ChromeStartTest : public ChromeTest, public ::testing::WithParamInterface<Level> {};

TEST_P(ChromeStartTest, RunsTheStartStepsWithTheLevelsValues) {
    const LevelValues& v = Level_Values(GetParam());
    // Set to non-zero values first, so that a level clearing them to 0 can be told from one
    // leaving them alone.
    Dress_var = 3;
    Hair_var = 2;
    TestLevel* level = start(GetParam());

    std::vector<std::string> methods;
    for (const auto& c : host->calls) methods.push_back(c.method);
    std::vector<std::string> expected{"mainScreenFalse", "sendScreen"};
    // The back spa makes one more host call, ahead of the two that all levels share.
    if (GetParam() == Level::BackSpa) expected.insert(expected.begin(), "hideMore");
    EXPECT_EQ(methods, expected);
    // The last call is sendScreen, and the level's screen name is its only argument.
    EXPECT_EQ(host->calls.back().args, std::vector<std::string>{v.screenName});

    // Only a spa clears the make-over look.
    EXPECT_EQ(Dress_var, v.spa ? 0 : 3);
    EXPECT_EQ(Hair_var, v.spa ? 0 : 2);

    EXPECT_EQ(level->steps, (std::vector<std::string>{"reset", "build", "timers +menu"}));
    EXPECT_TRUE(level->isKeypadEnabled());
    EXPECT_EQ(level->getScaleX(), 1.1f);
    EXPECT_EQ(level->getScaleY(), 1.0f);

    EXPECT_EQ(level->Setting_State, 1);
    EXPECT_EQ(level->Setting_Menu->getZOrder(), 50);
    EXPECT_EQ(level->Setting_Menu->getPosition(), Vec2(384, 512));
    EXPECT_EQ(level->Menu_Button->getPosition(), v.menuOffset);
    EXPECT_EQ(level->Menu_Button->getScaleX(), v.menuScale.x);
    EXPECT_EQ(level->Menu_Button->getScaleY(), v.menuScale.y);
    EXPECT_TRUE(level->Menu_Button->isVisible() && level->Menu_Button->isEnabled());
    EXPECT_EQ(level->Setting_Button->getScale(), 0);
    EXPECT_TRUE(level->Setting_Button->isEnabled());
    EXPECT_EQ(level->Sound_Button->getScale(), 0);
    EXPECT_FALSE(level->Sound_Button->isVisible() || level->Sound_Button->isEnabled());
    EXPECT_EQ(level->Extra_Button != nullptr, v.extraPicture != nullptr);

    // Menu order: the make-over levels' own item first, then sound, menu, setting.
    std::vector<int> tags;
    for (Node* item : level->Setting_Menu->getChildren()) tags.push_back(item->getTag());
    std::vector<int> expectedTags{502, 503, 500};
    if (v.extraPicture) expectedTags.insert(expectedTags.begin(), 505);
    EXPECT_EQ(tags, expectedTags);

    // Compared as a difference because the start itself already ran a reset. A spa resets once a
    // frame, so 10 steps add 10; other levels add none.
    int before = level->resets;
    step(10);
    EXPECT_EQ(level->resets - before, v.spa ? 10 : 0);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, ChromeStartTest, ::testing::ValuesIn(kAllLevels),
                         [](const auto& info) { return levelName(info.param); });

TEST_F(ChromeTest, TheOpeningVoiceComesAtOneSecondEvenMidDrag) {
    const std::string voice = "i need some facial treatment.mp3";
    double started = now();
    start(Level::FaceSpa);
    advance(0.5);
    touchDown(400, 600);
    // Each move goes one unit further right and lets a frame pass, so the clock runs on with the
    // finger still down.
    float x = 400;
    while (!played(voice) && now() < 3) touchMove(x += 1, 600);
    // The tolerance is one and a half frames, 0.025 s, since the voice can only start on a frame.
    EXPECT_NEAR(now() - started, 1.0, 1.5 / 60);
    touchUp(x, 600);
    advance(3);
    // Three more seconds pass before counting, so a voice that repeated after the drag would show
    // up as a second call.
    EXPECT_EQ(audio().countCalls("playEffect " + voice), 1u);
}

TEST_F(ChromeTest, MusicSwitchedOffBeforeTheLevelShowsTheOffPicture) {
    // A fresh level is started for each value, because the picture under test is the one chosen
    // while the menu is built.
    for (int on : {1, 0}) {
        music = on;
        TestLevel* level = start(Level::HairSpa);
        auto* picture = dynamic_cast<Sprite*>(level->Sound_Button->getNormalImage());
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(picture->getTexture(), nullptr);
        EXPECT_EQ(picture->getTexture()->getName(), on ? "sound-on.png" : "sound-off.png");
    }
}

TEST_F(ChromeTest, ALevelThatFailsToBuildIsNotCreated) {
    EXPECT_EQ(TestLevel::create(Level::FaceSpa, true), nullptr);
    // A null level still yields a scene, just one without children, so the result of a failed
    // create can be passed straight on.
    Scene* empty = LevelChrome::Scene_With(nullptr);
    EXPECT_TRUE(empty->getChildren().empty());
}

}  // namespace
