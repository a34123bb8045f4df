// Transforms, anchors, bounding boxes and conversions between world and node space.
#include <gtest/gtest.h>

#include <cmath>

#include "GameFixture.h"

using namespace engine;

namespace {

// Each test builds small trees of nodes, sets their transforms and compares the results with
// values worked out by hand, mostly within a small tolerance because the arithmetic is in floats.
// Nodes come from create() without being owned by the test, and the pool that holds them is
// emptied by step(), so a test that steps must retain what it still needs. The later tests cover
// child order, sprite sizes and that pool.
class NodeTest : public testkit::GameFixture {};

void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.origin.x, x, 1e-3);
    EXPECT_NEAR(r.origin.y, y, 1e-3);
    EXPECT_NEAR(r.size.width, w, 1e-3);
    EXPECT_NEAR(r.size.height, h, 1e-3);
}

TEST_F(NodeTest, BoundingBoxesFollowAnchorScaleAndRotation) {
    // The box is 40 x 40 at (100, 200), and its low corner is the position less anchor times
    // scaled size. Anchor (0.5, 0.1) gives 100 - 20 = 80 and 200 - 4 = 196. A quarter turn of the
    // 80 x 40 box gives 40 x 80 from (80, 160). At 45 degrees the half diagonal is 20 * sqrt(2) =
    // 28.2843. A mirrored box must still report a positive width.
    struct Case {
        const char* name;
        Vec2 anchor;
        float sx, sy, rotation;
        Rect expected;
    } cases[] = {
        {"centre anchor", {0.5f, 0.5f}, 1, 1, 0, {80, 180, 40, 40}},
        {"bottom-left anchor", {0, 0}, 1, 1, 0, {100, 200, 40, 40}},
        {"anchor off the box", {0.5f, 0.1f}, 1, 1, 0, {80, 196, 40, 40}},
        {"non-uniform scale", {0.5f, 0.5f}, 2, 0.5f, 0, {60, 190, 80, 20}},
        {"scale 0 is a point at the position", {0.5f, 0.5f}, 0, 0, 0, {100, 200, 0, 0}},
        {"zero height only", {0.5f, 0.1f}, -1, 0, 0, {80, 200, 40, 0}},
        {"negative scale mirrors about the anchor", {0, 0}, -1, 1, 0, {60, 200, 40, 40}},
        {"quarter turn about the centre", {0.5f, 0.5f}, 2, 1, 90, {80, 160, 40, 80}},
        {"45 degrees", {0.5f, 0.5f}, 1, 1, 45, {100 - 28.2843f, 200 - 28.2843f, 56.5685f, 56.5685f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        n->setContentSize(Size(40, 40));
        n->setAnchorPoint(c.anchor);
        n->setPosition(100, 200);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rotation);
        expectRect(n->boundingBox(), c.expected.origin.x, c.expected.origin.y, c.expected.size.width,
                   c.expected.size.height);
    }
}

TEST_F(NodeTest, RotationIsClockwise) {
    Node* n = Node::create();
    n->setRotation(90);
    Vec2 p = n->convertToWorldSpace(Vec2(10, 0));
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -10, 1e-4);  // +x turns to -y when turning clockwise
}

TEST_F(NodeTest, LayersAndScenesPlaceTheirOriginButScaleAboutTheCentre) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(768, 1024));
    layer->setPosition(10, 20);
    // The local origin lands on the position itself: unlike a plain node with a centred anchor, a
    // layer does not subtract half its size.
    EXPECT_EQ(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(10, 20));
    layer->setPosition(0, 0);
    layer->setScale(1.1f, 1.0f);
    Vec2 centre = layer->convertToWorldSpace(Vec2(384, 512));
    EXPECT_NEAR(centre.x, 384, 1e-3);
    Vec2 edge = layer->convertToWorldSpace(Vec2(0, 0));
    // With the centre fixed at 384, the left edge moves out to 384 - 422.4 = -38.4.
    EXPECT_NEAR(edge.x, 384 - 384 * 1.1f, 1e-3);

    Menu* menu = Menu::create();
    EXPECT_EQ(menu->getPosition(), Vec2(384, 512));
    EXPECT_EQ(menu->convertToWorldSpace(Vec2(0, 0)), Vec2(384, 512));
}

TEST_F(NodeTest, WorldAndNodeSpaceRoundTripThroughAChain) {
    Node* root = Node::create();
    root->setPosition(50, 60);
    root->setScale(2, 0.5f);
    Node* child = Node::create();
    child->setContentSize(Size(30, 10));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(20, 40);
    child->setRotation(30);
    root->addChild(child);
    // A corner, the opposite corner and a point outside the box: conversion must not clamp to the
    // content size.
    for (Vec2 local : {Vec2(0, 0), Vec2(30, 10), Vec2(-5, 7)}) {
        Vec2 back = child->convertToNodeSpace(child->convertToWorldSpace(local));
        EXPECT_NEAR(back.x, local.x, 1e-3);
        EXPECT_NEAR(back.y, local.y, 1e-3);
    }
}

TEST_F(NodeTest, AnAxisLeftUnscaledConvertsExactly) {
    Layer* layer = Layer::create();
    layer->setScale(1, 0.85f);
    // Exact equality is intended: the scale on y must not bring even a rounding error into x.
    for (float x : {0.0f, 100.0f, 435.0f, 599.0f, 767.0f}) EXPECT_EQ(layer->convertToNodeSpace(Vec2(x, 300)).x, x);
}

TEST_F(NodeTest, ASingularTransformHitsNothingAndMakesNoNaN) {
    Node* parent = Node::create();
    parent->setScale(0);
    Node* child = Node::create();
    child->setContentSize(Size(10, 10));
    parent->addChild(child);
    Vec2 out;
    // The zero scale sits on the parent, so the child's own transform is fine and only the whole
    // chain has no inverse.
    EXPECT_FALSE(child->worldToNode(Vec2(0, 0), out));
    Vec2 p = child->convertToNodeSpace(Vec2(0, 0));
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    // The rectangle is the child's own box; the fallback point has to fall outside it, or a
    // collapsed node would take touches.
    EXPECT_FALSE(Rect(0, 0, 10, 10).containsPoint(p));
}

TEST_F(NodeTest, ChildrenDrawInZOrderThenArrival) {
    Node* root = Node::create();
    std::vector<Node*> kids;
    for (int z : {3, -1, 3, 0}) {
        Node* n = Node::create();
        root->addChild(n, z);
        kids.push_back(n);
    }
    const auto& c = root->getChildren();
    ASSERT_EQ(c.size(), 4u);
    // The z values 3, -1, 3, 0 sort to -1, 0, 3, 3, and the two equal ones keep the order they
    // were added in: kids 1, 3, 0, 2.
    EXPECT_EQ(c[0], kids[1]);
    EXPECT_EQ(c[1], kids[3]);
    EXPECT_EQ(c[2], kids[0]);
    EXPECT_EQ(c[3], kids[2]);
    kids[1]->setZOrder(10);
    EXPECT_EQ(root->getChildren().back(), kids[1]);
}

TEST_F(NodeTest, SpriteSizeComesFromThePictureHeader) {
    useResources(testkit::sourceDir() + "/tests/fixtures");
    Sprite* s = Sprite::create("box64x32.png");
    EXPECT_EQ(s->getContentSize(), Size(64, 32));
    s->setTexture("bench_sprite.png");
    EXPECT_EQ(s->getContentSize(), Size(20, 10));
}

TEST_F(NodeTest, AMissingPictureGivesAnEmptySpriteAndOneLogLine) {
    useResources(testkit::sourceDir() + "/tests/fixtures");
    Sprite* a = Sprite::create("no-such-picture.png");
    Sprite* b = Sprite::create("no-such-picture.png");
    EXPECT_EQ(a->getContentSize(), Size(0, 0));
    EXPECT_EQ(b->getContentSize(), Size(0, 0));
    EXPECT_EQ(countLogged("engine: cannot load picture \"no-such-picture.png\""), 1u);
}

TEST_F(NodeTest, TheAutoreleasePoolFreesWhatNobodyKept) {
    Node* kept = Node::create();
    kept->retain();
    Node::create();
    // A lower bound, since the fixture may have put objects of its own in the pool.
    EXPECT_GE(AutoreleasePool::instance().size(), 2u);
    step();
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
    // The count was 2 after retain(); emptying the pool took one away and left the test's own.
    EXPECT_EQ(kept->referenceCount(), 1u);
    kept->release();
}

}  // namespace
