// What the engine hands the renderer: corners that follow every change to a sprite or to what is
// above it, although unchanged sprites reuse the corners they worked out before.
#include <gtest/gtest.h>

#include "GameFixture.h"

using namespace engine;

namespace {

// Keeps the first corner and colour of every quad it was asked to draw.
class CornerRecorder : public NullRenderer {
public:
    void drawQuads(Texture* t, const Quad* q, size_t count, BlendFunc b) override {
        NullRenderer::drawQuads(t, q, count, b);
        for (size_t i = 0; i < count; ++i) seen.push_back(q[i].bl);
    }
    std::vector<Vertex> seen;
};

class DrawingCache : public testkit::GameFixture {
protected:
    Vertex drawn(Node* root, const AffineTransform& where = AffineTransform::identity()) {
        rec.seen.clear();
        root->visit(rec, where);
        EXPECT_EQ(rec.seen.size(), 1u);
        return rec.seen.empty() ? Vertex{} : rec.seen.front();
    }
    // box64x32.png at (100, 100) under `parent` (null if the picture is missing).
    static Sprite* addBox(Node* parent) {
        Sprite* s = Sprite::create("box64x32.png");
        if (s) {
            s->setPosition(100, 100);
            parent->addChild(s);
        }
        return s;
    }
    CornerRecorder rec;
};

TEST_F(DrawingCache, CornersFollowEveryChangeToTheSpriteOrItsParents) {
    useResources(testkit::sourceDir() + "/tests/fixtures");
    struct Case {
        const char* change;
        void (*apply)(Node* parent, Sprite* s);
        float x, y;  // the bottom-left corner afterwards
        uint8_t r, a;
    };
    // box64x32.png at (100, 100) with its centre anchor: bottom-left at (68, 84), under a parent at (0, 0).
    const Case cases[] = {
        {"nothing", [](Node*, Sprite*) {}, 68, 84, 255, 255},
        {"the sprite moves", [](Node*, Sprite* s) { s->setPosition(110, 100); }, 78, 84, 255, 255},
        {"the parent moves", [](Node* p, Sprite*) { p->setPosition(5, 7); }, 73, 91, 255, 255},
        {"the parent scales", [](Node* p, Sprite*) { p->setScale(2); }, 136, 168, 255, 255},
        {"both move, the parent scaled",
         [](Node* p, Sprite* s) {
             p->setScale(2);
             p->setPosition(5, 7);
             s->setPosition(110, 100);
         },
         161, 175, 255, 255},
        {"the sprite turns half round", [](Node*, Sprite* s) { s->setRotation(180); }, 132, 116, 255, 255},
        {"the sprite's size changes", [](Node*, Sprite* s) { s->setContentSize(Size(32, 32)); }, 84, 84, 255, 255},
        {"the tint changes", [](Node*, Sprite* s) { s->setColor(Color3B{10, 20, 30}); }, 68, 84, 10, 255},
        {"the opacity changes", [](Node*, Sprite* s) { s->setOpacity(100); }, 68, 84, 255, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Node* parent = Node::create();
        Sprite* s = addBox(parent);
        ASSERT_NE(s, nullptr);
        drawn(parent);
        drawn(parent);  // a second frame with nothing changed reuses the corners
        c.apply(parent, s);
        Vertex v = drawn(parent);
        EXPECT_NEAR(v.x, c.x, 1e-3);
        EXPECT_NEAR(v.y, c.y, 1e-3);
        EXPECT_EQ(v.color.r, c.r);
        EXPECT_EQ(v.color.a, c.a);
    }
}

TEST_F(DrawingCache, ASpriteThatChangedWhileItWasNotDrawnIsDrawnWhereItIsNow) {
    useResources(testkit::sourceDir() + "/tests/fixtures");
    struct Case {
        const char* how;
        void (*hide)(Node* parent, Sprite* s);
        void (*show)(Node* parent, Sprite* s);
    };
    // Each way a sprite can be left out of a frame; while out it moves (itself and through its
    // parent), then it shows again. box64x32.png, centre anchor: at (150, 120) under a parent at
    // (10, 0) its bottom-left corner is at (128, 104).
    const Case cases[] = {
        {"opacity 0", [](Node*, Sprite* s) { s->setOpacity(0); }, [](Node*, Sprite* s) { s->setOpacity(255); }},
        {"invisible", [](Node*, Sprite* s) { s->setVisible(false); }, [](Node*, Sprite* s) { s->setVisible(true); }},
        {"under an invisible parent", [](Node* p, Sprite*) { p->setVisible(false); },
         [](Node* p, Sprite*) { p->setVisible(true); }},
        {"under a transparent parent", [](Node* p, Sprite*) { p->setOpacity(0); },
         [](Node* p, Sprite*) { p->setOpacity(255); }},
        {"scale 0", [](Node*, Sprite* s) { s->setScale(0); }, [](Node*, Sprite* s) { s->setScale(1); }},
        {"opacity 0, shown again in another colour", [](Node*, Sprite* s) { s->setOpacity(0); },
         [](Node*, Sprite* s) {
             s->setOpacity(255);
             s->setColor(Color3B{1, 2, 3});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Node* root = Node::create();
        Node* parent = Node::create();
        root->addChild(parent);
        Sprite* s = addBox(parent);
        ASSERT_NE(s, nullptr);
        drawn(root);
        c.hide(parent, s);
        rec.seen.clear();
        root->visit(rec, AffineTransform::identity());  // a frame it is left out of (or drawn as nothing)
        s->setPosition(150, 120);
        root->visit(rec, AffineTransform::identity());
        parent->setPosition(10, 0);
        root->visit(rec, AffineTransform::identity());
        c.show(parent, s);
        Vertex v = drawn(root);
        EXPECT_NEAR(v.x, 128, 1e-3);
        EXPECT_NEAR(v.y, 104, 1e-3);
    }
}

// A sprite without children keeps only its corners: one that moved and then gets a child hands
// down where it is now.
TEST_F(DrawingCache, ASpriteThatMovedAndThenGetsAChildHandsDownWhereItIsNow) {
    useResources(testkit::sourceDir() + "/tests/fixtures");
    Node* root = Node::create();
    Sprite* s = addBox(root);
    ASSERT_NE(s, nullptr);
    drawn(root);
    s->setPosition(200, 100);
    EXPECT_NEAR(drawn(root).x, 168, 1e-3);
    Sprite* child = Sprite::create("box64x32.png");
    s->addChild(child);  // at (0, 0) of the sprite, which starts at its bottom-left corner
    rec.seen.clear();
    root->visit(rec, AffineTransform::identity());
    ASSERT_EQ(rec.seen.size(), 2u);
    EXPECT_NEAR(rec.seen[1].x, 136, 1e-3);
    EXPECT_NEAR(rec.seen[1].y, 68, 1e-3);
}

TEST_F(DrawingCache, ASpriteDrawnUnderTwoPlacesInOneFrameIsRightInBoth) {
    useResources(testkit::sourceDir() + "/tests/fixtures");
    Sprite* s = Sprite::create("box64x32.png");
    ASSERT_NE(s, nullptr);
    s->setPosition(100, 100);
    // As a render texture draws a node by its own transform and the scene then shows it in place.
    AffineTransform shifted{1, 0, 0, 1, 50, 0};
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_NEAR(drawn(s).x, 68, 1e-3);
        EXPECT_NEAR(drawn(s, shifted).x, 118, 1e-3);
    }
}

TEST_F(DrawingCache, FlippingOrSwappingThePictureRedoesTheTextureCorners) {
    useResources(testkit::sourceDir() + "/tests/fixtures");
    Sprite* s = Sprite::create("box64x32.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(drawn(s).u, 0);
    s->setFlipX(true);
    EXPECT_EQ(drawn(s).u, 1);
    s->setFlipX(false);
    s->setTexture("bench_sprite.png");
    Vertex v = drawn(s);
    EXPECT_EQ(v.u, 0);
    EXPECT_NEAR(v.x, -s->getContentSize().width / 2, 1e-3);
}

TEST_F(DrawingCache, ALogLineIsMadeOnlyWhenSomethingTakesIt) {
    // The fixture captures the log, so a line is wanted; without a sink or stderr it is not.
    EXPECT_TRUE(logWanted());
    clearCaptured();
    log("kept %d", 1);
    EXPECT_TRUE(logged("kept 1"));
    std::vector<std::string> extra;
    int id = addLogSink([&](const std::string& line) { extra.push_back(line); });
    log("%s", std::string(300, 'x').c_str());  // longer than the formatting buffer on the stack
    removeLogSink(id);
    ASSERT_EQ(extra.size(), 1u);
    EXPECT_EQ(extra[0], std::string(300, 'x'));
}

}  // namespace
