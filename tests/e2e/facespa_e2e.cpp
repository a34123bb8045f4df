// A child plays the game from launch: the title, level selection, the whole face spa with touches
// alone on the real pictures, and back to level selection, where the hair spa is now open.
//
// Beside its twin, facespa_replay_test.sh in tests/program (the program playing what this test
// recorded): this one sees inside the level (every treatment's flag, the menu button's slide and
// pulse, the stored progress as the next launch reads it) and finds the tools and buttons where
// they are drawn, so it says which step went wrong and still plays when a picture moves; the
// replay cannot.
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "GamePlay.h"
#include "SpaPlay.h"
#include "levels/spa/FaceSpa.h"
#include "shared/GameState.h"
#include "host/Host.h"

using namespace engine;

namespace {

class FaceSpaEndToEnd : public testkit::SpaPlay, public testkit::GamePlay {};

TEST_F(FaceSpaEndToEnd, FromTheTitleThroughTheWholeFaceSpaToTheHairSpa) {
    AppDelegate app;
    launchToLevelSelection(app);
    FaceSpa* spa = enterLevel<FaceSpa>(1);
    ASSERT_NE(spa, nullptr);

    playFaceSpa(spa);
    EXPECT_EQ(spa->Dirty_Mask->getOpacity(), 0);
    EXPECT_EQ(spa->Pink_Painted, 2);

    EXPECT_EQ(spa->Orange_Done + spa->GreenMask_Done + spa->PinkMask_Done + spa->Dots_Done + spa->Pimples_Done +
                  spa->Tweezer_Done + spa->Gel_Done + spa->Glow_Done + spa->Sponge_Done,
              9);
    EXPECT_EQ(countLogged("levelcheck 1"), 1u);
    EXPECT_EQ(levelcompleted, 1);
    settings().open(settingsPath());  // what the next launch reads
    EXPECT_EQ(settings().getIntegerForKey("levelcompleted"), 1);

    // The menu button slides down and keeps pulsing.
    float y0 = spa->Menu_Button->getPositionY();
    advance(3.5);
    EXPECT_LT(spa->Menu_Button->getPositionY(), y0 - 90);
    float s1 = spa->Menu_Button->getScale();
    advance(0.5);
    EXPECT_NE(spa->Menu_Button->getScale(), s1);
    EXPECT_GT(spa->Menu_Button->numberOfRunningActions(), 0u);

    // Back to level selection: the hair spa, one page along, now starts.
    backToLevels(spa);
    openLevel(2);
    std::vector<std::string> scenes = trace("scene");
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScreen", "HelloWorld", "LevelSelection", "FaceSpa",
                                                "LevelSelection", "HairSpa"}));
}

}  // namespace
