#pragma once
#include <cstring>
#include <string>

#include "base/Types.h"
#include "render/Renderer.h"
#include "scene/Node.h"

namespace engine {

class Texture;

// A picture by name; its content size is the picture's size in pixels. A missing picture gives
// an empty sprite of size 0 (the texture cache logs the name once).
class Sprite : public Node {
public:
    static Sprite* create() { return makeAutoreleased<Sprite>(nullptr); }
    static Sprite* create(const std::string& picture);
    static Sprite* createWithTexture(Texture* texture) { return makeAutoreleased<Sprite>(texture); }
    explicit Sprite(Texture* texture);
    ~Sprite() override;
    bool init() override;

    // Swaps the picture; the content size follows the new one.
    void setTexture(const std::string& picture);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return _texture; }
    Texture* getShownPicture() const override { return _texture; }
    void setBlendFunc(BlendFunc b) { _blend = b; }
    BlendFunc getBlendFunc() const { return _blend; }
    void setFlipX(bool f) {
        _flipX = f;
        _quadDirty = true;
    }
    void setFlipY(bool f) {
        _flipY = f;
        _quadDirty = true;
    }
    bool isFlipX() const { return _flipX; }
    bool isFlipY() const { return _flipY; }

    // Inline: a parent's walk draws its leaf sprites without a call of their own.
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) final {
        visitUnder(renderer, parentToWorld, ParentStill::unknown);
    }
    // visit(), by a parent that knows whether it is still.
    void visitUnder(Renderer& renderer, const AffineTransform& parentToWorld, ParentStill still) {
        // Most sprites have no children: they draw straight away, without the tree walk's calls.
        if (!_children.empty()) {
            Node::visit(renderer, parentToWorld);
            return;
        }
        if (!_visible) return;
        const bool moved = movedUnder(parentToWorld);
        if (moved) placedUnder(parentToWorld);
        drawQuad(renderer, moved, [&] { return worldUnder(parentToWorld, still); });
    }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) final;

protected:
    // `nodeToWorld()` gives the transform, asked only when the corners are worked out.
    template <class World>
    void drawQuad(Renderer& renderer, bool moved, const World& nodeToWorld) {
        if (!_texture || _tint.a == 0) {
            // Not drawn, but it may have moved: the corners kept are no longer where it is.
            if (moved) _quadDirty = true;
            return;
        }
        if (_quadDirty || std::memcmp(&_quad.bl.color, &_tint, sizeof _tint) != 0)
            remakeQuad(nodeToWorld());
        else if (moved)
            placeCorners(nodeToWorld());
        renderer.drawQuads(_texture, &_quad, 1, _blend);
    }
    void remakeQuad(const AffineTransform& nodeToWorld);
    // Only the corners move: (0, 0), (w, 0), (0, h) and (w, h) through `t`, leaving out the
    // products with 0, which add nothing to a finite transform.
    void placeCorners(const AffineTransform& t) {
        float aw = t.a * _contentSize.width, bw = t.b * _contentSize.width;
        float ch = t.c * _contentSize.height, dh = t.d * _contentSize.height;
        _quad.bl.x = t.tx;
        _quad.bl.y = t.ty;
        _quad.br.x = aw + t.tx;
        _quad.br.y = bw + t.ty;
        _quad.tl.x = ch + t.tx;
        _quad.tl.y = dh + t.ty;
        _quad.tr.x = aw + ch + t.tx;
        _quad.tr.y = bw + dh + t.ty;
    }

    // What a visit reads of a sprite that did not move (up to its corners' colour) lies in the
    // line after the node's last.
    alignas(kCacheLine) Texture* _texture = nullptr;  // retained
    BlendFunc _blend = BlendFunc::alpha();
    bool _flipX = false, _flipY = false;
    // The corners as last drawn: a sprite that did not move or change colour draws them again.
    bool _quadDirty = true;
    Quad _quad{};
};

}  // namespace engine
