// Every tool leaves a mark: drawn by the real renderer with the real pictures, her face after the
// orange rub, the brow gel, the glow cream or the sponge, and her back and face after the whole
// back spa, differ from what they were before, where the level's own pictures change nothing.
// With her reactions switched off they look as before, as the game did before her marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "BackSpaPlay.h"
#include "GlKit.h"
#include "levels/Reactions.h"
#include "levels/spa/FaceSpa.h"

using namespace engine;

namespace {

constexpr int kScreenW = 192, kScreenH = 256;  // a quarter of the design's size, as the hidden window holds
constexpr float kPixel = 4;                    // design units a screen pixel
constexpr float kStretch = 1.1f;               // every level is widened by a tenth

class GlMarks : public gltest::GlFixture, public testkit::BackSpaPlay {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        useResources(testkit::sourceDir() + "/Resources");
        layout(Size(768, 1024), kScreenW, kScreenH);
    }
    Reactions* face() const {
        for (Node* n : running()->getChildren().front()->getChildren())
            if (auto* r = dynamic_cast<Reactions*>(n)) return r;
        return nullptr;
    }
    // The area (in the level's own units) as drawn now, after the bursts and her smile and blink are over.
    std::vector<Color4B> look(Rect area) {
        for (int i = 0; i < 600 && face() && (face()->Smiling() || face()->Blinking() || face()->Happy()); ++i) step();
        frame();
        std::vector<Color4B> px;
        float left = (kStretch * (area.minX() - 384) + 384) / kPixel;
        float right = (kStretch * (area.maxX() - 384) + 384) / kPixel;
        for (int y = static_cast<int>(area.minY() / kPixel); y < static_cast<int>(area.maxY() / kPixel); ++y)
            for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) px.push_back(at(x, y));
        return px;
    }
    // How much the area changed: the mean over its pixels of the largest change in a channel. A
    // mark is a soft wash over her skin, so a little everywhere counts, where a few pixels would not.
    static double change(const std::vector<Color4B>& a, const std::vector<Color4B>& b) {
        double sum = 0;
        for (size_t i = 0; i < a.size(); ++i)
            sum += std::max({std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
        return a.empty() ? 0 : sum / static_cast<double>(a.size());
    }
    static void expectMarked(double change, bool reactions) {
        if (reactions)
            EXPECT_GT(change, kMarked);
        else
            EXPECT_LT(change, kUnchanged);
    }
    static constexpr double kMarked = 1.5, kUnchanged = 0.1;  // in levels of 255
};

// A cheek, beside her eyes and mouth and away from the dirt's spots.
constexpr Rect kCheek{430, 540, 60, 50};
// Above her brows' lower edge, below the fringe: her eyes' lids do not reach it.
constexpr Rect kBrows{262, 722, 236, 26};

struct ToolCase {
    const char* name;
    int page;
    Node* (*tool)(FaceSpa*);
    std::vector<Vec2> stroke;
    Rect area;
};

const ToolCase kTools[] = {
    {"orange rub", 1, [](FaceSpa* f) -> Node* { return f->Orange_Bowl; }, {{375, 600}, {390, 640}}, kCheek},
    {"brow gel", 6, [](FaceSpa* f) -> Node* { return f->Gel_Applier; }, {{518, 683}, {428, 680}, {338, 685}}, kBrows},
    {"glow cream", 7, [](FaceSpa* f) -> Node* { return f->Glow_Applier; }, {{375, 600}}, kCheek},
    {"sponge", 7, [](FaceSpa* f) -> Node* { return f->Sponge; }, {{375, 600}}, kCheek},
};

TEST_F(GlMarks, EachFaceSpaToolThatChangedNothingOfHerLeavesItsMarkOnHerFace) {
    for (bool reactions : {true, false}) {
        for (const ToolCase& c : kTools) {
            SCOPED_TRACE(std::string(c.name) + (reactions ? ", her reactions on" : ", her reactions off"));
            settings().setBoolForKey(Reactions::kSettingKey, reactions);
            render(FaceSpa::scene());
            auto* f = screen<FaceSpa>();
            advance(2.1);
            toPage(c.page);
            std::vector<Color4B> before = look(c.area);
            useTool(c.tool(f), c.stroke);
            advance(2.5);  // its bursts gone, the level's own gel hidden again, the mark faded in
            expectMarked(change(before, look(c.area)), reactions);
        }
    }
}

TEST_F(GlMarks, TheFinishedBackSpaLeavesAGlowOnHerBackAndARestingFace) {
    const Rect back{300, 330, 170, 230}, eyes{345, 815, 80, 30};
    for (bool reactions : {true, false}) {
        SCOPED_TRACE(reactions ? "her reactions on" : "her reactions off");
        settings().setBoolForKey(Reactions::kSettingKey, reactions);
        openBackSpa();
        std::vector<Color4B> backBefore = look(back), eyesBefore = look(eyes);
        playWholeBackSpa();
        ASSERT_EQ(spa->Stones_Done, 1);
        advance(3.5);  // her happy moment, then the marks fade in
        expectMarked(change(backBefore, look(back)), reactions);
        expectMarked(change(eyesBefore, look(eyes)), reactions);
    }
}

}  // namespace
