// The tool recogniser: fires at touch-down inside the bounds taken at attachment, once per
// press, never swallows, and skips the press after a cancelled one.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "shared/GameState.h"
#include "host/Host.h"
#include "widgets/LongPressGestureRecognizer.h"

using namespace engine;

namespace {

// Keeps the place of each press, so a test can check both how often and where the tool fired.
class Handler : public Ref {
public:
    void onPress(LongPress* press) { presses.push_back(press->getLocation()); }
    std::vector<Vec2> presses;
};

// Sees whatever touches are left after the targeted receivers.
class Behind : public Layer {
public:
    static Behind* create() { return makeAutoreleased<Behind>(); }
    bool init() override {
        Layer::init();
        setTouchEnabled(true);
        return true;
    }
    void onTouchesBegan(const std::vector<Touch*>&) override { ++began; }
    int began = 0;
};

class LongPressTest : public testkit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Scene* scene = Scene::create();
        behind = Behind::create();
        scene->addChild(behind);
        tool = Node::create();
        tool->setContentSize(Size(100, 60));
        tool->setAnchorPoint(Vec2(0.5f, 0.5f));
        tool->setPosition(300, 200);  // box x 250..350, y 170..230
        behind->addChild(tool);
        recognizer = LongPressGestureRecognizer::create();
        recognizer->setMinimumPressDuration(0);
        recognizer->setTarget(&handler, &Handler::onPress);
        // Attached last: the recogniser takes its bounds here, so the tool must already have its
        // size, place and parent. Centre (300, 200) and size 100 x 60 give x 300 - 50 = 250 and y
        // 200 - 30 = 170.
        tool->addChild(recognizer);
        show(scene);
    }

    // A member of the fixture, so the pointer given to setTarget stays valid for the whole test
    // body.
    Handler handler;
    Behind* behind = nullptr;
    Node* tool = nullptr;
    LongPressGestureRecognizer* recognizer = nullptr;
};

TEST_F(LongPressTest, FiresOnceAtTouchDownAndLetsTheTouchThrough) {
    touchDown(320, 210);
    ASSERT_EQ(handler.presses.size(), 1u);  // before any movement or waiting
    EXPECT_EQ(handler.presses[0], Vec2(320, 210));
    EXPECT_TRUE(logged("current--->210"));
    // Neither a second of holding nor moves out of the box may add a press to the one already
    // counted.
    advance(1.0);
    touchMove(400, 400);
    touchMove(500, 600);
    touchUp(500, 600);
    EXPECT_EQ(handler.presses.size(), 1u);
    EXPECT_EQ(behind->began, 1);  // not swallowed
}

TEST_F(LongPressTest, LeavesATouchOutsideItsBoundsAlone) {
    // Only x rules this touch out: 360 is ten past the right edge at 350, while y 200 is within
    // 170..230.
    touchDown(360, 200);
    touchUp(360, 200);
    EXPECT_TRUE(handler.presses.empty());
    EXPECT_EQ(behind->began, 1);
    EXPECT_FALSE(recognizer->isRecognizing());
}

TEST_F(LongPressTest, TheBoundsAreTheToolsBoxWhenItWasAttached) {
    EXPECT_EQ(recognizer->getBounds(), Rect(250, 170, 100, 60));
    // The tool moves but the stored bounds do not, so a tap on its new place does nothing and one
    // on the empty old place still fires.
    tool->setPosition(600, 700);
    tap(600, 700);
    EXPECT_TRUE(handler.presses.empty());
    tap(300, 200);
    EXPECT_EQ(handler.presses.size(), 1u);
}

TEST_F(LongPressTest, ThePressAfterACancelledOneIsIgnored) {
    touchDown(300, 200);
    touchCancel(300, 200);
    // The cancel leaves the recogniser busy. The next tap only clears that state, so the count
    // stays at 1, and the tap after it brings 2.
    EXPECT_TRUE(recognizer->isRecognizing());
    tap(300, 200);
    EXPECT_EQ(handler.presses.size(), 1u);
    EXPECT_FALSE(recognizer->isRecognizing());
    tap(300, 200);
    EXPECT_EQ(handler.presses.size(), 2u);
}

TEST_F(LongPressTest, RunsAheadOfTheMenus) {
    // A swallowing menu over the tool still lets the recogniser see the press first.
    auto* item = makeAutoreleased<MenuItem>();
    item->setContentSize(Size(200, 200));
    int menuHits = 0;
    item->setCallback([&](Ref*) { ++menuHits; });
    Menu* menu = Menu::create(item);
    menu->setPosition(300, 200);
    behind->addChild(menu);
    step();
    tap(300, 200);
    // Had the menu taken the touch first, its swallowing would have left this count at 0.
    EXPECT_EQ(handler.presses.size(), 1u);
    EXPECT_EQ(menuHits, 1);
}

}  // namespace
