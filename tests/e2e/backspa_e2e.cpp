// A child who has finished the face and hair spas plays on from launch: the title, level
// selection, the whole back spa with touches alone on the real pictures, and back to level
// selection, where the make-up level now opens.
//
// Beside its twin, backspa_replay_test.sh in tests/program (the program playing what this test
// recorded): this one sees inside the level (the wash, every treatment's flag, the menu button's
// slide and pulse, the stored progress) and finds the tools and buttons where they are drawn, so
// it says which step went wrong and still plays when a picture moves; the replay cannot.
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "BackSpaPlay.h"
#include "GamePlay.h"

using namespace engine;

namespace {

class BackSpaEndToEnd : public testkit::BackSpaPlay, public testkit::GamePlay {};

TEST_F(BackSpaEndToEnd, FromTheTitleThroughTheWholeBackSpaToTheMakeUpLevel) {
    settings().setIntegerForKey("levelcompleted", 2);
    settings().flush();
    AppDelegate app;
    launchToLevelSelection(app);
    spa = enterLevel<BackSpa>(3);
    ASSERT_NE(spa, nullptr);

    // Page 1: green cream on the back, washed off under the shower.
    paintBack(spa->GreenCream_Applier);
    shower(3.0f);
    EXPECT_EQ(spa->Green_Painted, 2);
    // Page 2: pink cream, then the six hot stones, each on its place, and the wait.
    toPage(2);
    paintBack(spa->PinkCream_Applier);
    layAllStones();
    EXPECT_FALSE(logged("levelcheck 3"));
    advance(7.5);

    EXPECT_EQ(spa->Green_Cream_Done + spa->Wash_Done + spa->Pink_Cream_Done + spa->Stones_Done, 4);
    EXPECT_EQ(countLogged("levelcheck 3"), 1u);
    EXPECT_EQ(levelcompleted, 3);
    settings().open(settingsPath());  // what the next launch reads
    EXPECT_EQ(settings().getIntegerForKey("levelcompleted"), 3);

    // After 5 s the menu button slides down and keeps pulsing.
    float y0 = spa->Menu_Button->getPositionY();
    advance(6.0);
    EXPECT_LT(spa->Menu_Button->getPositionY(), y0 - 90);
    EXPECT_GT(spa->Menu_Button->numberOfRunningActions(), 0u);

    // Back to level selection: the make-up level, three pages along, now starts.
    backToLevels(spa);
    openLevel(4);
    EXPECT_EQ(trace("scene"), (std::vector<std::string>{"SplashScreen", "HelloWorld", "LevelSelection", "BackSpa",
                                                        "LevelSelection", "MakeUp"}));
}

}  // namespace
