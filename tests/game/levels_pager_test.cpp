// The paged level strip and its menu, on plain buttons (no pictures needed).
#include <algorithm>
#include <memory>
#include <vector>

#include "GameFixture.h"
#include "shared/GameState.h"
#include "host/Host.h"
#include "widgets/Layer.h"
#include "widgets/VelScrollingMenuNew.h"

namespace {

// Works out to (0.75 + 1.3333) / 2, about 1.0417, and kSmall to about 0.8333. The tests expect
// kBig on the button of the page at rest and kSmall on the others.
constexpr float kBig = (768.0f / 1024 + 1024.0f / 768) / 2;
constexpr float kSmall = 0.8f * kBig;

class LevelStripTest : public testkit::GameFixture {
protected:
    // Leaves strip null: a test that skips build() must not call goTo() or button(), which go
    // through that pointer.
    void SetUp() override {
        GameFixture::SetUp();
    }

    // Five 400 x 460 buttons on a strip, already slid in.
    void build(engine::Rect touchRect = engine::Rect(10, 0, 768, 1024)) {
        std::vector<engine::MenuItem*> buttons;
        for (int i = 0; i < 5; ++i) {
            // Captures i by value, so each button reports its own page, counted from 1.
            auto* b = engine::makeAutoreleased<engine::MenuItem>([this, i](engine::Ref*) { fired.push_back(i + 1); });
            // Without a picture the size has to be set by hand. At kBig the centred button is
            // about 417 wide, so around x 384 it spans roughly 176 to 592.
            b->setContentSize(engine::Size(400, 460));
            buttons.push_back(b);
        }
        engine::Scene* scene = engine::Scene::create();
        strip = LevelStrip::create(buttons, touchRect);
        ASSERT_NE(strip, nullptr);
        scene->addChild(strip);
        show(scene);
        // Lets the slide-in finish, so that tests start with page 1 centred and the strip at x 0.
        advance(1.5);
    }

    void goTo(int page) {
        strip->moveToPage(page);
        // Outlasts the page move, so the strip rests and its buttons have their final scales on
        // return.
        advance(0.4);
    }

    // Multiplies before halving in whole numbers, so half steps lose their fraction: page 2 gives
    // 993 / 2 = 496, page 4 gives 2979 / 2 = 1489. These are the buttons' own x values negated,
    // which is what brings a page's button back to the middle. Halving (page - 1) first would put
    // page 2 at 0.
    static float restingX(int page) { return static_cast<float>(-(993 * (page - 1) / 2)); }

    // Pages count from 1 and children from 0. The cast is unchecked, so page must be 1 to 5 and
    // the menu may hold only buttons, in page order.
    engine::MenuItem* button(int page) const {
        return static_cast<engine::MenuItem*>(strip->getMenu()->getChildren()[page - 1]);
    }

    // Down at the first x, a move to each following one, up at the last; all at y 512.
    void swipe(const std::vector<float>& xs) {
        std::vector<engine::Vec2> points;
        for (float x : xs) points.emplace_back(x, 512);
        // A single x is doubled to give the release a point of its own; the size check on xs below
        // then leaves out the move, making a touch with no movement at all.
        if (points.size() == 1) points.push_back(points.front());
        touchDown(points.front().x, points.front().y);
        for (size_t i = 1; i + 1 < points.size(); ++i) touchMove(points[i].x, points[i].y);
        if (xs.size() > 1) touchMove(points.back().x, points.back().y);
        touchUp(points.back().x, points.back().y);
    }

    LevelStrip* strip = nullptr;
    // Page numbers in the order their buttons fired. It keeps growing within a test, so loops
    // clear it before each case.
    std::vector<int> fired;
};

// Builds its own strip because build() would already have waited out the slide that is checked
// here.
TEST_F(LevelStripTest, ButtonsSitHalfAStepApartAndTheStripSlidesInFromTheLeft) {
    std::vector<engine::MenuItem*> buttons;
    for (int i = 0; i < 5; ++i) buttons.push_back(engine::makeAutoreleased<engine::MenuItem>(nullptr));
    engine::Scene* scene = engine::Scene::create();
    LevelStrip* layer = LevelStrip::create(buttons, engine::Rect(10, 0, 768, 1024));
    scene->addChild(layer);
    show(scene);
    EXPECT_EQ(layer->getPageStep(), 993);
    // Half steps of 496.5 cut to whole numbers, which is why the gaps alternate between 496 and
    // 497.
    const float xs[] = {0, 496, 993, 1489, 1986};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(buttons[i]->getPositionX(), xs[i]) << "button " << i + 1;
    EXPECT_LT(layer->getMenu()->getPositionX(), -1500);
    EXPECT_EQ(layer->getMenu()->getPositionY(), 512);
    advance(0.75);
    // Half way through, only a wide range is checked, so the test does not depend on the exact
    // curve of the slide.
    EXPECT_GT(layer->getMenu()->getPositionX(), -1600);
    EXPECT_LT(layer->getMenu()->getPositionX(), 384);
    advance(0.8);
    EXPECT_EQ(layer->getMenu()->getPosition(), engine::Vec2(384, 512));
    EXPECT_EQ(countLogged("Layer S"), 1u);
    EXPECT_FLOAT_EQ(buttons[0]->getScale(), kBig);
    for (int i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(buttons[i]->getScale(), kSmall);
}

// A sixth of 993 is 165.5, so 165 units fall short and 166 turn the page. At pages 1 and 5 a drag
// outwards has nowhere to go, and even 700 units inwards move by one page at most.
TEST_F(LevelStripTest, ReleaseTurnsThePageOnlyAfterMoreThanASixthOfAStep) {
    build();
    struct Case {
        int from;
        float dx;
        int to;
    } cases[] = {
        {1, -165, 1}, {1, -166, 2}, {1, 166, 1}, {1, 700, 1}, {3, 165, 3},
        {3, 166, 2},  {3, -166, 4}, {5, -166, 5}, {5, -600, 5}, {2, 300, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.from << " dragged by " << c.dx);
        goTo(c.from);
        // Keeps the longest drags inside the rectangle, which runs from x 10 to 778: 700 goes down
        // to 100, and 50 goes up to 750.
        float start = c.dx < 0 ? 700 : 50;
        swipe({start, start + c.dx});
        advance(0.4);
        EXPECT_EQ(strip->getCurrentPage(), c.to);
        EXPECT_EQ(strip->getPositionX(), restingX(c.to));
        EXPECT_FLOAT_EQ(button(c.to)->getScale(), kBig);
    }
    EXPECT_TRUE(fired.empty());
}

// The offset is the finger's distance from where it went down, added to the resting place: 450 -
// 500 gives -50, then 620 - 500 gives +120 rather than a sum of both moves. The release at +120 is
// under the 166 needed, so page 2 comes back.
TEST_F(LevelStripTest, TheStripFollowsTheFingerFromItsRestingPlace) {
    build();
    goTo(2);
    touchDown(500, 512);
    touchMove(450, 512);
    EXPECT_EQ(strip->getPositionX(), restingX(2) - 50);
    touchMove(620, 512);
    EXPECT_EQ(strip->getPositionX(), restingX(2) + 120);
    for (int page = 1; page <= 5; ++page) EXPECT_FLOAT_EQ(button(page)->getScale(), kSmall);
    touchUp(620, 512);
    advance(0.4);
    EXPECT_EQ(strip->getCurrentPage(), 2);
    EXPECT_EQ(strip->getPositionX(), restingX(2));
}

TEST_F(LevelStripTest, ADragStartingOutsideTheRectangleLeavesTheStripButReachesTheMenu) {
    build(engine::Rect(10, 600, 758, 424));
    touchDown(600, 700);  // inside: the page turns
    touchMove(300, 700);
    touchUp(300, 700);
    advance(0.4);
    ASSERT_EQ(strip->getCurrentPage(), 2);

    touchDown(384, 512);  // below the rectangle, on the centred button
    EXPECT_TRUE(button(2)->isSelected());
    // 300 units would turn the page if the drag had begun inside the rectangle; where the touch
    // starts decides.
    touchMove(84, 512);
    EXPECT_EQ(strip->getPositionX(), restingX(2));
    touchUp(84, 512);
    advance(0.4);
    EXPECT_EQ(strip->getCurrentPage(), 2);
    EXPECT_TRUE(fired.empty());
    // A clean tap still fires page 2, so the refused drag has not left the menu stuck.
    tap(384, 512);
    EXPECT_EQ(fired, std::vector<int>{2});
}

// What counts is the distance between press and release, not the path: 384 to 484 and back to 390
// is a slip of 6 and fires. Place matters too: 240 to 230 is as short as 250 to 260, yet does not
// fire although it is still on the button. No case moves 166 units, so page 1 stays centred
// throughout.
TEST_F(LevelStripTest, OnlyATapOrAShortSlipNearTheMiddleFiresTheCentredButton) {
    build();
    struct Case {
        std::vector<float> xs;
        bool fires;
    } cases[] = {
        {{384}, true},            // no movement
        {{200}, true},            // no movement fires wherever it lands
        {{384, 370, 384}, true},  // back where it went down
        {{384, 394}, true},       {{384, 399}, false},      {{384, 370}, true},
        {{384, 484, 390}, true},  {{250, 260}, true},       {{240, 230}, false},
        {{384, 484}, false},      {{384, 284}, false},      {{560, 540}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.xs.front() << " to " << c.xs.back());
        fired.clear();
        swipe(c.xs);
        advance(0.4);
        EXPECT_EQ(fired, c.fires ? std::vector<int>{1} : std::vector<int>{});
        // Holds for refused releases as well; a button left selected or a menu still tracking
        // would spoil the next case.
        EXPECT_FALSE(button(1)->isSelected());
        EXPECT_EQ(strip->getMenu()->getState(), engine::Menu::State::Waiting);
    }
}

TEST_F(LevelStripTest, AllButtonsStaySmallUntilAPageMoveEnds) {
    build();
    // Calls moveToPage() directly, since goTo() would run past the frames to be watched.
    strip->moveToPage(2);
    step();  // the move's first tick leaves the strip where it stands
    int frames = 0;
    // The limit of 40 ends the loop if the strip does not arrive. The exact comparison works
    // because the move ends on a whole number, and no step follows it, so the new scales must be
    // there on the frame of arrival.
    for (step(); frames < 40 && strip->getPositionX() != restingX(2); step(), ++frames)
        for (int page = 1; page <= 5; ++page) EXPECT_FLOAT_EQ(button(page)->getScale(), kSmall);
    EXPECT_GE(frames, 16);
    EXPECT_LE(frames, 19);
    EXPECT_FLOAT_EQ(button(2)->getScale(), kBig);
    EXPECT_FLOAT_EQ(button(1)->getScale(), kSmall);
}

TEST_F(LevelStripTest, ACancelledTouchFiresNothingAndSettlesTheStrip) {
    build();
    touchDown(384, 512);
    // 184 units would turn the page on a normal release; after the cancel the strip goes back to
    // page 1 instead.
    touchMove(200, 512);
    EXPECT_EQ(strip->getPositionX(), -184);
    touchCancel(200, 512);
    advance(0.4);
    EXPECT_EQ(strip->getPositionX(), 0);
    EXPECT_FALSE(button(1)->isSelected());
    EXPECT_EQ(strip->getMenu()->getState(), engine::Menu::State::Waiting);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(std::count_if(logLines().begin(), logLines().end(),
                            [](const std::string& l) { return l.find("invalid state") != std::string::npos; }),
              0);
}

TEST_F(LevelStripTest, TheMenuLogsTouchesItIsNotTrackingAndCarriesOn) {
    build();
    VelScrollingMenuNew* menu = strip->getMenu();
    engine::Touch touch(7, engine::Vec2(384, 512));
    // Called directly, with no touch begun first, so the menu is still Waiting when each of the
    // three arrives.
    menu->onTouchMoved(&touch);
    menu->onTouchEnded(&touch);
    menu->onTouchCancelled(&touch);
    EXPECT_EQ(countLogged("[Menu ccTouchMoved] -- invalid state"), 1u);
    EXPECT_EQ(countLogged("[Menu ccTouchEnded] -- invalid state"), 1u);
    EXPECT_EQ(countLogged("[Menu ccTouchCancelled] -- invalid state"), 1u);
    EXPECT_FALSE(button(1)->isSelected());
    EXPECT_EQ(menu->getState(), engine::Menu::State::Waiting);
    fired.clear();
    tap(384, 512);
    EXPECT_EQ(fired, std::vector<int>{1});
}

TEST_F(LevelStripTest, MenusAreBuiltFromTheItemsUpToTheFirstGap) {
    auto item = [] { return engine::makeAutoreleased<engine::MenuItem>(nullptr); };
    // The null ends the list, so the item after it is not counted. The next call shows that a list
    // without a null is taken whole.
    EXPECT_EQ(VelScrollingMenuNew::create(item(), item(), nullptr, item())->getChildrenCount(), 2u);
    EXPECT_EQ(VelScrollingMenuNew::create(item(), item(), item())->getChildrenCount(), 3u);
    EXPECT_EQ(VelScrollingMenuNew::createWithItems(item(), {item(), nullptr})->getChildrenCount(), 2u);
    EXPECT_EQ(VelScrollingMenuNew::createWithArray({item(), item()})->getChildrenCount(), 2u);
}

TEST_F(LevelStripTest, AStripNeedsAButtonOnEveryPage) {
    EXPECT_EQ(LevelStrip::create({}, engine::Rect(0, 0, 768, 1024)), nullptr);
    EXPECT_TRUE(logged("Layer: no buttons to page through"));
    // One null among the buttons is enough to refuse the whole strip.
    EXPECT_EQ(LevelStrip::create({engine::makeAutoreleased<engine::MenuItem>(nullptr), nullptr},
                              engine::Rect(0, 0, 768, 1024)),
              nullptr);
    EXPECT_TRUE(logged("Layer: a page has no button"));
}

}  // namespace
