// The chrome menu: only Menu_Button can be touched and it leads to level selection; the back key;
// the settings toggle and the sound switch behind the zero-scale items; the make-over item.
#include <gtest/gtest.h>

#include "chrome_test_level.h"

using namespace engine;

namespace {

// Drives the menu by taps, by the back key and by calling Settings directly, then checks the
// level's fields, the recorded audio calls and the scene that follows. Settings chooses its action
// by the item passed in: Setting_Button toggles the menu between Setting_State 1 (closed) and 2
// (open), while Sound_Button switches the shared music flag. Leaving a level takes effect at the
// next frame, so the tests that leave call step() before asking for level selection.
class ChromeMenuTest : public ChromeTest, public ::testing::WithParamInterface<Level> {};

TEST_P(ChromeMenuTest, ATapOnTheChromeReachesOnlyMenuButtonWhichLeadsToLevelSelection) {
    const LevelValues& v = Level_Values(GetParam());
    TestLevel* level = start(GetParam());
    // The invisible items sit on the same spot; even made visible and enabled they stay out of reach.
    level->Sound_Button->setVisible(true);
    level->Sound_Button->setEnabled(true);
    // Both items now share one spot, so the tap could land on either; the checks below tell which
    // one took it.
    level->Sound_Button->setPosition(level->Menu_Button->getPosition());
    audio().clearCalls();
    tap(onScreen(level->Menu_Button).x, onScreen(level->Menu_Button).y);

    // Sound_Button would have switched music from 1 to 0, so an unchanged 1 shows that the tap
    // never reached it.
    EXPECT_EQ(music, 1);
    EXPECT_EQ(level->Setting_State, 1);
    EXPECT_EQ(logged("LEvel screen"), v.menuLog);
    EXPECT_EQ(audio().calls, (std::vector<std::string>{"stopAllEffects", "playEffect Other button.mp3"}));
    // Read before step(), while the level is still the running scene; the swap may release it.
    EXPECT_EQ(level->Menu_Button->numberOfRunningActions(), v.menuWobble ? 1u : 0u);
    step();  // the director swaps scenes at the next frame
    EXPECT_TRUE(atLevelSelection());
}

INSTANTIATE_TEST_SUITE_P(AllLevels, ChromeMenuTest, ::testing::ValuesIn(kAllLevels),
                         [](const auto& info) { return levelName(info.param); });

TEST_F(ChromeTest, TheBackKeyDuringAVoiceLineStopsItAndLeaves) {
    TestLevel* level = start(Level::BackSpa);
    advance(1.1);
    // Without a running effect here, the empty list after back() would prove nothing.
    ASSERT_EQ(audio().effects.size(), 1u);  // the opening voice is playing
    back();
    EXPECT_TRUE(audio().effects.empty());
    EXPECT_FALSE(level->isKeypadEnabled());
    step();
    EXPECT_TRUE(atLevelSelection());
}

TEST_F(ChromeTest, TheSettingsItemOpensAndClosesTheMenu) {
    TestLevel* level = start(Level::FaceSpa);
    MenuItem* setting = level->Setting_Button;
    // Called directly because the item has zero scale and offers no area to tap.
    level->Settings(setting);
    EXPECT_EQ(level->Setting_State, 2);
    EXPECT_TRUE(played("Other button.mp3"));
    EXPECT_FALSE(setting->isEnabled());
    EXPECT_TRUE(level->Sound_Button->isVisible() && level->Menu_Button->isVisible());
    advance(0.7);
    EXPECT_FALSE(setting->isEnabled() || level->Sound_Button->isEnabled());
    // 0.9 s after opening. The items unlock between 0.7 and 0.9 s, so a second call cannot come
    // from a tap while they are still moving.
    advance(0.2);
    EXPECT_TRUE(setting->isEnabled() && level->Sound_Button->isEnabled() && level->Menu_Button->isEnabled());
    advance(0.4);
    EXPECT_EQ(level->Menu_Button->getPosition(), Vec2(-290, 305));
    EXPECT_EQ(level->Sound_Button->getPosition(), Vec2(-290, 205));
    EXPECT_EQ(level->Menu_Button->getScale(), 1);  // no pulse when opened by hand

    level->Settings(setting);
    EXPECT_EQ(level->Setting_State, 1);
    EXPECT_FALSE(setting->isEnabled() || level->Sound_Button->isEnabled() || level->Menu_Button->isEnabled());
    advance(0.9);
    EXPECT_TRUE(setting->isEnabled());
    // Closing gives back only the settings item; the other two stay disabled until the menu opens
    // again.
    EXPECT_FALSE(level->Sound_Button->isEnabled() || level->Menu_Button->isEnabled());
    advance(0.4);
    EXPECT_EQ(level->Menu_Button->getPosition(), Vec2(-290, 425));
    EXPECT_EQ(level->Sound_Button->getPosition(), Vec2(-290, 425));
    EXPECT_TRUE(level->Sound_Button->isVisible());  // behind the settings item
}

TEST_F(ChromeTest, TheSoundItemSwitchesTheMusic) {
    TestLevel* level = start(Level::HairSpa);
    // Looks the texture up on every call, so it follows the picture as the switch changes it.
    auto picture = [&] {
        return static_cast<Sprite*>(level->Sound_Button->getNormalImage())->getTexture()->getName();
    };
    audio().clearCalls();
    level->Settings(level->Sound_Button);
    EXPECT_EQ(music, 0);
    EXPECT_EQ(picture(), "sound-off.png");
    // Switching off mutes only the music, so the click is still heard; switching on sets both
    // volumes before the click.
    EXPECT_EQ(audio().calls, (std::vector<std::string>{"setMusicVolume 0", "playEffect Other button.mp3"}));
    audio().clearCalls();
    level->Settings(level->Sound_Button);
    EXPECT_EQ(music, 1);
    EXPECT_EQ(picture(), "sound-on.png");
    EXPECT_EQ(audio().calls, (std::vector<std::string>{"setMusicVolume 0.2", "setEffectsVolume 1",
                                                       "playEffect Other button.mp3"}));
}

TEST_F(ChromeTest, TheMakeOverItemGoesToTheLevel) {
    TestLevel* level = start(Level::MakeUp);
    ASSERT_NE(level->Extra_Button, nullptr);
    EXPECT_EQ(level->Extra_Button->getPosition(), Vec2(-290, 305));
    tap(onScreen(level->Extra_Button).x, onScreen(level->Extra_Button).y);
    // The tap arrives as the item's tag, 505, and the level decides what to do with it.
    EXPECT_EQ(level->levelButtons, std::vector<int>{505});
    EXPECT_FALSE(atLevelSelection());
}

}  // namespace
