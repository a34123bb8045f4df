#pragma once
// What the node tree asks of a backend. Nodes compute their quads in window coordinates;
// a backend batches and draws them (GL) or ignores them (headless).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Math.h"
#include "base/Types.h"

namespace engine {

class Texture;

struct Vertex {
    float x, y;       // window coordinates
    float u, v;       // texture coordinates, v = 0 at the picture's top row
    Color4B color;    // straight (not premultiplied) colour and opacity
};

// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    Vertex bl, br, tl, tr;
};

// A particle: a square showing its whole picture, turned about its centre. A GPU draws it from
// this one vertex (a point sprite) rather than from a quad's four.
struct PointSprite {
    float x, y;     // the centre, window coordinates
    float size;     // the side, window units
    float turn;     // radians, clockwise
    Color4B color;  // straight colour and opacity
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(Size /*window*/) {}
    virtual void endFrame() {}
    // `texture` may be null for solid colour. Blend factors have their straight-alpha meaning.
    virtual void drawQuads(Texture* texture, const Quad* quads, size_t count, BlendFunc blend) = 0;
    // Drawn as the quads makeQuad gives for them, in this order.
    virtual void drawPoints(Texture* texture, const PointSprite* points, size_t count, BlendFunc blend) = 0;
    // Everything drawn until the matching end goes into the target's picture.
    virtual void beginTarget(Texture* target, bool clear, Color4F clearColor) = 0;
    virtual void endTarget() = 0;
    // Clips to a window rectangle until the matching pop (nested clips intersect).
    virtual void pushClip(const Rect& windowRect) = 0;
    virtual void popClip() = 0;
    // A scene showing `pictures` (Node::collectPictures), and `later` when it first draws them
    // (Node::collectPicturesShownLater), is to start: they may be decoded while the scene before
    // draws its last frames. Only asked where needsPixels().
    virtual void sceneAskedFor(const std::vector<Texture*>& /*pictures*/, const std::vector<Texture*>& /*later*/) {}
    // A new scene takes over from the next frame on: its pictures may be laid out before it draws.
    virtual void sceneStarting() {}
    // Whether this backend draws pixels, so pictures are worth decoding ahead of their first frame.
    virtual bool needsPixels() const { return false; }
    // A render target's pixels, RGBA, top row first (opaque); false when this backend keeps none.
    virtual bool readTarget(Texture* /*target*/, std::vector<uint8_t>& /*rgba*/) { return false; }
};

// Draws nothing; counts what it was asked, which tests and benchmarks read.
class NullRenderer : public Renderer {
public:
    void beginFrame(Size) override { ++frames; }
    void drawQuads(Texture*, const Quad*, size_t count, BlendFunc) override {
        ++drawCalls;
        quads += count;
    }
    void drawPoints(Texture*, const PointSprite*, size_t count, BlendFunc) override {
        ++drawCalls;
        quads += count;
    }
    void beginTarget(Texture*, bool, Color4F) override { ++targets; }
    void endTarget() override {}
    void pushClip(const Rect&) override { ++clips; }
    void popClip() override {}

    size_t frames = 0, drawCalls = 0, quads = 0, targets = 0, clips = 0;
};

// Fills `q` with the rectangle (0, 0, w, h) through `t`, texture rectangle (u0,v0)-(u1,v1).
// Inline: every sprite that moved calls it every frame.
inline void makeQuad(Quad& q, const AffineTransform& t, float w, float h, float u0, float v0, float u1, float v1,
                     Color4B color) {
    auto corner = [&](float x, float y, float u, float v) {
        Vec2 p = t.apply({x, y});
        return Vertex{p.x, p.y, u, v, color};
    };
    q.bl = corner(0, 0, u0, v1);
    q.br = corner(w, 0, u1, v1);
    q.tl = corner(0, h, u0, v0);
    q.tr = corner(w, h, u1, v0);
}

// The quad a point sprite covers, its picture's whole texture rectangle on it.
inline void makeQuad(Quad& q, const PointSprite& p) {
    float half = p.size / 2, cs = std::cos(p.turn), sn = std::sin(p.turn);
    AffineTransform t{cs, -sn, sn, cs, 0, 0};
    t.tx = p.x - (t.a * half + t.c * half);
    t.ty = p.y - (t.b * half + t.d * half);
    makeQuad(q, t, p.size, p.size, 0, 0, 1, 1, p.color);
}

}  // namespace engine
