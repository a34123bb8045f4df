// Drawing through a picture: what a masked node holds shows only where its shape is opaque, the
// shape stays where its frame puts it while the node's parent moves, and a paint layer trimmed by
// a shape keeps its stamps under it only.
#include <gtest/gtest.h>

#include "GlKit.h"

using namespace engine;
using gltest::near;
using gltest::Rgb;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Rgb kGreen{0, 255, 0}, kRedRgb{255, 0, 0};

class GlMasked : public gltest::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // The shape: the left half of the window opaque, the right half clear.
        picture("left.png", kSize, kSize,
                [](int x, int) { return x < kSize / 2 ? Color4B{255, 255, 255, 255} : Color4B{0, 0, 0, 0}; });
        solid("red.png", kSize, kSize, kRed);
    }
    static Sprite* spriteAt(const char* name, float x, float y) {
        Sprite* s = Sprite::create(name);
        s->setPosition(x, y);
        return s;
    }
};

TEST_F(GlMasked, AMaskedNodeShowsItsChildrenOnlyUnderItsShapeWhereverItsParentMoves) {
    Scene* scene = Scene::create();
    scene->addChild(background(kGreen));
    Node* moving = Node::create();
    scene->addChild(moving);
    RefPtr<Sprite> shape = spriteAt("left.png", 64, 64);
    MaskedNode* masked = MaskedNode::create(shape.get(), scene);
    moving->addChild(masked);
    masked->addChild(spriteAt("red.png", 64, 64));
    render(scene);
    EXPECT_TRUE(near(at(20, 64), kRedRgb));
    EXPECT_TRUE(near(at(100, 64), kGreen));

    // The parent slides right by a quarter: the red picture moves with it, the shape does not.
    moving->setPosition(32, 0);
    frame();
    EXPECT_TRUE(near(at(20, 64), kGreen));  // no red there any more
    EXPECT_TRUE(near(at(50, 64), kRedRgb));
    EXPECT_TRUE(near(at(100, 64), kGreen));
}

TEST_F(GlMasked, APaintLayerTrimmedByAShapeKeepsItsStampsUnderItOnly) {
    Scene* scene = Scene::create();
    scene->addChild(background(kGreen));
    RenderTexture* rt = RenderTexture::create(kSize, kSize);
    rt->setPosition(64, 64);
    scene->addChild(rt);
    RefPtr<Sprite> shape = spriteAt("left.png", 64, 64);
    RefPtr<Sprite> paint = spriteAt("red.png", 64, 64);
    rt->beginWithClear(0, 0, 0, 0);
    rt->drawNode(paint.get());
    unsigned draws = rt->getDrawCount();
    rt->keepOnlyUnder(shape.get());
    rt->end();
    EXPECT_EQ(rt->getDrawCount(), draws);  // trimming adds no paint
    render(scene);
    EXPECT_TRUE(near(at(20, 64), kRedRgb));
    EXPECT_TRUE(near(at(100, 64), kGreen));
    // The shape keeps its own blending for other uses.
    EXPECT_EQ(shape->getBlendFunc(), BlendFunc::alpha());
}

}  // namespace
