// The face spa's masks with the real renderer and pictures: a stroke drawn straight across the
// face leaves paint on the skin only, not on the eyes or the hair beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GlKit.h"
#include "levels/spa/FaceSpa.h"
#include "shared/GameState.h"

using namespace engine;

namespace {

class GlFacePaint : public gltest::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        useResources(testkit::sourceDir() + "/Resources");
        layout(Size(768, 1024), 192, 256);
        render(FaceSpa::scene());
        spa = screen<FaceSpa>();
        advance(2.1);  // the panel has slid in and takes touches
        touchDown(600, 150);
        for (float x = 580; x >= 100; x -= 20) touchMove(x, 150);
        touchUp(100, 150);
        advance(1.0);
        ASSERT_EQ(Which_Page, 2);
    }
    // The green applier picked up and drawn along `points` (window coordinates).
    void paint(const std::vector<Vec2>& points) {
        Rect box = spa->Green_Applier->boundingBox();
        // The level tests 1.1 * (x - 384) + 384 against the tool's box on its page.
        float lo = std::max(box.minX(), (box.minX() - 384) / 1.1f + 384);
        float hi = std::min(box.maxX(), (box.maxX() - 384) / 1.1f + 384);
        touchDown((lo + hi) / 2, box.midY());
        ASSERT_EQ(spa->Tool_Id, 2);
        for (float y = box.midY() + 12; y < points.front().y; y += 12) touchMove((lo + hi) / 2, y);
        for (Vec2 p : points) touchMove(p.x, p.y);
        touchUp(points.back().x, points.back().y);
    }
    // The green layer's pixel at a place of the face (the layer's space is the level's, unstretched).
    Color4B paintAt(Vec2 p) {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(spa->Green_Paint->readPixels(rgba, w, h));
        size_t i = (static_cast<size_t>(h - 1 - static_cast<int>(p.y)) * static_cast<size_t>(w) +
                    static_cast<size_t>(p.x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    FaceSpa* spa = nullptr;
};

TEST_F(GlFacePaint, AStrokeAcrossTheEyesAndHairPaintsTheSkinBetweenAndBelowThemOnly) {
    // The stamp lands 20 left and 25 above the finger: the first line runs at the eyes' height
    // (y 663) from the hair on one side to the hair on the other, the second across the cheeks.
    std::vector<Vec2> line;
    for (float x = 130; x <= 630; x += 10) line.push_back({x, 638});
    for (float x = 630; x >= 130; x -= 10) line.push_back({x, 520});
    paint(line);
    EXPECT_EQ(spa->Green_Painted, 1);
    struct Spot {
        const char* what;
        Vec2 at;
        bool painted;
    };
    const Spot spots[] = {
        {"left eye", {290, 663}, false},   {"right eye", {466, 663}, false}, {"left hair", {140, 643}, false},
        {"right hair", {600, 643}, false}, {"between the eyes", {378, 643}, true},
        {"left cheek", {260, 545}, true},  {"right cheek", {490, 545}, true},
    };
    for (const Spot& s : spots) {
        Color4B c = paintAt(s.at);
        bool green = c.g > 100 && c.g > c.r + 30;
        EXPECT_EQ(green, s.painted) << s.what << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
}

}  // namespace
