// Leaving a screen twice in one frame (two fingers on one button, a tap and the back key) builds
// one next screen; a button scaled flat takes no touch.
#include "front/HelloWorld.h"
#include "front/LevelSelection.h"
#include "shell_fixture.h"

namespace {

class LeaveOnce : public ShellTest {
protected:
    // Touches queued together are dispatched in one frame.
    void queueDown(engine::Vec2 p, int finger) {
        engine::Director& d = engine::Director::getInstance();
        d.queueTouch(engine::TouchPhase::Began, finger, d.convertToView(p));
    }
    static engine::Vec2 middle(const engine::Node* n) {
        engine::Rect box = n->boundingBox();
        return n->getParent()->convertToWorldSpace(engine::Vec2(box.midX(), box.midY()));
    }
    // Shows a screen and hands back its layer.
    template <class Screen>
    Screen* open() {
        show(Screen::scene());
        return dynamic_cast<Screen*>(running()->getChildren().at(0));
    }
};

TEST_F(LeaveOnce, TwoFingersOnThePlayButtonBuildOneLevelSelection) {
    HelloWorld* title = open<HelloWorld>();
    ASSERT_NE(title, nullptr);
    advance(2);
    host->calls.clear();
    queueDown(middle(title->Play_Button), 0);
    queueDown(middle(title->Play_Button), 1);
    step(2);
    EXPECT_EQ(scenes, (std::vector<std::string>{"HelloWorld", "LevelSelection"}));
    EXPECT_EQ(host->count("sendScreen"), 1u);
    EXPECT_EQ(host->count("showInterstitialAd"), 1u);
    EXPECT_EQ(countLogged("Play Button"), 2u);  // the first finger's press, logged twice as ever
}

TEST_F(LeaveOnce, TheHomeButtonAndTheBackKeyInOneFrameBuildOneTitle) {
    LevelSelection* screen = open<LevelSelection>();
    ASSERT_NE(screen, nullptr);
    advance(2.5);
    host->calls.clear();
    queueDown(middle(screen->Home_Button), 0);
    engine::Director::getInstance().queueBackKey();
    step(2);
    EXPECT_EQ(scenes, (std::vector<std::string>{"LevelSelection", "HelloWorld"}));
    EXPECT_EQ(host->count("sendScreen"), 1u);
    EXPECT_EQ(audio().countCalls("stopAllEffects"), 0u) << "the button's sound plays on";
}

TEST_F(LeaveOnce, AFlatPlayButtonTakesNoTapOnItsLine) {
    HelloWorld* title = open<HelloWorld>();
    ASSERT_NE(title, nullptr);
    step(6);
    engine::Rect box = title->Play_Button->boundingBox();
    ASSERT_EQ(box.size.height, 0);  // still waiting, scaled flat
    tap(box.midX(), box.minY());
    step(2);
    EXPECT_FALSE(logged("Play Button"));
    EXPECT_EQ(scenes, std::vector<std::string>{"HelloWorld"});
}

}  // namespace
