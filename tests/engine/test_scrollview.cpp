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

}  // namespace
