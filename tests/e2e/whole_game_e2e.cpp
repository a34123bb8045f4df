// The whole game, as a child plays it from the very first launch, with touches alone on the real
// pictures: the title, then every level in order, each opened by the one before — the face spa,
// the hair spa, the back spa, the make-up table and the dress-up wardrobe — and back to level
// selection, where every level is open. A second launch from the same settings file finds the
// spa levels open and the stored progress at 3 (the make-over levels keep theirs in memory).
//
// Beside its twin, whole_game_replay_test.sh in tests/program (the program playing what this
// test recorded): this one sees inside the level (each level's flags, what each category wears,
// the settings file after each level) and finds the tools and buttons where they are drawn, so
// it says which step went wrong and still plays when a picture moves; the replay cannot.
#include <gtest/gtest.h>

#include <filesystem>

#include "BackSpaPlay.h"
#include "GamePlay.h"
#include "MakeoverPlay.h"
#include "SpaPlay.h"
#include "front/LevelSelection.h"
#include "levels/spa/FaceSpa.h"
#include "levels/spa/HairSpa.h"
#include "shared/GameState.h"

using namespace engine;

namespace {

class WholeGame : public testkit::GamePlay,
                  public testkit::SpaPlay,
                  public testkit::BackSpaPlay,
                  public testkit::MakeoverPlay {};

TEST_F(WholeGame, FromTheFirstLaunchThroughAllFiveLevels) {
    ASSERT_FALSE(std::filesystem::exists(settingsPath()));
    AppDelegate app;
    launchToLevelSelection(app);

    // 1: the face spa.
    FaceSpa* face = enterLevel<FaceSpa>(1);
    ASSERT_NE(face, nullptr);
    playFaceSpa(face);
    ASSERT_EQ(countLogged("levelcheck 1"), 1u);
    advance(3.5);
    backToLevels(face);

    // 2: the hair spa.
    HairSpa* hair = enterLevel<HairSpa>(2);
    ASSERT_NE(hair, nullptr);
    playHairSpa(hair);
    ASSERT_EQ(countLogged("levelcheck 2"), 1u);
    advance(5.1);  // the new hair style, then the menu button slides down
    backToLevels(hair);

    // 3: the back spa.
    spa = enterLevel<BackSpa>(3);
    ASSERT_NE(spa, nullptr);
    playWholeBackSpa();
    ASSERT_EQ(countLogged("levelcheck 3"), 1u);
    EXPECT_EQ(storedProgress(), 3);
    advance(6.0);
    backToLevels(spa);

    // 4: the make-up table, one item in every category, then on to the wardrobe.
    openLevel(4);
    MakeUp* m = makeUpTable();
    ASSERT_NE(m, nullptr);
    advance(2.2);  // the category strip slides in
    const int makeUp[MakeUp::kCategories + 1] = {0, 6, 5, 3, 4, 6, 7, 2, 5, 4, 8};
    for (int k = 1; k <= MakeUp::kCategories; ++k) wear(m, k, makeUp[k]);
    EXPECT_TRUE(logged("levelcheck 4"));
    advance(3.5);  // the chrome slides down
    tapNode(m->Next_Button);
    step();

    // 5: the dress-up wardrobe, wearing the make-up, every category.
    DressUp* d = wardrobe();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Eye_Ball_Left->getTexture()->getName(), "DressUp_Eyes_5.png");
    EXPECT_EQ(pCharacter_HeadOver->getTexture()->getName(), "DressUp_HeadOver_8.png");
    EXPECT_EQ(pCharacter_Hair->getTexture()->getName(), "DressUp_Hair_6.png");  // the make-up table's choice
    advance(1.0);
    const int clothes[DressUp::kCategories + 1] = {0, 9, 7, 6, 3, 5, 8};
    for (int k = 1; k <= DressUp::kCategories; ++k) wear(d, k, clothes[k]);
    for (int k = 1; k <= DressUp::kCategories; ++k) EXPECT_EQ(d->Category_Done[static_cast<size_t>(k)], 1) << k;
    EXPECT_EQ(levelcompleted, 4);
    advance(3.5);  // the menu button slides right along the top and pulses
    EXPECT_EQ(d->Setting_State, 2);
    backToLevels(d);

    ASSERT_NE(screen<LevelSelection>(), nullptr);
    EXPECT_TRUE(levle1_work && levle2_work && levle3_work && levle4_work);
    EXPECT_TRUE(logged("levelcheck 4"));
    EXPECT_EQ(storedProgress(), 3);
    EXPECT_EQ(trace("scene"),
              (std::vector<std::string>{"SplashScreen", "HelloWorld", "LevelSelection", "FaceSpa", "LevelSelection",
                                        "HairSpa", "LevelSelection", "BackSpa", "LevelSelection", "MakeUp", "DressUp",
                                        "LevelSelection"}));

    // A second launch from the same settings file: progress 3, the back spa opens.
    resetGameState();
    clearCaptured();
    AppDelegate again;
    launchToLevelSelection(again);
    EXPECT_EQ(levelcompleted, 3);
    EXPECT_TRUE(levle1_work && levle2_work && levle3_work && levle4_work);
    openLevel(3);
    EXPECT_NE(screen<BackSpa>(), nullptr);
    EXPECT_EQ(storedProgress(), 3);
}

}  // namespace
