// The spa levels are played with one finger. While one finger holds a tool, a second finger that
// presses another tool (or the same one) picks nothing up, and whatever the first finger held goes
// home when it lifts or is cancelled; the second finger's own drag then moves nothing.
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "GamePlay.h"
#include "SpaPlay.h"
#include "levels/spa/BackSpa.h"
#include "levels/spa/FaceSpa.h"
#include "levels/spa/HairSpa.h"
#include "shared/GameState.h"

using namespace engine;

namespace {

struct Order {
    const char* name;
    bool secondLiftsFirst, cancel;
    friend void PrintTo(const Order& o, std::ostream* os) { *os << o.name; }
};

class Fingers : public testkit::SpaPlay, public testkit::GamePlay, public ::testing::WithParamInterface<Order> {
protected:
    // Everything but the tools: a level of the spa with the panel on `page`.
    template <class L>
    L* openSpa(int level, int page) {
        settings().setIntegerForKey("levelcompleted", 2);
        settings().flush();
        launchToLevelSelection(app);
        L* spa = enterLevel<L>(level);
        if (spa) toPage(page);
        return spa;
    }

    // Finger 0 drags `first` over her; finger 1 presses `second` and drags it too; then one of
    // them lifts (or is cancelled). Every tool must be home, on its shelf, with nothing in hand.
    void twoFingers(SpaLevel* spa, const Node* first, const Node* second, const std::vector<const Node*>& tools) {
        const bool secondLiftsFirst = GetParam().secondLiftsFirst, cancel = GetParam().cancel;
        std::vector<Vec2> homes;
        for (const Node* t : tools) homes.push_back(spa->Rest_Of(t));
        Vec2 a = pressPointOf(first), b = pressPointOf(second);
        touchDown(a.x, a.y, 0);
        advance(0.4);  // the tool's hop
        for (float y = a.y; y < 600; y += 20) touchMove(a.x, y, 0);
        touchDown(b.x, b.y, 1);
        for (float y = b.y; y < 560; y += 20) touchMove(b.x, y, 1);
        for (float x = b.x; x > 300; x -= 20) touchMove(x, 560, 1);
        auto lift = [&](int finger, Vec2 at) {
            if (cancel)
                touchCancel(at.x, at.y, finger);
            else
                touchUp(at.x, at.y, finger);
        };
        if (secondLiftsFirst) {
            lift(1, {300, 560});
            // The first finger still has its tool.
            Vec2 before = first->getPosition();
            touchMove(a.x + 10, 610, 0);
            Vec2 moved = first->getPosition() - before;
            // (The back spa follows the finger in its own space, stretched by 1.1 across.)
            EXPECT_NEAR(moved.x, 10, 1) << "the first finger's tool follows it";
            EXPECT_NEAR(moved.y, 30, 0.5);
            lift(0, {a.x + 10, 610});
        } else {
            lift(0, {a.x, 600});
            // The second finger, still down, drags nothing.
            for (float x = 300; x < 420; x += 20) touchMove(x, 580, 1);
            lift(1, {420, 580});
        }
        step(2);
        for (size_t i = 0; i < tools.size(); ++i) EXPECT_EQ(tools[i]->getPosition(), homes[i]) << "tool " << i;
        EXPECT_FALSE(spa->Tool_Picked);
        EXPECT_TRUE(spa->Setting_Menu->isVisible());
    }

    AppDelegate app;
};


TEST_P(Fingers, HairSpaTheShowerIsNotPickedUpWhileTheApplierIsHeld) {
    HairSpa* h = openSpa<HairSpa>(2, 1);
    ASSERT_NE(h, nullptr);
    twoFingers(h, h->Shampoo_Brush, h->Shower_Icon_1, {h->Shampoo_Brush, h->Shower});
    EXPECT_EQ(h->Shower->getOpacity(), 0) << "the shower stays on its shelf";
    EXPECT_EQ(h->Shower_Icon_1->getOpacity(), 255);
}

TEST_P(Fingers, FaceSpaTheShowerIsNotPickedUpWhileTheApplierIsHeld) {
    FaceSpa* f = openSpa<FaceSpa>(1, 2);
    ASSERT_NE(f, nullptr);
    twoFingers(f, f->Green_Applier, f->Shower_Icon_1, {f->Green_Applier, f->Shower});
    EXPECT_EQ(f->Shower->getOpacity(), 0);
}

TEST_P(Fingers, BackSpaTheShowerIsNotPickedUpWhileTheApplierIsHeld) {
    BackSpa* b = openSpa<BackSpa>(3, 1);
    ASSERT_NE(b, nullptr);
    twoFingers(b, b->GreenCream_Applier, b->Shower_Icon, {b->GreenCream_Applier, b->Shower});
    EXPECT_EQ(b->Shower->getOpacity(), 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, Fingers,
                         ::testing::Values(Order{"FirstLiftsFirst", false, false}, Order{"SecondLiftsFirst", true, false},
                                           Order{"FirstCancelled", false, true}),
                         [](const ::testing::TestParamInfo<Order>& i) { return std::string(i.param.name); });

}  // namespace
