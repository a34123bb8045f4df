// The tool pager: the 2 s before it takes touches, the swipe thresholds, the snap outside its
// rectangle, the locked drag, the page report, and the release right after a tool was picked up.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "shared/GameState.h"
#include "host/Host.h"
#include "widgets/LongPressGestureRecognizer.h"
#include "widgets/ScrollLayer.h"

using namespace engine;

namespace {

constexpr float kStripY = 100;  // inside the touch rectangle below

class PagerTest : public testkit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
    }

    // A scene holding a holder layer (stretched like the levels when asked) with a pager of
    // `pages` pages over the strip x 10..778, y 10..285.
    void build(int pages, float holderScaleX = 1) {
        Scene* scene = Scene::create();
        holder = Layer::create();
        holder->setScale(holderScaleX, 1);
        scene->addChild(holder);
        std::vector<Node*> list;
        for (int i = 0; i < pages; ++i) list.push_back(LayerColor::create(Color4B{0, 0, 0, 0}));
        pager = ScrollLayer::create(list, 0, Rect(10, 10, 768, 275));
        holder->addChild(pager, 20);
        show(scene);
    }
    void waitReady() { advance(2.05); }
    void swipe(float fromX, float toX, float y = kStripY) {
        drag({{fromX, y}, {(fromX + toX) / 2, y}, {toX, y}});
    }
    void settle() { advance(0.5); }

    Layer* holder = nullptr;
    ScrollLayer* pager = nullptr;
};

TEST_F(PagerTest, TakesNoTouchInItsFirstTwoSeconds) {
    build(3);
    advance(1.5);
    touchDown(600, kStripY);
    touchMove(300, kStripY);
    EXPECT_EQ(pager->getPositionX(), 0);  // it does not follow
    touchUp(100, kStripY);
    settle();
    EXPECT_EQ(pager->getCurrentPage(), 1);
    EXPECT_EQ(pager->getPositionX(), 0);

    // The same swipe once it is ready turns the page.
    swipe(600, 100);
    settle();
    EXPECT_EQ(pager->getCurrentPage(), 2);
}

struct SwipeCase {
    const char* name;
    int startPage;
    float from, to;
    float holderScaleX;
    int expectedPage;
};

class PagerSwipeTest : public PagerTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(PagerSwipeTest, TurnsOnlyPastAThirdOfAPage) {
    const SwipeCase& c = GetParam();
    build(3, c.holderScaleX);
    pager->moveToPage(c.startPage);
    waitReady();
    swipe(c.from, c.to);
    settle();
    EXPECT_EQ(pager->getCurrentPage(), c.expectedPage);
    EXPECT_EQ(pager->getPositionX(), -768.0f * static_cast<float>(c.expectedPage - 1));
    EXPECT_EQ(Which_Page, c.expectedPage);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, PagerSwipeTest,
    ::testing::Values(SwipeCase{"left256SnapsBack", 1, 600, 344, 1, 1}, SwipeCase{"left257Turns", 1, 600, 343, 1, 2},
                      SwipeCase{"right256SnapsBack", 2, 200, 456, 1, 2},
                      SwipeCase{"right257TurnsBack", 2, 200, 457, 1, 1},
                      SwipeCase{"noPageAfterTheLast", 3, 700, 100, 1, 3},
                      SwipeCase{"noPageBeforeTheFirst", 1, 100, 700, 1, 1},
                      // Measured in the parent's units: under the levels' 1.1 stretch 270 on the
                      // screen is only 245 in the layer.
                      SwipeCase{"stretchedParentSnapsBack", 1, 650, 380, 1.1f, 1},
                      SwipeCase{"stretchedParentTurns", 1, 700, 380, 1.1f, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PagerTest, AReleaseOutsideTheRectangleSnapsBack) {
    build(3);
    waitReady();
    drag({{600, kStripY}, {300, kStripY}, {100, 400}});
    settle();
    EXPECT_EQ(pager->getCurrentPage(), 1);
    EXPECT_EQ(pager->getPositionX(), 0);
}

TEST_F(PagerTest, ALockedStripDoesNotFollowButStillTurnsOnRelease) {
    build(3);
    waitReady();
    IsScrollEnable = false;
    touchDown(600, kStripY);
    touchMove(400, kStripY);
    EXPECT_EQ(pager->getPositionX(), 0);
    touchUp(300, kStripY);
    settle();
    EXPECT_EQ(pager->getCurrentPage(), 2);
}

TEST_F(PagerTest, WhichPageKeepsItsValueUntilTheStripRestsOnAPage) {
    build(3);
    waitReady();
    touchDown(600, kStripY);
    touchMove(300, kStripY);
    EXPECT_EQ(pager->getPositionX(), -300);  // follows the finger
    EXPECT_EQ(Which_Page, 1);
    touchUp(300, kStripY);
    bool sawMidMove = false;
    for (int frame = 0; frame < 30 && Which_Page == 1; ++frame) {
        if (pager->getPositionX() != 0 && pager->getPositionX() != -768) sawMidMove = true;
        step();
    }
    EXPECT_TRUE(sawMidMove);
    EXPECT_EQ(Which_Page, 2);
    EXPECT_EQ(pager->getPositionX(), -768);
}

// A tool on page 1 whose handler tells the pager to keep still, as the spa levels do.
class ToolHandler : public Ref {
public:
    void pickUp(Ref*) {
        ++calls;
        if (pager && touchOff) pager->SetTouchOff(true);
    }
    ScrollLayer* pager = nullptr;
    bool touchOff = true;
    int calls = 0;
};

TEST_F(PagerTest, AToolPickedUpAndReleasedWithoutMovingLeavesThePage) {
    for (bool touchOff : {true, false}) {
        SCOPED_TRACE(touchOff ? "touch off" : "touch left on");
        build(3);
        Node* tool = Node::create();
        tool->setContentSize(Size(80, 80));
        tool->setAnchorPoint(Vec2(0.5f, 0.5f));
        tool->setPosition(200, 150);
        ToolHandler handler;
        handler.pager = pager;
        handler.touchOff = touchOff;
        auto* recognizer = LongPressGestureRecognizer::create();
        recognizer->setTarget(&handler, &ToolHandler::pickUp);
        tool->addChild(recognizer);
        dynamic_cast<Node*>(pager->getChildren().front())->addChild(tool);
        waitReady();
        tap(200, 150);
        EXPECT_EQ(handler.calls, 1);
        // Left on, the release snaps back to the page it is on: a page move starts.
        EXPECT_EQ(pager->numberOfRunningActions(), touchOff ? 0u : 1u);
        settle();
        EXPECT_EQ(pager->getCurrentPage(), 1);
        EXPECT_EQ(pager->getPositionX(), 0);
        show(Scene::create());  // the handler goes before the next round's scene
    }
}

}  // namespace
