// A child plays the game from launch: the title, level selection, the whole face spa with touches
// alone on the real pictures, and back to level selection, where the hair spa is now open.
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "SpaPlay.h"
#include "levels/spa/FaceSpa.h"
#include "shared/GameState.h"
#include "front/HelloWorld.h"
#include "host/Host.h"

using namespace engine;

namespace {

class FaceSpaEndToEnd : public testkit::SpaPlay {
protected:
    template <class T>
    T* layer() {
        return running() ? dynamic_cast<T*>(running()->getChildren().front()) : nullptr;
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
