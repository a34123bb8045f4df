// A child plays the game from launch: the title, level selection, the whole face spa with touches
// alone on the real pictures, and back to level selection, where the hair spa is now open.
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "ChildPlay.h"
#include "levels/spa/FaceSpa.h"
#include "shared/GameState.h"
#include "front/HelloWorld.h"
#include "host/Host.h"

using namespace engine;

namespace {

class FaceSpaEndToEnd : public testkit::ChildPlay {
protected:
    template <class T>
    T* layer() {
        return running() ? dynamic_cast<T*>(running()->getChildren().front()) : nullptr;
    }
    void toPage(int page) {
        while (Which_Page < page) swipePanel(true);
        ASSERT_EQ(Which_Page, page);
    }
    // Press a shower icon, hold the spray on the face long enough for the wash to count.
    void wash(Node* icon) {
        Vec2 start = pressPointOf(icon);
        press(start);
        moveTo({start.x, 340});
        moveTo({500, 470});
        advance(3.0);
        letGo();
    }
};

TEST_F(FaceSpaEndToEnd, FromTheTitleThroughTheWholeFaceSpaToTheHairSpa) {
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    advance(2.2);
    HelloWorld* title = layer<HelloWorld>();
    ASSERT_NE(title, nullptr);
    advance(2.0);  // the buttons' entrance
    tapNode(title->Play_Button);
    step();
    advance(2.0);  // the level strip slides in
    tap(384, 512);  // the face spa's button, in the middle of the strip
    advance(1.2);
    FaceSpa* spa = layer<FaceSpa>();
    ASSERT_NE(spa, nullptr);
    advance(2.1);

    // Page 1: orange slices on the face.
    useTool(spa->Orange_Bowl, {{375, 600}, {390, 640}});
    // Page 2: the green mask, painted and washed off.
    toPage(2);
    useTool(spa->Green_Applier, {{380, 600}, {440, 620}, {380, 660}, {320, 620}});
    wash(spa->Shower_Icon_1);
    EXPECT_EQ(spa->Dirty_Mask->getOpacity(), 0);
    // Page 3: the pink mask, painted and washed off.
    toPage(3);
    useTool(spa->Pink_Applier, {{420, 600}, {480, 640}, {420, 680}});
    wash(spa->Shower_Icon_2);
    EXPECT_EQ(spa->Pink_Painted, 2);
    // Page 4: every pimple plucked, every dot cleaned.
    toPage(4);
    const Vec2 spots[] = {{375, 710}, {460, 770}, {510, 590}, {420, 530}, {360, 430}, {290, 470}, {260, 570}};
    std::vector<Vec2> plucks, buds;
    for (Vec2 s : spots) {
        plucks.push_back(s - Vec2(60, 145));
        buds.push_back(s + Vec2(90, -100));
    }
    useTool(spa->Plucker, plucks);
    useTool(spa->Dots_Remover, buds);
    // Page 5: the right eyebrow plucked.
    toPage(5);
    useTool(spa->Tweezer_Icon, {{300, 670}, {340, 667}, {385, 650}});
    // Page 6: gel on both eyebrows in one stroke.
    toPage(6);
    useTool(spa->Gel_Applier, {{518, 683}, {428, 680}, {338, 685}});
    // Page 7: glow cream and the sponge.
    toPage(7);
    useTool(spa->Glow_Applier, {{375, 600}});
    EXPECT_TRUE(logLines().end() == std::find(logLines().begin(), logLines().end(), "levelcheck 1"));
    useTool(spa->Sponge, {{375, 600}});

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
    tapNode(spa->Menu_Button);
    step();
    advance(2.0);
    press({600, 512});
    moveTo({300, 512}, 30);
    letGo();
    advance(0.6);
    tap(384, 512);
    advance(1.2);
    std::vector<std::string> scenes = trace("scene");
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScreen", "HelloWorld", "LevelSelection", "FaceSpa",
                                                "LevelSelection", "HairSpa"}));
}

}  // namespace
