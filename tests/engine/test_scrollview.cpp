// The vertical scroll view: follows a drag inside its rectangle, keeps within its bounds, glides
// and settles at the ends, and leaves touches elsewhere alone.
#include <gtest/gtest.h>

#include "GameFixture.h"

using namespace engine;

namespace {

class ScrollViewTest : public testkit::OnStageFixture {
protected:
    void SetUp() override {
        OnStageFixture::SetUp();
        view = ScrollView::create(Size(120, 670));
        view->setPosition(100, 150);  // the view covers x 100..220, y 150..820
        view->setContentSize(Size(120, 1500));
        scene->addChild(view);
        step();
    }
    float offset() const { return view->getContentOffset().y; }
    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, TheContentFollowsAVerticalDragInsideTheView) {
    EXPECT_FLOAT_EQ(offset(), 0);
    EXPECT_FLOAT_EQ(view->minContainerOffset().y, 670 - 1500);
    drag({{160, 700}, {170, 600}, {180, 500}});
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);  // vertical only
    EXPECT_LE(offset(), -200);
    advance(2);
    EXPECT_GE(offset(), -830);
    EXPECT_LE(offset(), 0);
}

TEST_F(ScrollViewTest, PastAnEndItSettlesBackWithinBounds) {
    drag({{160, 300}, {160, 500}, {160, 700}});  // pulls down past the start
    EXPECT_GT(offset(), 0);
    advance(1.5);
    EXPECT_NEAR(offset(), 0, 0.5);
    drag({{160, 800}, {160, 500}, {160, 200}, {160, 160}});
    drag({{160, 800}, {160, 500}, {160, 200}, {160, 160}});
    drag({{160, 800}, {160, 500}, {160, 200}, {160, 160}});
    advance(2);
    EXPECT_NEAR(offset(), view->minContainerOffset().y, 0.5);
}

TEST_F(ScrollViewTest, TouchesOutsideOrOnAHiddenViewMoveNothing) {
    drag({{400, 700}, {400, 300}});
    EXPECT_FLOAT_EQ(offset(), 0);
    view->setVisible(false);
    drag({{160, 700}, {160, 300}});
    EXPECT_FLOAT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, ItClipsWhatItDrawsToTheView) {
    useResources(testkit::sourceDir() + "/tests/fixtures");
    view->getContainer()->addChild(Sprite::create("dot8.png"));
    size_t clips = renderer().clips;
    step();
    EXPECT_EQ(renderer().clips, clips + 1);
}

// A view hidden, made untouchable or taken off the stage while a finger drags it never hears
// that finger lift; it must still scroll for the next one.
struct LostDrag {
    const char* name;
    void (*interrupt)(ScrollView*);
    void (*restore)(ScrollView*);
};

class ScrollViewLostDragTest : public ScrollViewTest, public ::testing::WithParamInterface<LostDrag> {};

TEST_P(ScrollViewLostDragTest, TheNextDragScrollsAgain) {
    const LostDrag& c = GetParam();
    RefPtr<ScrollView> keep(view);
    touchDown(160, 700);
    touchMove(160, 650);
    c.interrupt(view);
    step();
    touchMove(160, 600);
    touchUp(160, 600);
    c.restore(view);
    step();
    advance(1);
    EXPECT_FALSE(view->isDragging());
    float before = offset();
    drag({{160, 700}, {160, 600}, {160, 500}});
    EXPECT_LT(offset(), before - 150);
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, ScrollViewLostDragTest,
    ::testing::Values(
        LostDrag{"Hidden", [](ScrollView* v) { v->setVisible(false); }, [](ScrollView* v) { v->setVisible(true); }},
        LostDrag{"Untouchable",
                 [](ScrollView* v) {
                     v->setVisible(false);
                     v->setTouchEnabled(false);
                 },
                 [](ScrollView* v) {
                     v->setVisible(true);
                     v->setTouchEnabled(true);
                 }},
        LostDrag{"Removed", [](ScrollView* v) { v->removeFromParent(); },
                 [](ScrollView* v) {
                     Director::getInstance().getRunningScene()->addChild(v);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollViewTest, AMenuInsideTakesOnlyTouchesThatShowThroughTheView) {
    int fired = 0;
    auto* item = makeAutoreleased<MenuItem>([&](Ref*) { ++fired; });
    item->setContentSize(Size(100, 100));
    Menu* menu = Menu::create(item);
    menu->setPosition(60, 750);  // the item shows at y 850..950, above the view's top (820)
    view->getContainer()->addChild(menu);
    step();
    tap(160, 900);  // over the item, outside the clip
    EXPECT_EQ(fired, 0);
    view->setContentOffset(Vec2(0, -300));  // the item now shows at y 550..650
    step();
    tap(160, 600);
    EXPECT_EQ(fired, 1);
}

}  // namespace
