// Particles drawn as point sprites: the same pixels as the quads they stand for, on screen, on a
// stretched screen and in a render texture, and no draw call more than quads would take.
#include <cmath>
#include <vector>

#include "GlKit.h"

using namespace engine;
using gltest::near;
using gltest::Rgb;

namespace {

// Draws its points as they are, or as the quads makeQuad gives for them.
class Spots : public Node {
public:
    Spots(Texture* texture, std::vector<PointSprite> points, BlendFunc blend, bool asQuads)
        : _texture(texture), _points(std::move(points)), _blend(blend), _asQuads(asQuads) {}
    void draw(Renderer& renderer, const AffineTransform&) override {
        if (!_asQuads) return renderer.drawPoints(_texture, _points.data(), _points.size(), _blend);
        std::vector<Quad> quads(_points.size());
        for (size_t i = 0; i < quads.size(); ++i) makeQuad(quads[i], _points[i]);
        renderer.drawQuads(_texture, quads.data(), quads.size(), _blend);
    }

private:
    Texture* _texture;
    std::vector<PointSprite> _points;
    BlendFunc _blend;
    bool _asQuads;
};

float radians(float degrees) { return degrees * 3.14159265f / 180.0f; }

class GlPoints : public gltest::GlFixture {
protected:
    // 8 x 8 in four colours, so a turn or a flip shows; a translucent corner for the blending.
    Texture* quarters() {
        picture("quarters.png", 8, 8, [](int x, int y) {
            if (y < 4) return x < 4 ? Color4B{255, 0, 0, 255} : Color4B{0, 255, 0, 255};
            return x < 4 ? Color4B{0, 0, 255, 255} : Color4B{255, 255, 255, 128};
        });
        return TextureCache::instance().addImage("quarters.png");
    }

    // The whole screen after drawing `points`, as points or as quads (optionally through a render
    // texture the size of the design). Nothing else is drawn: a background of the same page and
    // blend would take the particles into its draw, as quads.
    std::vector<Color4B> shot(Texture* texture, const std::vector<PointSprite>& points, BlendFunc blend, bool asQuads,
                              bool throughTarget = false) {
        Scene* scene = Scene::create();
        auto* spots = new Spots(texture, points, blend, asQuads);
        spots->autorelease();
        if (throughTarget) {
            Size design = Director::getInstance().getWinSize();
            RenderTexture* rt =
                RenderTexture::create(static_cast<int>(design.width), static_cast<int>(design.height));
            rt->setPosition(design.width / 2, design.height / 2);
            rt->beginWithClear(0, 0, 0, 0);
            rt->drawNode(spots);
            rt->end();
            scene->addChild(rt);
        } else {
            scene->addChild(spots);
        }
        render(scene);
        std::vector<Color4B> out;
        for (int y = 0; y < gl().viewportHeight(); ++y)
            for (int x = 0; x < gl().viewportWidth(); ++x) out.push_back(at(x, y));
        return out;
    }

    // How many pixels differ by more than a rounding's worth in some channel.
    static size_t differing(const std::vector<Color4B>& a, const std::vector<Color4B>& b) {
        size_t n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            if (!near(a[i], {b[i].r, b[i].g, b[i].b}, 6)) ++n;
        return n;
    }
};

TEST_F(GlPoints, ATurnedColouredParticleAsAPointMatchesItsQuad) {
    struct Case {
        const char* name;
        int screenW, screenH;  // the 128 x 128 design stretched over these pixels
        float turn, size;
        Color4B color;
        BlendFunc blend;
        bool throughTarget;
    };
    const Case cases[] = {
        {"upright, opaque", 128, 128, 0, 24, {255, 255, 255, 255}, BlendFunc::alpha(), false},
        {"turned 30, tinted", 128, 128, 30, 31, {255, 160, 80, 255}, BlendFunc::alpha(), false},
        {"turned 100, half clear, adding", 128, 128, 100, 40, {200, 255, 120, 128}, BlendFunc::additive(), false},
        {"turned 45 on a screen stretched across", 192, 128, 45, 36, {255, 255, 255, 255}, BlendFunc::alpha(), false},
        {"turned 200 on a screen stretched up", 128, 256, 200, 30, {120, 200, 255, 255}, BlendFunc::alpha(), false},
        {"turned 60 in a render texture", 128, 128, 60, 34, {255, 200, 200, 255}, BlendFunc::alpha(), true},
        {"smaller than a pixel", 128, 128, 10, 0.4f, {255, 255, 255, 255}, BlendFunc::additive(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layout(Size(kSize, kSize), c.screenW, c.screenH);
        Texture* texture = quarters();
        // Two of them, apart, and one on the edge of the screen. (An edge right on a pixel's centre
        // is a tie either may round either way: none is.)
        std::vector<PointSprite> points = {{40.3f, 50.2f, c.size, radians(c.turn), c.color},
                                           {90, 80, c.size * 0.75f, radians(c.turn + 17), c.color},
                                           {2, 64, c.size, radians(c.turn), c.color}};
        std::vector<Color4B> quads = shot(texture, points, c.blend, true, c.throughTarget);
        std::vector<Color4B> asPoints = shot(texture, points, c.blend, false, c.throughTarget);
        EXPECT_EQ(gl().lastFrame().points, 3u);
        // Where a pixel's centre falls within a hair of an edge the two may round apart.
        EXPECT_LE(differing(asPoints, quads), 4u);
        TextureCache::instance().removeAll();
    }
}

TEST_F(GlPoints, ParticlesPointsCannotShowWholeAreDrawnAsQuads) {
    struct Case {
        const char* name;
        PointSprite odd;  // drawn after one particle that points show well
    };
    const Case cases[] = {
        {"too big for the GPU's points", {64, 64, 0, 0.17f, {255, 255, 255, 255}}},
        {"centre just off the screen's left edge", {-3, 64, 24, 0.5f, {255, 255, 255, 255}}},
        {"centre just above the screen", {64, 131, 24, 0.2f, {255, 255, 255, 255}}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        Texture* texture = quarters();
        if (c.odd.size == 0) c.odd.size = gl().largestPoint() + 8;  // wider than any point even upright
        std::vector<PointSprite> points = {{64, 64, 20, 0.52f, {255, 255, 255, 255}}, c.odd};
        std::vector<Color4B> quads = shot(texture, points, BlendFunc::alpha(), true);
        std::vector<Color4B> asPoints = shot(texture, points, BlendFunc::alpha(), false);
        EXPECT_EQ(gl().lastFrame().points, 0u);
        EXPECT_EQ(gl().lastFrame().quads, 2u);
        EXPECT_EQ(differing(asPoints, quads), 0u);
        TextureCache::instance().removeAll();
    }
}

TEST_F(GlPoints, ParticlesTakeNoDrawCallMoreThanQuadsWould) {
    // A sprite of the same picture and blend before and after the particles.
    struct Case {
        const char* name;
        BlendFunc blend;
        unsigned drawCalls, points;
    };
    const Case cases[] = {
        {"the sprites' blend: one draw, the particles as quads", BlendFunc::alpha(), 1, 0},
        {"adding: a draw of their own, as points", BlendFunc::additive(), 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture* texture = quarters();
        Scene* scene = Scene::create();
        for (int i = 0; i < 3; ++i) {
            if (i == 1) {
                std::vector<PointSprite> two = {{30, 30, 10, 0.3f, {255, 255, 255, 255}},
                                                {60, 60, 10, 0.5f, {255, 255, 255, 255}}};
                auto* spots = new Spots(texture, two, c.blend, false);
                spots->autorelease();
                scene->addChild(spots);
                continue;
            }
            Sprite* s = Sprite::createWithTexture(texture);
            s->setPosition(20.0f + 40.0f * static_cast<float>(i), 100);
            scene->addChild(s);
        }
        render(scene);
        EXPECT_EQ(gl().lastFrame().drawCalls, c.drawCalls);
        EXPECT_EQ(gl().lastFrame().points, c.points);
        EXPECT_EQ(gl().lastFrame().quads, 4u);
    }
}

}  // namespace
