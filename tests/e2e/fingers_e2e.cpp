// The levels are played with one finger. In a spa level, while one finger holds a tool, a second
// finger that presses another tool picks nothing up and turns no page of the panel, and whatever
// the first finger held goes home when it lifts or is cancelled; the second finger's own drag
// moves nothing. In the make-over levels, thumbnails, buttons and columns under two and three
// fingers leave her wearing what was chosen, with no thumbnail or column left half-pressed.
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "GamePlay.h"
#include "MakeoverPlay.h"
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

class SpaFingers : public testkit::SpaPlay, public testkit::GamePlay {
protected:
    // A level of the spa, every spa level open, with the panel on `page`.
    template <class L>
    L* openSpa(int level, int page) {
        launchIntoLevel(app, 2, level, 2.1);
        L* spa = screen<L>();
        if (spa) toPage(page);
        return spa;
    }

    AppDelegate app;
};

class Fingers : public SpaFingers, public ::testing::WithParamInterface<Order> {
protected:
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

TEST_F(SpaFingers, ASecondFingerSwipingThePanelTurnsNoPageUnderAHeldTool) {
    HairSpa* h = openSpa<HairSpa>(2, 1);
    ASSERT_NE(h, nullptr);
    Vec2 a = pressPointOf(h->Shampoo_Brush);
    touchDown(a.x, a.y, 0);
    advance(0.4);
    for (float y = a.y; y < 600; y += 20) touchMove(a.x, y, 0);
    touchDown(560, 25, 1);
    for (float x = 560; x > 120; x -= 40) touchMove(x, 25, 1);
    touchUp(120, 25, 1);
    advance(0.5);
    EXPECT_EQ(Which_Page, 1);
    Vec2 before = h->Shampoo_Brush->getPosition();
    touchMove(a.x + 10, 620, 0);
    EXPECT_NEAR(h->Shampoo_Brush->getPositionX() - before.x, 10, 0.5) << "still in hand";
    touchUp(a.x + 10, 620, 0);
    step(2);
    EXPECT_EQ(h->Shampoo_Brush->getPosition(), h->Rest_Of(h->Shampoo_Brush));
}

INSTANTIATE_TEST_SUITE_P(Orders, Fingers,
                         ::testing::Values(Order{"FirstLiftsFirst", false, false}, Order{"SecondLiftsFirst", true, false},
                                           Order{"FirstCancelled", false, true}),
                         [](const ::testing::TestParamInfo<Order>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// The make-over levels with two and three fingers at once: thumbnails of one column pressed together, a
// category button pressed while thumbnails are held, a column scrolled while another finger taps.
// Whatever order they lift in, she wears what the variables say, at most one column is open, no
// thumbnail stays pressed and no column keeps dragging.
class MakeoverFingers : public testkit::GamePlay, public testkit::MakeoverPlay {
protected:
    // The make-up table (4) or the wardrobe (5), its categories in view.
    void open(int level) { launchIntoLevel(app, 3, level, 2.2); }
    void expectSettled(MakeoverLevel* d) {
        int open = 0;
        for (int k = 1; k <= d->Category_Count(); ++k) {
            ItemColumn& c = d->Column(k);
            open += c.Is_Open();
            EXPECT_FALSE(c.Item_View->isDragging()) << "column " << k;
            for (MenuItemImage* t : c.Thumbnail) EXPECT_FALSE(t->isSelected()) << "column " << k;
            const ItemCategory& cat = d->Category(k);
            EXPECT_EQ(preValue[cat.slot], *cat.variable) << "category " << k;
            for (const Sprite* s : d->Wearers(k)) {
                if (*cat.variable == 0) continue;
                char name[128];
                std::snprintf(name, sizeof name, cat.wornPicture, *cat.variable);
                EXPECT_TRUE(shows(s, name)) << "category " << k << " shows " << pictureOf(s) << ", not " << name;
            }
        }
        EXPECT_LE(open, 1);
    }
    AppDelegate app;
};

TEST_F(MakeoverFingers, WardrobeThumbnailsButtonsAndColumnsUnderSeveralFingersLeaveACoherentLook) {
    open(5);
    DressUp* d = wardrobe();
    ASSERT_NE(d, nullptr);
    openCategory(d, 3);  // dresses
    std::vector<MenuItemImage*> dresses = thumbnailsInView(d->Column(3));
    ASSERT_GE(dresses.size(), 2u);
    Vec2 t0 = onScreen(dresses[0]), t1 = onScreen(dresses[1]);
    Vec2 skirts = onScreen(d->Category_Button[5]);

    // Two thumbnails held, the skirts' button pressed and let go, then the thumbnails let go.
    touchDown(t0.x, t0.y, 0);
    touchDown(t1.x, t1.y, 1);
    touchDown(skirts.x, skirts.y, 2);
    touchUp(skirts.x, skirts.y, 2);
    touchUp(t1.x, t1.y, 1);
    touchUp(t0.x, t0.y, 0);
    advance(1.7);
    expectSettled(d);

    // A column scrolled by one finger while two others tap thumbnails in it, lifting in turn.
    ItemColumn& column = d->Column(d->Column(5).Is_Open() ? 5 : 3);
    ASSERT_TRUE(column.Is_Open());
    std::vector<MenuItemImage*> shown = thumbnailsInView(column);
    ASSERT_GE(shown.size(), 3u);
    Vec2 s0 = onScreen(shown[0]), s1 = onScreen(shown[1]), s2 = onScreen(shown[2]);
    touchDown(s0.x, s0.y, 0);
    touchDown(s1.x, s1.y, 1);
    for (float dy = 0; dy < 120; dy += 12) touchMove(s0.x, s0.y + dy, 0);
    touchDown(s2.x, s2.y, 2);
    touchUp(s1.x, s1.y, 1);
    touchCancel(s0.x, s0.y + 120, 0);
    touchUp(s2.x, s2.y, 2);
    advance(1.5);
    expectSettled(d);
}

TEST_F(MakeoverFingers, MakeUpAThumbnailHeldWhileAnotherFingerTurnsTheStripLeavesACoherentLook) {
    open(4);
    MakeUp* m = makeUpTable();
    ASSERT_NE(m, nullptr);
    openCategory(m, 2);  // lenses
    std::vector<MenuItemImage*> lenses = thumbnailsInView(m->Column(2));
    ASSERT_FALSE(lenses.empty());
    Vec2 t = onScreen(lenses.front());
    touchDown(t.x, t.y, 0);
    touchDown(560, 60, 1);
    for (float x = 560; x > 120; x -= 40) touchMove(x, 60, 1);
    touchUp(120, 60, 1);
    advance(0.5);
    Vec2 button = onScreen(m->Category_Button[static_cast<size_t>(Which_Page)]);
    touchDown(button.x, button.y, 2);
    touchUp(t.x, t.y, 0);
    touchUp(button.x, button.y, 2);
    advance(1.7);
    expectSettled(m);
}

}  // namespace
