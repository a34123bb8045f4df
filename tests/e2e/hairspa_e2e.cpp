// A child plays from launch through the face spa and then the whole hair spa with touches alone on
// the real pictures, pages turned by swiping; the progress is stored and the back spa opens.
//
// Beside its twin, hairspa_replay_test.sh in tests/program (the program playing what this test
// recorded): this one sees inside the level (every treatment's flag, the new hair style, the
// menu button, the stored progress) and finds the tools and buttons where they are drawn, so it
// says which step went wrong and still plays when a picture moves; the replay cannot.
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "GamePlay.h"
#include "SpaPlay.h"
#include "levels/spa/FaceSpa.h"
#include "levels/spa/HairSpa.h"
#include "shared/GameState.h"

using namespace engine;

namespace {

class HairSpaEndToEnd : public testkit::SpaPlay, public testkit::GamePlay {};

TEST_F(HairSpaEndToEnd, FromTheTitleThroughTheFaceSpaAndTheHairSpaToTheBackSpa) {
    AppDelegate app;
    launchToLevelSelection(app);

    FaceSpa* face = enterLevel<FaceSpa>(1);
    ASSERT_NE(face, nullptr);
    playFaceSpa(face);
    ASSERT_EQ(countLogged("levelcheck 1"), 1u);
    advance(3.5);
    backToLevels(face);

    HairSpa* hair = enterLevel<HairSpa>(2);
    ASSERT_NE(hair, nullptr);
    playHairSpa(hair);
    advance(2.6);  // the new hair style
    EXPECT_EQ(hair->Hair_3->getOpacity(), 255);
    EXPECT_EQ(hair->Shampoo_Done + hair->HairColor_Done + hair->Spray_Done + hair->Bounding_Done + hair->HairSpa_Done,
              5);
    EXPECT_EQ(countLogged("levelcheck 2"), 1u);
    EXPECT_EQ(levelcompleted, 2);
    settings().open(settingsPath());  // what the next launch reads
    EXPECT_EQ(settings().getIntegerForKey("levelcompleted"), 2);
    advance(2.5);  // the menu button has slid down and pulses
    EXPECT_LT(hair->Menu_Button->getPositionY(), 400);
    backToLevels(hair);

    openLevel(3);
    EXPECT_EQ(trace("scene"), (std::vector<std::string>{"SplashScreen", "HelloWorld", "LevelSelection", "FaceSpa",
                                                        "LevelSelection", "HairSpa", "LevelSelection", "BackSpa"}));
}

}  // namespace
