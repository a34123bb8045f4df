// A child with the three spa levels done plays the dress-up wardrobe from launch with touches
// alone on the real pictures: level selection, the wardrobe wearing what was chosen at the
// make-up table, every category, the finished look, back to the make-up table and on again, and
// back to level selection.
//
// Beside its twin, dressup_replay_test.sh in tests/program (the program playing what this test
// recorded): this one sees inside the level (which item each category wears, the make-up carried
// over, every category done) and finds the tools and buttons where they are drawn, so it says
// which step went wrong and still plays when a picture moves; the replay cannot.
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "GamePlay.h"
#include "MakeoverPlay.h"
#include "front/LevelSelection.h"
#include "shared/GameState.h"

using namespace engine;

namespace {

std::string pictureName(const Sprite* s) { return s->getTexture() ? s->getTexture()->getName() : ""; }

class DressUpEndToEnd : public testkit::GamePlay, public testkit::MakeoverPlay {
protected:
    AppDelegate app;
};

TEST_F(DressUpEndToEnd, FromTheMakeUpTableThroughEveryCategoryToTheFinishedLook) {
    settings().setIntegerForKey("levelcompleted", 3);
    settings().flush();
    launchToLevelSelection(app);
    openLevel(4);
    MakeUp* m = makeUpTable();
    ASSERT_NE(m, nullptr);
    advance(2.2);  // the category strip slides in
    // A short make-up: lenses 4, eyeliner 2, lashes 3, lipstick 5, the last head ornament.
    const int makeUp[][2] = {{2, 4}, {3, 2}, {4, 3}, {6, 5}, {10, 10}};
    for (const auto& [k, n] : makeUp) wear(m, k, n);
    ASSERT_EQ(HeadOver_var, 10);
    tapNode(m->Next_Button);
    step();
    DressUp* d = wardrobe();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(pictureName(d->Eye_Ball_Left), "DressUp_Eyes_4.png");
    EXPECT_EQ(pictureName(pCharacter_EyeLiner), "DressUp_EyeLiner_2.png");
    EXPECT_EQ(pictureName(pCharacter_EyeLash), "DressUp_EyeLash_3.png");
    EXPECT_EQ(pictureName(pCharacter_LipStick), "DressUp_Lips_5.png");
    EXPECT_EQ(pictureName(pCharacter_HeadOver), "DressUp_HeadOver_1.png");
    EXPECT_FALSE(pCharacter_Blush->isVisible());
    advance(1.0);

    // Every category, the upper thumbnails of the tall columns reached by scrolling.
    const int chosen[DressUp::kCategories + 1] = {0, 10, 4, 10, 6, 9, 10};
    for (int k = 1; k <= DressUp::kCategories; ++k) wear(d, k, chosen[k]);
    EXPECT_EQ(pictureName(pCharacter_Hair), "DressUp_Hair_10.png");
    EXPECT_EQ(pictureName(pCharacter_Nackless), "DressUp_Neckless_4.png");
    EXPECT_EQ(pictureName(pCharacter_Dress), "DressUp_Dress_10.png");
    EXPECT_EQ(pictureName(pCharacter_Bracelet), "DressUp_Bracelet_6.png");
    EXPECT_EQ(pictureName(pCharacter_Skirt), "DressUp_Skirt_9.png");
    EXPECT_EQ(pictureName(pCharacter_Shoes), "DressUp_Shoes_10.png");
    for (int k = 1; k <= DressUp::kCategories; ++k) EXPECT_EQ(d->Category_Done[static_cast<size_t>(k)], 1) << k;
    EXPECT_EQ(countLogged("levelcheck 4"), 1u);  // the sixth category, the first time all are done
    EXPECT_EQ(levelcompleted, 4);

    // The bracelet off again with a second tap; the menu and previous buttons slide right.
    wear(d, 4, 6);
    EXPECT_FALSE(pCharacter_Bracelet->isVisible());
    advance(3.5);
    EXPECT_EQ(d->Setting_State, 2);

    // Back to the make-up table and on again: the look stays, both ways.
    tapNode(d->Previous_Button);
    step();
    m = makeUpTable();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(pictureName(pCharacter_Hair), "MakeUp_Hair_10.png");
    EXPECT_EQ(pictureName(pCharacter_Nackless), "MakeUp_Neckless_4.png");
    EXPECT_EQ(pictureName(pCharacter_LipStick), "MakeUp_Lips_5.png");
    tapNode(m->Next_Button);
    step();
    d = wardrobe();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(pictureName(pCharacter_Dress), "DressUp_Dress_10.png");
    EXPECT_EQ(pictureName(pCharacter_Hair), "DressUp_Hair_10.png");
    EXPECT_EQ(pictureName(d->Eye_Ball_Right), "DressUp_Eyes_4.png");
    EXPECT_FALSE(pCharacter_Bracelet->isVisible());

    // The menu button leads back to level selection, where every level is open.
    backToLevels(d);
    ASSERT_NE(screen<LevelSelection>(), nullptr);
    EXPECT_TRUE(levle1_work && levle2_work && levle3_work && levle4_work);
    EXPECT_EQ(storedProgress(), 3);
    EXPECT_EQ(trace("scene"), (std::vector<std::string>{"SplashScreen", "HelloWorld", "LevelSelection", "MakeUp",
                                                         "DressUp", "MakeUp", "DressUp", "LevelSelection"}));
}

// Three whole looks in a row, each category's column open in turn: the recorded replay the
// program plays (tests/program/dressup.replay) and the screenshots are taken from.
TEST_F(DressUpEndToEnd, ThreeFinishedLooksByTouchAlone) {
    settings().setIntegerForKey("levelcompleted", 3);
    settings().flush();
    launchToLevelSelection(app);
    openLevel(5);
    DressUp* d = wardrobe();
    ASSERT_NE(d, nullptr);
    advance(1.0);
    const int looks[3][DressUp::kCategories + 1] = {
        {0, 5, 3, 2, 2, 4, 3}, {0, 8, 6, 7, 5, 7, 6}, {0, 10, 10, 10, 10, 9, 10}};
    for (const auto& look : looks) {
        for (int k = 1; k <= DressUp::kCategories; ++k) wear(d, k, look[k]);
        for (int k = 1; k <= DressUp::kCategories; ++k)
            EXPECT_EQ(*d->Category(k).variable, look[k]) << "category " << k;
        tapNode(d->Category_Button[DressUp::kCategories]);  // the column away: the whole look shows
        advance(3.5);
    }
    EXPECT_TRUE(logged("levelcheck 4"));
    backToLevels(d);
    ASSERT_NE(screen<LevelSelection>(), nullptr);
    EXPECT_EQ(storedProgress(), 3);
}

}  // namespace
