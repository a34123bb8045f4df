// A child who finished the spa levels plays the make-up table from launch with touches alone:
// level selection, every category's column, an item in each, a column scrolled to reach an item
// out of sight, one item taken off again, the finished level, and on to the dress-up level.
//
// Beside its twin, makeup_replay_test.sh in tests/program (the program playing what this test
// recorded): this one sees inside the level (which item each category wears, a column scrolled
// to an item out of sight, a take-off) and finds the tools and buttons where they are drawn, so
// it says which step went wrong and still plays when a picture moves; the replay cannot.
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "GamePlay.h"
#include "levels/makeover/MakeUp.h"
#include "shared/GameState.h"

using namespace engine;

namespace {

class MakeUpEndToEnd : public testkit::GamePlay {
protected:
    // Swipes the category strip on to category k's page and opens its column.
    void openCategory(MakeUp* m, int k) {
        toPage(k, 60);
        tapNode(m->Category_Button[static_cast<size_t>(k)]);
        advance(1.6);  // the thumbnails fly in
        ASSERT_TRUE(m->Column(k).Is_Open());
    }
    static bool inView(const ItemColumn& c, int n) {
        return c.Item_View->viewRectInWorld().containsPoint(onScreen(c.Thumbnail_For(n)));
    }
};

TEST_F(MakeUpEndToEnd, FromLaunchThroughEveryCategoryToTheDressUpLevel) {
    settings().setIntegerForKey("levelcompleted", 3);
    settings().flush();
    AppDelegate app;
    launchToLevelSelection(app);
    MakeUp* m = enterLevel<MakeUp>(4, 2.2);  // the strip slides in and starts taking touches
    ASSERT_NE(m, nullptr);

    // One item in each category, the item's number picked by the category.
    const int choice[] = {0, 5, 3, 4, 3, 4, 4, 5, 6, 3, 5};
    for (int k = 1; k <= MakeUp::kCategories; ++k) {
        openCategory(m, k);
        ItemColumn& column = m->Column(k);
        int n = choice[k];
        if (k == 6) {
            // The top lipstick is out of sight until the column is scrolled.
            n = column.Layout().last;
            ASSERT_FALSE(inView(column, n));
            Vec2 start = onScreen(column.Thumbnail_For(3));
            press(start);
            moveTo({start.x, start.y - 500});
            letGo();
            advance(1.0);
            EXPECT_EQ(LipStick_var, 0);  // the scroll picked nothing
            ASSERT_TRUE(inView(column, n));
        }
        tapNode(column.Thumbnail_For(n));
        EXPECT_EQ(*m->Category(k).variable, n) << "category " << k;
    }
    EXPECT_TRUE(pCharacter_LipStick->isVisible());
    EXPECT_EQ(pCharacter_LipStick->getTexture()->getName(), "MakeUp_Lips_10.png");
    EXPECT_EQ(m->Eye_Ball_Right->getTexture()->getName(), "Char_Eyes_3.png");

    // The necklace's column is long closed; the strip turns back to it and the necklace comes off.
    openCategory(m, 9);
    tapNode(m->Column(9).Thumbnail_For(choice[9]));
    EXPECT_FALSE(pCharacter_Nackless->isVisible());
    EXPECT_EQ(Nackless_var, 0);

    EXPECT_TRUE(logged("levelcheck 4"));
    EXPECT_EQ(levelcompleted, 4);
    advance(3.5);  // the chrome slides down
    EXPECT_NEAR(m->Next_Button->getPositionY(), 5, 0.5);
    tapNode(m->Next_Button);
    step();
    EXPECT_EQ(trace("scene"),
              (std::vector<std::string>{"SplashScreen", "HelloWorld", "LevelSelection", "MakeUp", "DressUp"}));
    // The look goes on with her; the store still says 3.
    EXPECT_EQ(Hair_var, choice[1]);
    settings().open(settingsPath());
    EXPECT_EQ(settings().getIntegerForKey("levelcompleted"), 3);
}

}  // namespace
