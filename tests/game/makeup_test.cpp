// The make-up table: the character dressed from the chosen items, the columns, putting items on
// and taking them off, completion, the chrome's way on to the dress-up level, and the eyes.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "front/LevelSelection.h"
#include "levels/makeover/DressUp.h"
#include "levels/makeover/MakeUp.h"
#include "shared/GameState.h"
#include "widgets/MenuTouchDown.h"
#include "widgets/ScrollLayer.h"

using namespace engine;

namespace {

// Drives the make-up level through a real scene. A test sets the global item variables first,
// calls start() to build the scene from them, then taps thumbnails or buttons and moves the clock
// with advance() or step(). Results are read from the global character sprites, the item
// variables, the preValue slots, the log and the recorded audio calls.
class MakeUpTest : public testkit::GameFixture {
protected:
    // The scene dresses the character while it is built, so a look to be carried in must be in the
    // globals before this call.
    MakeUp* start() {
        show(MakeUp::scene());
        return current();
    }
    MakeUp* current() const { return screen<MakeUp>(); }
    // Item n of category k, tapped as its thumbnail would fire.
    static void tapItem(MakeUp* m, int k, int n) { m->Column(k).Thumbnail_For(n)->activate(); }
    bool played(const std::string& file) const { return audio().countCalls("playEffect " + file) > 0; }
    // Takes the middle of the node in its own coordinates and converts it to world space, so
    // scrolling and parent positions are included and the result can go straight to tap().
    static Vec2 onScreen(const Node* n) {
        Size s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    }
};

// With no item chosen, hair falls back to picture 2 and eyes and lashes to picture 1, while the
// other pieces stay hidden. Lipstick is hidden here too, although taking it off by a tap later
// shows lips picture 1.
TEST_F(MakeUpTest, AfterTheSpaLevelsSheWearsHerOwnHairEyesAndLashesOnly) {
    MakeUp* m = start();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(shows(pCharacter_Hair, "MakeUp_Hair_2.png"));
    EXPECT_TRUE(shows(m->Eye_Ball_Left, "Char_Eyes_1.png"));
    EXPECT_TRUE(shows(m->Eye_Ball_Right, "Char_Eyes_1.png"));
    EXPECT_TRUE(shows(pCharacter_EyeLash, "MakeUp_EyeLash_1.png"));
    // The picture name is added to the failure text because the loop would otherwise not tell
    // which sprite was visible.
    for (Sprite* hidden : {pCharacter_EyeLiner, pCharacter_EyeGloss, pCharacter_LipStick, pCharacter_Blush,
                           pCharacter_EarRing, pCharacter_Nackless, pCharacter_HeadOver})
        EXPECT_FALSE(hidden->isVisible()) << pictureOf(hidden);
    EXPECT_TRUE(logged("EyeGloss_var = 0"));
    EXPECT_TRUE(m->Next_Button->isVisible());
    EXPECT_TRUE(m->Next_Button->isEnabled());
    EXPECT_EQ(m->Next_Button->getTag(), 505);
}

TEST_F(MakeUpTest, AChosenLookComesBackOnBothEyes) {
    // Set before start(), which reads them while dressing her. EyeLense_var is one number for two
    // sprites, so both eyeballs must show picture 4.
    Hair_var = 5;
    Nackless_var = 3;
    EyeLense_var = 4;
    MakeUp* m = start();
    EXPECT_TRUE(shows(pCharacter_Hair, "MakeUp_Hair_5.png"));
    EXPECT_TRUE(shows(pCharacter_Nackless, "MakeUp_Neckless_3.png"));
    EXPECT_TRUE(shows(m->Eye_Ball_Left, "Char_Eyes_4.png"));
    EXPECT_TRUE(shows(m->Eye_Ball_Right, "Char_Eyes_4.png"));
}

// One row for a category worn by a single sprite. The rows are made before a scene exists, so
// wearer and variable point at the globals themselves and are followed only after start() has
// filled them.
struct OnAndOff {
    const char* name;
    int category, item;
    Sprite** wearer;
    const char* worn;
    const char* afterTakeOff;  // nullptr: hidden
    int* variable;
};

// Joins the scene helpers with gtest's parameter access, so one test body runs once for each row
// below.
class MakeUpOnAndOffTest : public MakeUpTest, public ::testing::WithParamInterface<OnAndOff> {};

// The first tap stores the item number in both the category's variable and its preValue slot, and
// the second tap on the same item returns both to 0. For the lipstick row the pair goes 0, 4, 0
// while the picture goes from lips 4 to lips 1.
TEST_P(MakeUpOnAndOffTest, ATapPutsItOnAndASecondTakesItOff) {
    const OnAndOff& c = GetParam();
    MakeUp* m = start();
    tapItem(m, c.category, c.item);
    EXPECT_TRUE(shows(*c.wearer, c.worn));
    EXPECT_EQ(*c.variable, c.item);
    // The slot is asked of the category because it need not equal the category number: lenses are
    // category 2 but use slot 10.
    EXPECT_EQ(preValue[m->Category(c.category).slot], c.item);
    tapItem(m, c.category, c.item);
    // Some categories have a bare picture to fall back on, such as hair 2, and others have nothing
    // to show and hide the sprite.
    if (c.afterTakeOff)
        EXPECT_TRUE(shows(*c.wearer, c.afterTakeOff));
    else
        EXPECT_FALSE((*c.wearer)->isVisible());
    EXPECT_EQ(*c.variable, 0);
    EXPECT_EQ(preValue[m->Category(c.category).slot], 0);
}

// The name column becomes the end of the test name, so it must be unique and hold only characters
// gtest allows there. Lenses are not in the table because they dress two sprites and a row has
// room for one.
INSTANTIATE_TEST_SUITE_P(
    Items, MakeUpOnAndOffTest,
    ::testing::Values(
        OnAndOff{"Lipstick", 6, 4, &pCharacter_LipStick, "MakeUp_Lips_4.png", "MakeUp_Lips_1.png", &LipStick_var},
        OnAndOff{"Eyeliner", 3, 4, &pCharacter_EyeLiner, "MakeUp_EyeLiner_4.png", nullptr, &EyeLiner_var},
        OnAndOff{"Hair", 1, 7, &pCharacter_Hair, "MakeUp_Hair_7.png", "MakeUp_Hair_2.png", &Hair_var},
        OnAndOff{"Head", 10, 10, &pCharacter_HeadOver, "MakeUp_Header_10.png", "MakeUp_Header_1.png", &HeadOver_var},
        OnAndOff{"Necklace", 9, 2, &pCharacter_Nackless, "MakeUp_Neckless_2.png", nullptr, &Nackless_var}),
    [](const auto& info) { return std::string(info.param.name); });

// Both eyeballs must change together in each direction. One tap on lens 6 puts 6 in slot 10, and
// the second brings both eyes back to picture 1.
TEST_F(MakeUpTest, LensesGoOnBothEyesAndComeOffBoth) {
    MakeUp* m = start();
    tapItem(m, 2, 6);
    EXPECT_TRUE(shows(m->Eye_Ball_Left, "Char_Eyes_6.png"));
    EXPECT_TRUE(shows(m->Eye_Ball_Right, "Char_Eyes_6.png"));
    EXPECT_EQ(preValue[10], 6);
    tapItem(m, 2, 6);
    EXPECT_TRUE(shows(m->Eye_Ball_Left, "Char_Eyes_1.png"));
    EXPECT_TRUE(shows(m->Eye_Ball_Right, "Char_Eyes_1.png"));
}

// preValue is shared between levels and can outlive the choice it stood for. Building the scene
// has to bring the slots back in line with the item variables, which are 0 here.
TEST_F(MakeUpTest, AfterADressUpVisitTheFirstTapPutsTheItemOn) {
    // The dress-up level wore shoes 4 (slot 6), an earlier visit lipstick 4 (slot 6 too), and a
    // spa level cleared the chosen items since.
    preValue[6] = 4;
    preValue[3] = 5;
    MakeUp* m = start();
    // If the old 4 were still in the slot, the tap on lipstick 4 below would look like a second
    // tap and take the lipstick off instead of putting it on.
    EXPECT_EQ(preValue[6], 0);
    EXPECT_EQ(preValue[3], 0);
    tapItem(m, 6, 4);
    EXPECT_TRUE(shows(pCharacter_LipStick, "MakeUp_Lips_4.png"));
    tapItem(m, 3, 5);
    EXPECT_TRUE(shows(pCharacter_EyeLiner, "MakeUp_EyeLiner_5.png"));
}

// The reverse of the stale slot: the variable says lipstick 4 is worn, so the slot must start at 4
// as well. The first tap then counts as the second one and leaves lips 1 and a variable of 0.
TEST_F(MakeUpTest, AWornItemCarriedInIsTakenOffByItsFirstTap) {
    LipStick_var = 4;
    MakeUp* m = start();
    tapItem(m, 6, 4);
    EXPECT_TRUE(shows(pCharacter_LipStick, "MakeUp_Lips_1.png"));
    EXPECT_EQ(LipStick_var, 0);
}

TEST_F(MakeUpTest, ATapPulsesSparklesAndSometimesCompliments) {
    MakeUp* m = start();
    MenuItemImage* thumb = m->Column(6).Thumbnail_For(4);
    // Counted before the tap, since building the scene may already have stopped effects; only the
    // increase matters.
    size_t stops = audio().countCalls("stopAllEffects");
    tapItem(m, 6, 4);
    EXPECT_TRUE(logged("Shape Item Tag 4"));
    EXPECT_TRUE(played("6.sparkle for lipstick.mp3"));
    EXPECT_GT(audio().countCalls("stopAllEffects"), stops);
    // A tenth of a second in, the thumbnail is between 0.6 and full size. By 0.6 s it must be back
    // at exactly 1, or repeated taps would leave it at the wrong size.
    advance(0.1);
    EXPECT_GT(thumb->getScale(), 0.6f);
    EXPECT_LT(thumb->getScale(), 1.0f);
    advance(0.5);
    EXPECT_FLOAT_EQ(thumb->getScale(), 1.0f);
    EXPECT_EQ(m->Category_Done[6], 1);
}

// The logged number is the value before the change, so putting necklace 5 on logs 0 and taking it
// off logs 5.
TEST_F(MakeUpTest, TakingTheNecklaceOffLetsTheVoiceFinish) {
    MakeUp* m = start();
    tapItem(m, 9, 5);
    EXPECT_TRUE(logged("Nackless_var = 0"));
    // Taken after the necklace is on, so the comparison covers the take-off alone: it must add no
    // stopAllEffects call, which would cut off a voice still playing.
    size_t stops = audio().countCalls("stopAllEffects");
    tapItem(m, 9, 5);
    EXPECT_EQ(audio().countCalls("stopAllEffects"), stops);
    EXPECT_TRUE(logged("Nackless_var = 5"));
}

TEST_F(MakeUpTest, OnlyOneColumnIsOpenAtATime) {
    MakeUp* m = start();
    // Categories are numbered from 1, so the count runs from 1 up to and including kCategories.
    auto openColumns = [&] {
        int open = 0;
        for (int k = 1; k <= MakeUp::kCategories; ++k) open += m->Column(k).Is_Open() ? 1 : 0;
        return open;
    };
    EXPECT_EQ(openColumns(), 0);
    m->Thumb_Panel_Touch(m->Category_Button[1]);
    EXPECT_TRUE(m->Column(1).Is_Open());
    EXPECT_TRUE(pItem_Panel_Right->isVisible());
    EXPECT_TRUE(played("select a cool hair style for me.mp3"));
    // Touching another category's button closes the open column as it opens its own, so the count
    // stays at 1. Touching the same button again closes it and hides the shared right-hand panel.
    m->Thumb_Panel_Touch(m->Category_Button[5]);
    EXPECT_EQ(openColumns(), 1);
    EXPECT_TRUE(m->Column(5).Is_Open());
    m->Thumb_Panel_Touch(m->Category_Button[5]);
    EXPECT_EQ(openColumns(), 0);
    EXPECT_FALSE(pItem_Panel_Right->isVisible());
}

TEST_F(MakeUpTest, OpeningAColumnFliesTheThumbnailsInFromBelow) {
    MakeUp* m = start();
    // Scrolls the column away first, so that the zero offset checked after opening shows a real
    // reset and not just the starting state.
    m->Column(4).Item_View->setContentOffset(Vec2(0, -200));
    m->Thumb_Panel_Touch(m->Category_Button[4]);
    EXPECT_FLOAT_EQ(m->Column(4).Item_View->getContentOffset().y, 0);
    const auto& menus = m->Column(4).Thumbnail_Menu;
    // An assertion that stops the test, because the menus are indexed right after it.
    ASSERT_EQ(menus.size(), 8u);
    // The fourth menu starts at -1400, far under its resting height of 70 + 160 * 3 = 550.
    EXPECT_FLOAT_EQ(menus[3]->getPositionY(), -2000 + 600);
    // After 1.6 s the flight is over and the menus stand 160 apart from 70 upwards, the eighth at
    // 70 + 160 * 7 = 1190.
    advance(1.6);
    for (size_t k = 0; k < menus.size(); ++k) {
        EXPECT_FLOAT_EQ(menus[k]->getPositionY(), 70 + 160 * static_cast<float>(k));
        EXPECT_FLOAT_EQ(menus[k]->getPositionX(), 40);
    }
}

// Thumbnails outside the scroll window still have positions on the screen, so a tap there could
// reach them if the window did not limit touches. One is tried above the window, one below, and
// one inside.
TEST_F(MakeUpTest, ATapOverTheCharacterNeverReachesAThumbnailOutOfSight) {
    MakeUp* m = start();
    // Two seconds cover the category strip's slide and the delay before its pager takes touches,
    // and the 1.6 s after opening covers the thumbnails' flight.
    advance(2.0);
    m->Thumb_Panel_Touch(m->Category_Button[6]);
    advance(1.6);
    ItemColumn& lips = m->Column(6);
    // Lipstick 7 stands above the column's window, beside the princess's head.
    Vec2 above = onScreen(lips.Thumbnail_For(7));
    // Makes sure the point is really outside the window yet still on the 1024-high screen;
    // otherwise the tap would prove nothing.
    ASSERT_GT(above.y, lips.Item_View->viewRectInWorld().maxY());
    ASSERT_LT(above.y, 1024);
    tap(above.x, above.y);
    EXPECT_EQ(LipStick_var, 0);
    // Scrolls to the other end of the column, which moves the low thumbnails out under the window
    // and brings number 10 into it.
    lips.Item_View->setContentOffset(lips.Item_View->minContainerOffset());
    step();
    // The lowest lipstick now sits below the column's window, over the category strip.
    Vec2 at = onScreen(lips.Thumbnail_For(2));
    ASSERT_FALSE(lips.Item_View->viewRectInWorld().containsPoint(at));
    tap(at.x, at.y);
    EXPECT_EQ(LipStick_var, 0);
    // What shows through the window is picked as usual.
    Vec2 top = onScreen(lips.Thumbnail_For(10));
    ASSERT_TRUE(lips.Item_View->viewRectInWorld().containsPoint(top));
    tap(top.x, top.y);
    // The counterpart to the two zeros above: the same kind of tap does arrive when the thumbnail
    // is visible, so the zeros do not come from dead touches.
    EXPECT_EQ(LipStick_var, 10);
}

// The level needs nine of the ten categories, and the necklace is the optional one. Completion
// lifts levelcompleted from 3 to 4 and moves the buttons to their new places.
TEST_F(MakeUpTest, NineCategoriesFinishTheLevelWithoutTheNecklace) {
    // Progress is set to 3 both in the stored settings and in the global, so the end of the test
    // can tell a change in memory from one on the disk.
    settings().setIntegerForKey("levelcompleted", 3);
    settings().flush();
    levelcompleted = 3;
    MakeUp* m = start();
    // Drops the log and trace lines of the set-up, so the settings trace checked at the end covers
    // only what completion does.
    clearCaptured();
    // One item in every category but the necklace (9).
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 10}) tapItem(m, k, 4);
    tapItem(m, 1, 4);  // taking the hair off again does not undo the category
    EXPECT_EQ(m->Category_Done[9], 0);
    EXPECT_EQ(levelcompleted, 4);
    EXPECT_TRUE(logged("levelcheck 4"));
    EXPECT_TRUE(logged("setting action called after all tools complete"));
    advance(2.05);
    EXPECT_FLOAT_EQ(m->Next_Button->getPositionY(), 305);  // still waiting for its 0.3 s
    // The menu button drops from 425 to 305 and the next button from 305 to 5. The tolerance of
    // 0.5 allows for the pulse and the last frame of the move.
    advance(1.6);
    EXPECT_NEAR(m->Menu_Button->getPositionY(), 305, 0.5);
    EXPECT_NEAR(m->Sound_Button->getPositionY(), 205, 0.5);
    EXPECT_NEAR(m->Next_Button->getPositionY(), 5, 0.5);
    EXPECT_TRUE(m->Menu_Button->isEnabled());
    EXPECT_GT(m->Menu_Button->numberOfRunningActions(), 0u);  // the pulse
    // The check runs every second and lifts the progress in memory only.
    advance(3.0);
    EXPECT_GE(countLogged("levelcheck 4"), 3u);
    EXPECT_TRUE(trace("settings").empty());
    // Opening the file again replaces the values held in memory with those on the disk, where
    // progress must still be 3.
    settings().open(settingsPath());
    EXPECT_EQ(settings().getIntegerForKey("levelcompleted"), 3);
}

// Nine categories are used here too, but the necklace stands in for category 10. A plain count of
// nine would finish the level; it has to look at which ones are done.
TEST_F(MakeUpTest, WithoutEveryRequiredCategoryNothingFinishes) {
    settings().setIntegerForKey("levelcompleted", 3);
    MakeUp* m = start();
    for (int k = 1; k <= 8; ++k) tapItem(m, k, 5);
    tapItem(m, 9, 5);
    // Long enough for several of the once-a-second checks. They do run, as the last log line
    // shows, yet the menu button stays at its starting height of 425.
    advance(4.0);
    EXPECT_FALSE(logged("levelcheck 4"));
    EXPECT_NEAR(m->Menu_Button->getPositionY(), 425, 0.01);
    EXPECT_TRUE(logged("tools complete method called"));
}

TEST_F(MakeUpTest, TheNextButtonLeadsToTheDressUpLevel) {
    MakeUp* m = start();
    // Settings() acts on the button it is given, so the test can call it directly. The change of
    // scene takes effect with the step() that follows.
    m->Settings(m->Next_Button);
    step();
    EXPECT_NE(dynamic_cast<DressUp*>(running()->getChildren().front()), nullptr);
    EXPECT_TRUE(played("Other button.mp3"));
}

// The first press silences the music and sets the flag to 0; the second restores music to 0.6 and
// effects to 1.
TEST_F(MakeUpTest, TheSoundItemSwitchesTheMusicBackOnAtSixTenths) {
    MakeUp* m = start();
    audio().calls.clear();
    m->Settings(m->Sound_Button);
    EXPECT_EQ(music, 0);
    m->Settings(m->Sound_Button);
    EXPECT_EQ(music, 1);
    // The whole list is compared in order, so one extra click sound or volume call fails it.
    EXPECT_EQ(audio().calls,
              (std::vector<std::string>{"playEffect Other button.mp3", "setMusicVolume 0", "playEffect Other button.mp3",
                                        "playEffect Other button.mp3", "setMusicVolume 0.6", "setEffectsVolume 1",
                                        "playEffect Other button.mp3"}));
}

// The character sprites are reached through globals that outlive the scene. When the level ends
// they must become null, or later code would follow pointers to sprites that are gone.
TEST_F(MakeUpTest, HandlesToTheCharacterAreClearedWhenTheSceneEnds) {
    MakeUp* m = start();
    // Shows that the handle was set at first, so the null found later means it was cleared.
    ASSERT_NE(pCharacter_Hair, nullptr);
    m->Settings(m->Menu_Button);
    step();
    EXPECT_NE(dynamic_cast<LevelSelection*>(running()->getChildren().front()), nullptr);
    for (Sprite* h : {pCharacter_Hair, pCharacter_Face, pCharacter_Body, pCharacter_Nackless, pCover, pPanel,
                      pItem_Panel_Right, pCharacter_Cloth, pCharacter_EyeLiner})
        EXPECT_EQ(h, nullptr);
}

// The argument of show() is built while the first scene is still running, so the new scene sets
// the globals before the old one ends. The old scene's clean-up must leave handles that already
// belong to its successor.
TEST_F(MakeUpTest, ANewMakeUpSceneKeepsItsOwnHandles) {
    start();
    show(MakeUp::scene());
    MakeUp* second = current();
    step();
    EXPECT_EQ(pCharacter_Hair->getParent(), second->Character_Layer);
}

// IsScrollEnable is a global another level may have left false, and starting this level must
// switch it on again. The strip waits at -7680 and has arrived at 0 by 1.6 s.
TEST_F(MakeUpTest, TheCategoryStripSlidesInAndTurnsEvenAfterASpaLevelStoppedIt) {
    IsScrollEnable = false;
    MakeUp* m = start();
    EXPECT_TRUE(IsScrollEnable);
    advance(0.4);
    EXPECT_FLOAT_EQ(m->Category_Pager->getPositionX(), -7680);
    advance(1.2);
    EXPECT_FLOAT_EQ(m->Category_Pager->getPositionX(), 0);
    EXPECT_EQ(Which_Page, 1);
    advance(0.6);  // the pager takes touches two seconds after it was made
    // The finger goes 440 to the left in several moves, as a real swipe would, and that turns page
    // 1 to page 2. At 2.2 s the pager is already taking touches.
    drag({{560, 60}, {400, 60}, {200, 60}, {120, 60}});
    advance(0.5);
    EXPECT_EQ(Which_Page, 2);
}

// --- the eyes ---

TEST_F(MakeUpTest, TheEyesFollowTheFingerOnlyOverTheCharacter) {
    MakeUp* m = start();
    // Offsets in the eye tests are measured from these two resting places, so a changed home
    // position shows up here first.
    EXPECT_EQ(m->Eye_Home_Left, Vec2(284, 681));
    EXPECT_EQ(m->Eye_Home_Right, Vec2(473, 681));
    touchDown(100, 420);
    touchMove(100, 400);
    // The pupil moves a fiftieth of the way from its home to the finger. Here that is (473 - 100)
    // / 50 = 7.46 to the left and (681 - 400) / 50 = 5.62 down.
    EXPECT_NEAR(m->Eye_Ball_Right->getPositionX(), 473 - 7.46, 0.01);
    EXPECT_NEAR(m->Eye_Ball_Right->getPositionY(), 681 - 5.62, 0.01);
    EXPECT_FALSE(m->Expression_Ready);
    // A finger outside the character's area leaves the eyes at their last shift; it neither moves
    // them further nor sends them home.
    touchMove(700, 400);  // over the column
    EXPECT_NEAR(m->Eye_Ball_Right->getPositionX(), 473 - 7.46, 0.01);
    touchMove(200, 300);  // low on the screen
    EXPECT_NEAR(m->Eye_Ball_Right->getPositionX(), 473 - 7.46, 0.01);
    touchUp(200, 300);
    // The flag is free as soon as the finger lifts, while the eyes still need a moment to return.
    EXPECT_TRUE(m->Expression_Ready);
    advance(0.3);
    EXPECT_EQ(m->Eye_Ball_Right->getPosition(), m->Eye_Home_Right);
    EXPECT_EQ(m->Eye_Ball_Left->getPosition(), m->Eye_Home_Left);
}

// One expression as a pointer to a MakeoverLevel method, with the sideways shift it must give both
// eyes.
struct Glance {
    const char* name;
    void (MakeoverLevel::*expression)();
    float dx;
};

class MakeUpGlanceTest : public MakeUpTest, public ::testing::WithParamInterface<Glance> {};

// The expression claims Expression_Ready at once, has the eyes out by 0.25 s, has released the
// flag by 1.85 s and has them home by 1.95 s.
TEST_P(MakeUpGlanceTest, AGlanceGoesOutHoldsAndComesBack) {
    const Glance& g = GetParam();
    MakeUp* m = start();
    (m->*g.expression)();
    EXPECT_FALSE(m->Expression_Ready);
    advance(0.25);
    EXPECT_NEAR(m->Eye_Ball_Left->getPositionX(), 284 + g.dx, 0.01);
    EXPECT_NEAR(m->Eye_Ball_Right->getPositionX(), 473 + g.dx, 0.01);
    advance(1.6);  // 1.85 s
    EXPECT_TRUE(m->Expression_Ready);
    advance(0.1);
    EXPECT_EQ(m->Eye_Ball_Left->getPosition(), m->Eye_Home_Left);
    EXPECT_EQ(m->Eye_Ball_Right->getPosition(), m->Eye_Home_Right);
}

// The still expression has a shift of 0 but must hold and release the flag like the others, which
// is why it shares the test.
INSTANTIATE_TEST_SUITE_P(Expressions, MakeUpGlanceTest,
                         ::testing::Values(Glance{"Left", &MakeoverLevel::Happy_Expression_Left, -10},
                                           Glance{"Right", &MakeoverLevel::Happy_Expression_Right, 10},
                                           Glance{"Still", &MakeoverLevel::Normal_Expression, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MakeUpTest, EveryTickWithoutAFingerPicksAnExpression) {
    MakeUp* m = start();
    int moved = 0, ticks = 30;
    // Shifts the readings to half a second after each three-second tick, when a glance is fully
    // out and not yet on its way back.
    advance(0.5);
    for (int i = 0; i < ticks; ++i) {
        advance(3.0);  // half a second after a tick
        EXPECT_FALSE(m->Expression_Ready);  // an expression started at that tick
        moved += m->Eye_Ball_Left->getPosition() == m->Eye_Home_Left ? 0 : 1;
    }
    // About two ticks in three glance.
    EXPECT_GT(moved, ticks / 3);
    EXPECT_LT(moved, ticks);
}

// A glance can begin before the eyes are home. It must end at the stored home positions and not
// where it happened to start, or the eyes would drift a little each time.
TEST_F(MakeUpTest, AGlanceThatStartsWhileTheEyesGoHomeEndsAtHome) {
    MakeUp* m = start();
    touchDown(100, 420);
    touchMove(100, 400);
    touchUp(100, 400);  // the eyes are on their way home
    m->Happy_Expression_Left();
    advance(2.0);
    EXPECT_EQ(m->Eye_Ball_Left->getPosition(), m->Eye_Home_Left);
    EXPECT_EQ(m->Eye_Ball_Right->getPosition(), m->Eye_Home_Right);
}

}  // namespace
