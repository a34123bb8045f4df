// The make-over pieces with the other level's numbers: eyes in a face sprite that follow the
// finger everywhere by a small share, short glances, compliments only with the music on and
// never on a take-off, a column opened with its own fly-in line.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "levels/makeover/MakeoverLevel.h"
#include "shared/GameState.h"
#include "widgets/MenuTouchDown.h"

using namespace engine;

namespace {

// Picture 1 is both the start and the off picture, while the column offers 2 to 10, so taking a
// dress off shows picture 1 instead of hiding the sprite. Slot 3 is the entry of preValue that
// holds the worn number.
const ItemCategory kDress{
    .name = "Dress",
    .column = {.thumbPicture = "DressUp_Panel_Dress_%d.png", .first = 2, .last = 10, .tagBase = 3000,
               .viewPosition = {650, 180}, .viewSize = {120, 745}, .contentSize = {110, 1300}, .thumbScale = 1,
               .layoutY = 40, .layoutStep = 140, .slideY = 60, .slideStep = 150, .z = 21},
    .requestVoice = "pick a smart dress for me.mp3",
    .sparkle = "sparkle 3.mp3",
    .bursts = {{{.plist = "Dressup_Particle.plist", .at = {390, 770}},
                {.plist = "Dressup_Particle.plist", .at = {390, 590}}}},
    .pulseUp = 0.6f,
    .pulseRest = 1,
    .wornPicture = "DressUp_Dress_%d.png",
    .startPicture = 1,
    .offPicture = 1,
    .variable = &Dress_var,
    .slot = 3,
    .quietTakeOff = true,
    .speaksOnlyWithMusic = true};

// The smallest level that runs the shared make-over code: one face with two eyes and one category,
// numbered 1 in every call. The constructor's 0.002 is the share of the finger's distance the eyes
// follow, and 3 is the length of a glance.
class KitLevel : public MakeoverLevel {
public:
    static KitLevel* create() { return makeAutoreleased<KitLevel>(); }
    KitLevel() : MakeoverLevel(Level::DressUp, EyeRigValues{0.002f, 3}) {}
    Sprite* Face = nullptr;
    Sprite* Dress = nullptr;
    std::vector<int> completions;
    // Notes the done flag as it stands at the moment of the call, so a test can check both how
    // often it was called and with what value.
    void tools_complete() override { completions.push_back(Category_Done[1]); }
    using MakeoverLevel::Open_Column;

protected:
    bool Build_Level() override {
        Character_Layer = Layer::create();
        addChild(Character_Layer);
        Face = Sprite::create("DressUp_Face.png");
        Face->setPosition(377, 902);
        Character_Layer->addChild(Face, 2);
        Sprite* right = Sprite::create("DressUp_Eyes_10.png");
        // Measured inside the face, as the eye is its child; the same numbers are the home places
        // the tests expect.
        right->setPosition(79, 67);
        Face->addChild(right, 4);
        Sprite* left = Sprite::create("DressUp_Eyes_10.png");
        left->setPosition(31, 66);
        Face->addChild(left, 4);
        Set_Eyes(left, right);
        // Picture 5 on purpose: if the start picture were not applied, the test expecting picture
        // 1 would fail.
        Dress = Sprite::create("DressUp_Dress_5.png");
        Character_Layer->addChild(Dress);
        Keep_Handle(pCharacter_Dress, Dress);
        Add_Category(kDress, {Dress});
        Dress_Category(1);
        Write_Slots();
        Create_Columns({1});
        Start_Expressions();
        return true;
    }
};

class MakeoverKitTest : public testkit::GameFixture {
protected:
    KitLevel* start() {
        auto* level = KitLevel::create();
        show(LevelChrome::Scene_With(level));
        return level;
    }
    size_t played(const std::string& file) const { return audio().countCalls("playEffect " + file); }
    // Adds up all the voice files, because which one is played is left to chance.
    size_t compliments() const {
        size_t n = 0;
        for (const char* c : MakeoverLevel::kCompliments) n += played(c);
        return n;
    }
};

TEST_F(MakeoverKitTest, EyesInAFaceFollowEverywhereBySmallSteps) {
    KitLevel* k = start();
    EXPECT_EQ(k->Eye_Home_Left, Vec2(31, 66));
    touchDown(700, 200);
    touchMove(700, 250);  // over the column and low: this level follows anyway
    // The finger's window position is set against the eye's place in the face just as it is: 79 +
    // 621 * 0.002 = 80.242. The height uses the last finger position, 250, and not the sum of the
    // moves.
    EXPECT_NEAR(k->Eye_Ball_Right->getPositionX(), 79 + (700 - 79) * 0.002f, 1e-4);
    EXPECT_NEAR(k->Eye_Ball_Right->getPositionY(), 67 + (250 - 67) * 0.002f, 1e-4);
    touchUp(700, 250);
    advance(0.3);
    EXPECT_EQ(k->Eye_Ball_Right->getPosition(), Vec2(79, 67));
}

TEST_F(MakeoverKitTest, AGlanceGoesThreeUnits) {
    KitLevel* k = start();
    k->Happy_Expression_Right();
    advance(0.3);
    // Home at 31 plus the glance of 3.
    EXPECT_NEAR(k->Eye_Ball_Left->getPositionX(), 34, 1e-4);
}

TEST_F(MakeoverKitTest, TheDressStartsAsPictureOneAndComesBackToIt) {
    KitLevel* k = start();
    EXPECT_EQ(k->Dress->getTexture()->getName(), "DressUp_Dress_1.png");
    // Thumbnail_For() takes the picture number, not the position in the column. Activating the
    // worn picture again takes it off.
    k->Column(1).Thumbnail_For(4)->activate();
    EXPECT_EQ(k->Dress->getTexture()->getName(), "DressUp_Dress_4.png");
    EXPECT_EQ(preValue[3], 4);
    k->Column(1).Thumbnail_For(4)->activate();
    EXPECT_EQ(k->Dress->getTexture()->getName(), "DressUp_Dress_1.png");
    EXPECT_TRUE(k->Dress->isVisible());
    // Both the putting on and the taking off report, and the category still counts as done after
    // the second.
    EXPECT_EQ(k->completions, (std::vector<int>{1, 1}));
}

TEST_F(MakeoverKitTest, ComplimentsOnlyWithTheMusicOnAndNeverOnATakeOff) {
    KitLevel* k = start();
    // A baseline, so that calls made while the level started do not count.
    size_t stops = audio().countCalls("stopAllEffects");
    music = 0;
    for (int n = 2; n <= 10; ++n) k->Column(1).Thumbnail_For(n)->activate();
    EXPECT_EQ(compliments(), 0u);
    EXPECT_EQ(audio().countCalls("stopAllEffects"), stops);
    EXPECT_EQ(played("sparkle 3.mp3"), 9u);
    music = 1;
    k->Column(1).Thumbnail_For(10)->activate();  // takes dress 10 off
    EXPECT_EQ(audio().countCalls("stopAllEffects"), stops);
    // Switches between 2 and 3, so every press puts a dress on; repeating one number would take it
    // off, which is silent. With two draws in three speaking, ten silent ones in a row are about 1
    // in 59,000.
    for (int round = 0; round < 10; ++round) k->Column(1).Thumbnail_For(2 + round % 2)->activate();
    EXPECT_GT(compliments(), 0u);  // two draws in three speak
}

TEST_F(MakeoverKitTest, AColumnCanFlyInAlongItsOwnLine) {
    KitLevel* k = start();
    k->Column(1).Open(100, 160);
    advance(1.6);
    // Start plus index times step: 100 + 2 * 160 = 420. Open_Column() uses the category's own
    // line, 60 + 2 * 150 = 360.
    EXPECT_FLOAT_EQ(k->Column(1).Thumbnail_Menu[2]->getPositionY(), 420);
    k->Open_Column(1);
    advance(1.6);
    EXPECT_FLOAT_EQ(k->Column(1).Thumbnail_Menu[2]->getPositionY(), 360);
    k->Hide_All_Panel();
    EXPECT_FALSE(k->Column(1).Is_Open());
    EXPECT_FALSE(k->Column(1).Item_View->isTouchEnabled());
}

TEST_F(MakeoverKitTest, AHandleSetMeanwhileByTheNextSceneStays) {
    start();
    Sprite* other = Sprite::create("DressUp_Dress_2.png");
    // Holds the sprite for the whole test, as it is not added to any scene.
    RefPtr<Sprite> keep(other);
    pCharacter_Dress = other;  // as the next scene would, before this one leaves
    // Makes the level leave while the handle points to a sprite that is not its own; it may clear
    // only a handle that still holds its dress.
    show(Scene::create());
    EXPECT_EQ(pCharacter_Dress, other);
}

}  // namespace
