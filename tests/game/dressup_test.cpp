// The dress-up wardrobe: the princess dressed from the chosen items, putting clothes on and taking
// them off, the compliments, completion, the columns, the chrome and the way back to the make-up
// table, and the eyes.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "front/LevelSelection.h"
#include "levels/makeover/DressUp.h"
#include "levels/makeover/MakeUp.h"
#include "shared/GameState.h"
#include "widgets/MenuTouchDown.h"

using namespace engine;

namespace {

// Each test builds the wardrobe scene, fires its menu items or sends touches, moves the clock on,
// and then reads pictures, global variables, recorded sounds and log lines. The look is held in
// globals such as Dress_var and in the preValue slots, which the make-up table uses too, so a test
// that wants a carried-in look must set them before start(). The pCharacter_ sprites exist only
// while a scene is up, so they are read after start().
class DressUpTest : public testkit::GameFixture {
protected:
    DressUp* start() {
        show(DressUp::scene());
        return current();
    }
    // Looked up afresh on each call: a trip to the make-up table and back builds a new level, and
    // a pointer kept from before must not be used again.
    DressUp* current() const { return screen<DressUp>(); }
    // Item n of category k, tapped as its thumbnail would fire.
    static void tapItem(DressUp* d, int k, int n) { d->Column(k).Thumbnail_For(n)->activate(); }
    // Category_Button is indexed by the category number itself, counting from 1.
    static void tapCategory(DressUp* d, int k) { d->Category_Button[static_cast<size_t>(k)]->activate(); }
    // Searches everything recorded since the last clearCalls(), so a test that cares only about
    // new sounds clears the record first.
    bool played(const std::string& file) const { return audio().countCalls("playEffect " + file) > 0; }
    // A compliment begins by stopping the running effects, so a rise of one here shows the
    // compliment step ran even when its draw says nothing.
    size_t stops() const { return audio().countCalls("stopAllEffects"); }
};

// With nothing chosen, hair falls back to picture 2 and the dress, skirt, shoes, lashes, lips and
// eyes to picture 1.
TEST_F(DressUpTest, AfterTheSpaLevelsSheWearsTheDefaultsOnly) {
    DressUp* d = start();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(shows(pCharacter_Hair, "DressUp_Hair_2.png"));
    EXPECT_TRUE(shows(pCharacter_Dress, "DressUp_Dress_1.png"));  // built with picture 5
    EXPECT_TRUE(shows(pCharacter_Skirt, "DressUp_Skirt_1.png"));
    EXPECT_TRUE(shows(pCharacter_Shoes, "DressUp_Shoes_1.png"));
    EXPECT_TRUE(shows(pCharacter_EyeLash, "DressUp_EyeLash_1.png"));
    EXPECT_TRUE(shows(pCharacter_LipStick, "DressUp_Lips_1.png"));
    EXPECT_TRUE(shows(d->Eye_Ball_Left, "DressUp_Eyes_1.png"));
    EXPECT_TRUE(shows(d->Eye_Ball_Right, "DressUp_Eyes_1.png"));
    // pCharacter_Eye_Liner and pCharacter_EyeLiner are two sprites: this one shows a fixed picture
    // from the start, the other stays hidden until EyeLiner_var picks a picture.
    EXPECT_TRUE(shows(pCharacter_Eye_Liner, "DressUp_Eye-Liner.png"));
    for (Sprite* hidden : {pCharacter_Nackless, pCharacter_Bracelet, pCharacter_HeadOver, pCharacter_Blush,
                           pCharacter_EarRing, pCharacter_EyeGloss, pCharacter_EyeLiner})
        EXPECT_FALSE(hidden->isVisible()) << pictureOf(hidden);
    // The default pictures do not count as choices: the variables behind them stay 0.
    for (const char* line : {"DressUp_Eyes = 0", "Hair_var = 0", "Nackless_var = 0", "HeadOver_var = 0"})
        EXPECT_TRUE(logged(line)) << line;
    EXPECT_FALSE(d->Side_Panel->isVisible());
    for (int k = 1; k <= DressUp::kCategories; ++k) EXPECT_FALSE(d->Column(k).Is_Open()) << k;
    EXPECT_TRUE(d->Previous_Button->isVisible());
    EXPECT_TRUE(d->Previous_Button->isEnabled());
    EXPECT_EQ(d->Previous_Button->getTag(), 505);
    EXPECT_EQ(trace("scene"), std::vector<std::string>{"DressUp"});
}

// One make-up choice and the sprite that must show it. The wearer is a pointer to the global
// handle, not the handle itself, because the table is filled before any scene has created the
// sprite.
struct CarriedOver {
    const char* name;
    int* variable;
    int value;
    Sprite** wearer;
    const char* shown;
};

class DressUpCarriedOverTest : public DressUpTest, public ::testing::WithParamInterface<CarriedOver> {};

TEST_P(DressUpCarriedOverTest, TheMakeUpShowsInThisLevelsPictures) {
    const CarriedOver& c = GetParam();
    *c.variable = c.value;
    // The variable has to be set before this call, since the level picks its pictures while it is
    // being built.
    start();
    EXPECT_TRUE(shows(*c.wearer, c.shown)) << pictureOf(*c.wearer);
}

// The stored value is normally the picture number, so Hair_var = 5 shows DressUp_Hair_5.png. Head
// ornament 10 is the special case: it shows picture 1, while ornament 4 keeps its own number.
INSTANTIATE_TEST_SUITE_P(
    Layers, DressUpCarriedOverTest,
    ::testing::Values(CarriedOver{"LastHeadOrnament", &HeadOver_var, 10, &pCharacter_HeadOver,
                                  "DressUp_HeadOver_1.png"},
                      CarriedOver{"HeadOrnament", &HeadOver_var, 4, &pCharacter_HeadOver, "DressUp_HeadOver_4.png"},
                      CarriedOver{"Blush", &Blush_var, 3, &pCharacter_Blush, "DressUp_Blush_3.png"},
                      CarriedOver{"EarRings", &EarRing_var, 8, &pCharacter_EarRing, "DressUp_EarRings_8.png"},
                      CarriedOver{"EyeShadow", &EyeGloss_var, 7, &pCharacter_EyeGloss, "DressUp_EyeShadow_7.png"},
                      CarriedOver{"EyeLashes", &EyeLash_var, 4, &pCharacter_EyeLash, "DressUp_EyeLash_4.png"},
                      CarriedOver{"Lips", &LipStick_var, 6, &pCharacter_LipStick, "DressUp_Lips_6.png"},
                      CarriedOver{"EyeLiner", &EyeLiner_var, 2, &pCharacter_EyeLiner, "DressUp_EyeLiner_2.png"},
                      CarriedOver{"Hair", &Hair_var, 5, &pCharacter_Hair, "DressUp_Hair_5.png"},
                      CarriedOver{"Necklace", &Nackless_var, 3, &pCharacter_Nackless, "DressUp_Neckless_3.png"},
                      CarriedOver{"Dress", &Dress_var, 9, &pCharacter_Dress, "DressUp_Dress_9.png"}),
    [](const auto& info) { return std::string(info.param.name); });

// Kept out of the table above because one variable drives two sprites, and both belong to the
// level object rather than to global handles.
TEST_F(DressUpTest, LensesFromTheMakeUpTableShowOnBothEyes) {
    EyeLense_var = 5;
    DressUp* d = start();
    EXPECT_TRUE(shows(d->Eye_Ball_Left, "DressUp_Eyes_5.png"));
    EXPECT_TRUE(shows(d->Eye_Ball_Right, "DressUp_Eyes_5.png"));
    EXPECT_TRUE(logged("DressUp_Eyes = 5"));
}

// One wardrobe item through a put-on and a take-off. The variable holds the chosen item and
// preValue[slot] the item last worn; in these rows the slot number equals the category number.
struct OnAndOff {
    const char* name;
    int category, item;
    Sprite** wearer;
    const char* worn;
    const char* afterTakeOff;  // nullptr: hidden
    int* variable;
    int slot;
    const char* sparkle;
};

class DressUpOnAndOffTest : public DressUpTest, public ::testing::WithParamInterface<OnAndOff> {};

// The same thumbnail is tapped twice. The first tap must write the item number to both the
// variable and the slot, the second must bring both back to 0; if they drifted apart, a later tap
// would do the opposite of what the picture suggests.
TEST_P(DressUpOnAndOffTest, ATapPutsItOnAndASecondTakesItOff) {
    const OnAndOff& c = GetParam();
    DressUp* d = start();
    // Counted before the tap, because the sparkles are added as children of the level and show up
    // as growth.
    size_t children = d->getChildren().size();
    tapItem(d, c.category, c.item);
    EXPECT_TRUE(shows(*c.wearer, c.worn)) << pictureOf(*c.wearer);
    EXPECT_EQ(*c.variable, c.item);
    EXPECT_EQ(preValue[c.slot], c.item);
    EXPECT_TRUE(played(c.sparkle));
    EXPECT_GT(d->getChildren().size(), children);  // its sparkles
    EXPECT_EQ(d->Category_Done[static_cast<size_t>(c.category)], 1);
    tapItem(d, c.category, c.item);
    // Taking off has two outcomes: hair, dress, skirt and shoes return to a default picture, while
    // the necklace and bracelet have none and are hidden.
    if (c.afterTakeOff)
        EXPECT_TRUE(shows(*c.wearer, c.afterTakeOff)) << pictureOf(*c.wearer);
    else
        EXPECT_FALSE((*c.wearer)->isVisible());
    EXPECT_EQ(*c.variable, 0);
    EXPECT_EQ(preValue[c.slot], 0);
}

// The item numbers differ from the default pictures, so putting on and taking off both change what
// is seen. Hair, for example, goes from 2 to 7 and back to 2.
INSTANTIATE_TEST_SUITE_P(
    Items, DressUpOnAndOffTest,
    ::testing::Values(OnAndOff{"Hair", 1, 7, &pCharacter_Hair, "DressUp_Hair_7.png", "DressUp_Hair_2.png", &Hair_var, 1,
                               "sparkle 1.mp3"},
                      OnAndOff{"Necklace", 2, 10, &pCharacter_Nackless, "DressUp_Neckless_10.png", nullptr,
                               &Nackless_var, 2, "sparkle 2.mp3"},
                      OnAndOff{"Dress", 3, 4, &pCharacter_Dress, "DressUp_Dress_4.png", "DressUp_Dress_1.png",
                               &Dress_var, 3, "sparkle 3.mp3"},
                      OnAndOff{"Bracelet", 4, 2, &pCharacter_Bracelet, "DressUp_Bracelet_2.png", nullptr,
                               &Bracelet_var, 4, "sparkle 4.mp3"},
                      OnAndOff{"Skirt", 5, 9, &pCharacter_Skirt, "DressUp_Skirt_9.png", "DressUp_Skirt_1.png",
                               &Skirt_var, 5, "sparkle 5.mp3"},
                      OnAndOff{"Shoes", 6, 6, &pCharacter_Shoes, "DressUp_Shoes_6.png", "DressUp_Shoes_1.png",
                               &Shoes_var, 6, "sparkle 6.mp3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DressUpTest, AWornItemCarriedInIsTakenOffByItsFirstTap) {
    Skirt_var = 3;
    DressUp* d = start();
    // Building the level copies the carried-in choice into its slot. Without that the first tap on
    // skirt 3 would put it on again instead of taking it off.
    EXPECT_EQ(preValue[5], 3);
    tapItem(d, 5, 3);
    EXPECT_TRUE(shows(pCharacter_Skirt, "DressUp_Skirt_1.png"));
    EXPECT_EQ(Skirt_var, 0);
}

TEST_F(DressUpTest, AfterAMakeUpVisitTheFirstTapPutsTheItemOn) {
    // The make-up table wore eyeliner 4 (slot 3) and lipstick 6 (slot 6); a spa level cleared
    // the chosen items since, but not the slots.
    preValue[3] = 4;
    preValue[6] = 6;
    DressUp* d = start();
    // The two tables share slot numbers for different things: slot 3 is eyeliner there and the
    // dress here. The level therefore refills all six slots from its own variables, which are 0 in
    // this test.
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(preValue[slot], 0) << slot;
    // Item 4 matches the old value of slot 3. Had the slot kept it, this tap would count as a
    // second one and take off a dress she never wore.
    tapItem(d, 3, 4);
    EXPECT_TRUE(shows(pCharacter_Dress, "DressUp_Dress_4.png"));
    tapItem(d, 6, 6);
    EXPECT_TRUE(shows(pCharacter_Shoes, "DressUp_Shoes_6.png"));
}

TEST_F(DressUpTest, ThumbnailsPulseToTheirCategorysScale) {
    DressUp* d = start();
    MenuItemImage* shoes = d->Column(6).Thumbnail_For(3);
    // The resting scale of a shoe thumbnail is 1 / 1.7, about 0.588, and the pulse has to return
    // to exactly that rather than to 1.
    EXPECT_FLOAT_EQ(shoes->getScale(), 1 / 1.7f);
    tapItem(d, 6, 3);
    EXPECT_TRUE(logged("Shape Item Tag 3"));
    advance(0.2);
    EXPECT_NEAR(shoes->getScale(), 0.3f, 0.05f);  // within a frame of the low point
    // Half a second after the tap the whole pulse is over.
    advance(0.3);
    EXPECT_FLOAT_EQ(shoes->getScale(), 1 / 1.7f);
}

// --- compliments ---

TEST_F(DressUpTest, WithTheMusicOffOnlyTheHairSpeaks) {
    DressUp* d = start();
    music = 0;
    // Clears the sounds of the opening, so that the next check can compare the complete list.
    audio().clearCalls();
    tapItem(d, 3, 5);
    // Comparing the whole list proves that the dress made its sparkle sound and nothing else: no
    // stop and no spoken line.
    EXPECT_EQ(audio().calls, std::vector<std::string>{"playEffect sparkle 3.mp3"});
    size_t before = stops();
    tapItem(d, 1, 4);
    EXPECT_EQ(stops(), before + 1);  // the compliment step
    EXPECT_TRUE(played("sparkle 1.mp3"));
}

TEST_F(DressUpTest, WithTheMusicOnClothesSpeakButNotOnATakeOff) {
    DressUp* d = start();
    // Starts at 2 because hair, category 1, gives its compliment whatever the music setting.
    for (int k = 2; k <= DressUp::kCategories; ++k) {
        size_t before = stops();
        tapItem(d, k, 5);
        EXPECT_EQ(stops(), before + 1) << k;
        tapItem(d, k, 5);
        // The count stays where the first tap left it, so taking the item off adds no compliment.
        EXPECT_EQ(stops(), before + 1) << k;
    }
    EXPECT_TRUE(shows(pCharacter_Dress, "DressUp_Dress_1.png"));
}

TEST_F(DressUpTest, ComplimentsAreDrawnFromTheTenLines) {
    DressUp* d = start();
    // The items run 3, 4 and so on to 10, then 3 again. No item comes twice in a row, so each tap
    // puts hair on and none is a take-off, which would draw no line.
    for (int i = 0; i < 30; ++i) tapItem(d, 1, 3 + i % 8);
    size_t spoken = 0;
    for (const char* line : MakeoverLevel::kCompliments)
        spoken += audio().countCalls(std::string("playEffect ") + line);
    EXPECT_GT(spoken, 0u);
    // The lines are drawn by chance, so only bounds are checked. If a third of independent draws
    // are silent, all thirty speaking has a chance of about (2/3)^30, or 1 in 190,000.
    EXPECT_LT(spoken, 30u);  // a third of the draws say nothing
}

// --- completion ---

TEST_F(DressUpTest, AllSixCategoriesFinishTheLevelInMemoryOnly) {
    settings().setIntegerForKey("levelcompleted", 3);
    settings().flush();
    // The stored progress and the one in memory both start at 3, the only value from which this
    // test expects the wardrobe to lift it.
    levelcompleted = 3;
    DressUp* d = start();
    // Five of the six categories must not be enough.
    for (int k = 1; k <= 5; ++k) tapItem(d, k, 4);
    EXPECT_FALSE(logged("levelcheck 4"));
    tapItem(d, 6, 4);
    EXPECT_TRUE(logged("levelcheck 4"));
    EXPECT_EQ(levelcompleted, 4);
    // Only the variable in memory rises to 4; the stored value keeps its 3.
    EXPECT_EQ(settings().getIntegerForKey("levelcompleted"), 3);
    EXPECT_TRUE(trace("settings").size() <= 2u);  // the fixture's own write and flush only

    // 2.0 s later the chrome slides right along the top edge and the menu button pulses.
    const Vec2 menuAt = d->Menu_Button->getPosition();
    // Just short of the 2.0 s delay, so nothing may have moved yet.
    advance(1.95);
    EXPECT_EQ(d->Menu_Button->getPosition(), menuAt);
    // Now 3.45 s after the last category, when the slide has come to rest.
    advance(1.5);
    EXPECT_NEAR(d->Menu_Button->getPositionX(), -180, 0.5f);
    EXPECT_NEAR(d->Menu_Button->getPositionY(), 425, 0.5f);
    EXPECT_NEAR(d->Previous_Button->getPositionX(), 120, 0.5f);
    EXPECT_NEAR(d->Sound_Button->getPositionX(), -80, 0.5f);
    EXPECT_TRUE(d->Menu_Button->isEnabled());
    EXPECT_EQ(d->Setting_State, 2);
    advance(0.5);
    float a = d->Menu_Button->getScale();
    advance(0.5);
    // Two samples half a second apart must differ, which a button standing still would fail.
    EXPECT_GT(std::abs(d->Menu_Button->getScale() - a), 0.1f);  // 1.0 <-> 0.8

    // A later tap opens it again where it stands: nothing moves, the pulse starts over.
    tapItem(d, 2, 6);
    advance(3.5);
    EXPECT_NEAR(d->Menu_Button->getPositionX(), -180, 0.5f);
    EXPECT_NEAR(d->Previous_Button->getPositionX(), 120, 0.5f);
}

TEST_F(DressUpTest, TakingItemsOffStillCountsTheirCategories) {
    // Only the stored progress is set here; the variable in memory stays at 0, and the level must
    // not raise it.
    settings().setIntegerForKey("levelcompleted", 2);
    DressUp* d = start();
    for (int k = 1; k <= DressUp::kCategories; ++k) {
        tapItem(d, k, 5);
        // The second tap takes the item off again, yet the category stays counted: she may end the
        // level in the defaults alone.
        tapItem(d, k, 5);
    }
    EXPECT_EQ(levelcompleted, 0);  // out of order: no lift
    // The chrome opens although the progress was not lifted, so the two do not depend on each
    // other. The wait covers the 2.0 s delay and the slide.
    advance(3.5);
    EXPECT_EQ(d->Setting_State, 2);
}

// --- the columns ---

TEST_F(DressUpTest, ACategoryButtonOpensItsColumnAloneAndClosesIt) {
    DressUp* d = start();
    tapCategory(d, 3);
    EXPECT_TRUE(d->Column(3).Is_Open());
    // The scroll view takes touches only while its column is open; a closed one must not catch
    // them.
    EXPECT_TRUE(d->Column(3).Item_View->isTouchEnabled());
    EXPECT_TRUE(d->Side_Panel->isVisible());
    EXPECT_TRUE(played("tap.mp3"));
    EXPECT_TRUE(played("pick a smart dress for me.mp3"));
    // Below the screen, flying in after 0.5 s for 1 s.
    EXPECT_FLOAT_EQ(d->Column(3).Thumbnail_Menu[2]->getPositionY(), -1600);
    // Past the 0.5 s wait and the 1 s flight, which end together at 1.5 s.
    advance(1.6);
    EXPECT_FLOAT_EQ(d->Column(3).Thumbnail_Menu[2]->getPositionY(), 360);
    // Opening another category closes the one that was open, so two columns never share the panel.
    tapCategory(d, 5);
    EXPECT_FALSE(d->Column(3).Is_Open());
    EXPECT_TRUE(d->Column(5).Is_Open());
    // The voice was just played by opening this column. Without clearing, the check below that
    // closing stays silent would fail.
    audio().clearCalls();
    tapCategory(d, 5);
    EXPECT_FALSE(d->Column(5).Is_Open());
    EXPECT_FALSE(d->Column(5).Item_View->isTouchEnabled());
    EXPECT_FALSE(d->Side_Panel->isVisible());
    EXPECT_TRUE(played("tap.mp3"));
    EXPECT_FALSE(played("i need to wear some stockings.mp3"));
    // Either way the button gives a little squeeze.
    advance(0.1);
    EXPECT_NEAR(d->Category_Button[5]->getScale(), 0.9f, 0.03f);
    advance(0.15);
    EXPECT_FLOAT_EQ(d->Category_Button[5]->getScale(), 1.0f);
}

TEST_F(DressUpTest, TheColumnsStandAtTheRightEdgeTheBraceletsNarrower) {
    DressUp* d = start();
    for (int k = 1; k <= DressUp::kCategories; ++k) {
        ScrollView* v = d->Column(k).Item_View;
        EXPECT_EQ(v->getPosition(), Vec2(650, 180)) << k;
        EXPECT_FLOAT_EQ(v->getViewSize().width, k == 4 ? 60 : 120) << k;
        // The hair column is stacked above the other five, at 40 against 21.
        EXPECT_EQ(v->getZOrder(), k == 1 ? 40 : 21) << k;
        // The condition reads as (k == 1 || k == 5) ? 8 : 9, so hair and category 5 have eight
        // thumbnails and the others nine.
        EXPECT_EQ(d->Column(k).Count(), k == 1 || k == 5 ? 8 : 9) << k;
    }
}

TEST_F(DressUpTest, AHairThumbnailWithAButtonsTagOpensNoColumn) {
    DressUp* d = start();
    MenuItemImage* hair3 = d->Column(1).Thumbnail_For(3);
    // Makes sure the clash is real: hair 3 and the button of category 3 carry the same tag. A
    // handler going by the tag alone would open the dress column.
    ASSERT_EQ(hair3->getTag(), d->Category_Button[3]->getTag());
    d->Thumb_Panel_Touch(hair3);
    for (int k = 1; k <= DressUp::kCategories; ++k) EXPECT_FALSE(d->Column(k).Is_Open()) << k;
}

TEST_F(DressUpTest, ATouchInTheBottomLeftCornerOpensTheHairColumnQuietly) {
    DressUp* d = start();
    advance(1.1);  // past the opening voice
    audio().clearCalls();
    touchDown(20, 30);
    touchUp(20, 30);
    EXPECT_TRUE(d->Column(1).Is_Open());
    EXPECT_TRUE(d->Side_Panel->isVisible());
    // An empty list means neither the tap sound nor the spoken request, both of which a category
    // button brings.
    EXPECT_EQ(audio().calls, std::vector<std::string>{});
    advance(1.6);
    // Thumbnails stand 160 units apart from a base of 100, so the one at index 3 comes to rest at
    // 580.
    EXPECT_FLOAT_EQ(d->Column(1).Thumbnail_Menu[3]->getPositionY(), 100 + 160 * 3);
}

// --- the chrome and the way back ---

TEST_F(DressUpTest, PreviousGoesBackToTheMakeUpTableAndTheLookComesBackWithNext) {
    DressUp* d = start();
    tapItem(d, 3, 7);
    tapItem(d, 5, 4);
    tapItem(d, 1, 6);
    audio().clearCalls();
    d->Previous_Button->activate();
    EXPECT_EQ(audio().calls, (std::vector<std::string>{"stopAllEffects", "playEffect Other button.mp3"}));
    // The scene change is carried out by the next frame, not inside activate().
    step();
    auto* m = dynamic_cast<MakeUp*>(running()->getChildren().front());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(pCharacter_Dress, nullptr);  // the wardrobe's own handles went with it
    // Both levels read the same Hair_var but use their own pictures, so hair 6 shows here under a
    // MakeUp name.
    EXPECT_TRUE(shows(pCharacter_Hair, "MakeUp_Hair_6.png"));
    m->Next_Button->activate();
    step();
    // The way back built a second wardrobe, so the old pointer is replaced before anything uses
    // it.
    d = current();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(shows(pCharacter_Dress, "DressUp_Dress_7.png"));
    EXPECT_TRUE(shows(pCharacter_Skirt, "DressUp_Skirt_4.png"));
    EXPECT_TRUE(shows(pCharacter_Hair, "DressUp_Hair_6.png"));
    tapItem(d, 3, 7);  // still worn: taken off
    EXPECT_TRUE(shows(pCharacter_Dress, "DressUp_Dress_1.png"));
}

TEST_F(DressUpTest, TheMenuButtonWobblesAndLeavesForLevelSelection) {
    DressUp* d = start();
    audio().clearCalls();
    d->Menu_Button->activate();
    EXPECT_EQ(audio().calls, (std::vector<std::string>{"stopAllEffects", "playEffect Other button.mp3"}));
    EXPECT_FALSE(logged("LEvel screen"));
    // The wobble has only just started; leaving does not wait for it to end.
    EXPECT_TRUE(d->Menu_Button->numberOfRunningActions() > 0);
    step();
    EXPECT_NE(dynamic_cast<LevelSelection*>(running()->getChildren().front()), nullptr);
    // Leaving clears the global handles, which would otherwise point at sprites that went with the
    // scene.
    EXPECT_EQ(pCharacter_Body, nullptr);
    EXPECT_EQ(pCover, nullptr);
}

TEST_F(DressUpTest, AnyChromeButtonStopsTheEndOfLevelPulse) {
    DressUp* d = start();
    for (int k = 1; k <= DressUp::kCategories; ++k) tapItem(d, k, 3);
    advance(3.5);
    ASSERT_GT(d->Menu_Button->numberOfRunningActions(), 0u);
    // Calls the handler directly with the button as sender, which is how it tells the chrome
    // buttons apart.
    d->Settings(d->Sound_Button);
    EXPECT_EQ(music, 0);
    EXPECT_EQ(d->Menu_Button->numberOfRunningActions(), 0u);
    EXPECT_GT(d->Sound_Button->numberOfRunningActions(), 0u);  // its wobble
    d->Settings(d->Sound_Button);
    EXPECT_EQ(music, 1);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.2f);
}

TEST_F(DressUpTest, TheSettingsButtonOpensAndClosesTheRow) {
    DressUp* d = start();
    d->Settings(d->Setting_Button);
    EXPECT_EQ(d->Setting_State, 2);
    advance(1.5);
    // Opened by hand, Previous stops at 20, while the end of the level takes it on to 120. The
    // menu button ends at -180 either way.
    EXPECT_NEAR(d->Previous_Button->getPositionX(), 20, 0.5f);
    EXPECT_NEAR(d->Menu_Button->getPositionX(), -180, 0.5f);
    EXPECT_TRUE(d->Menu_Button->isEnabled());
    d->Settings(d->Setting_Button);
    EXPECT_EQ(d->Setting_State, 1);
    // Disabled as soon as the row starts to close, so it cannot be pressed while sliding away.
    EXPECT_FALSE(d->Menu_Button->isEnabled());
    advance(1.6);
    EXPECT_NEAR(d->Previous_Button->getPositionX(), -160, 0.5f);
    EXPECT_NEAR(d->Menu_Button->getPositionX(), -290, 0.5f);
}

TEST_F(DressUpTest, TheBackKeyLeavesForLevelSelection) {
    start();
    back();
    step();
    EXPECT_NE(dynamic_cast<LevelSelection*>(running()->getChildren().front()), nullptr);
}

// --- the eyes ---

TEST_F(DressUpTest, TheEyesSitInTheFaceAndFollowTheFingerEverywhere) {
    DressUp* d = start();
    EXPECT_EQ(d->Eye_Home_Left, Vec2(31, 66));
    EXPECT_EQ(d->Eye_Home_Right, Vec2(79, 67));
    EXPECT_EQ(d->Eye_Ball_Left->getParent(), pCharacter_Face);
    EXPECT_FLOAT_EQ(d->Eye_Follow_Factor, 0.002f);
    touchDown(700, 250);
    touchMove(731, 266);
    // The shift is the finger's distance from the left eye's home, times the factor. The finger is
    // at (731, 266) and the home at (31, 66), so the distance is (700, 200), the shift (1.4, 0.4)
    // and the eye lands at (32.4, 66.4).
    EXPECT_NEAR(d->Eye_Ball_Left->getPositionX(), 31 + 700 * 0.002f, 1e-3f);
    EXPECT_NEAR(d->Eye_Ball_Left->getPositionY(), 66 + 200 * 0.002f, 1e-3f);
    touchUp(731, 266);
    advance(0.3);
    EXPECT_EQ(d->Eye_Ball_Left->getPosition(), Vec2(31, 66));
}

TEST_F(DressUpTest, AGlanceMovesTheEyesThreeUnits) {
    DressUp* d = start();
    d->Happy_Expression_Right();
    advance(0.5);
    // Both eyes move by the same 3 units, 79 to 82 and 31 to 34, so the gaze stays parallel.
    EXPECT_NEAR(d->Eye_Ball_Right->getPositionX(), 82, 1e-3f);
    EXPECT_NEAR(d->Eye_Ball_Left->getPositionX(), 34, 1e-3f);
    // Two seconds after the start the glance is over and the eye is home again.
    advance(1.5);
    EXPECT_NEAR(d->Eye_Ball_Right->getPositionX(), 79, 1e-3f);
}

}  // namespace
