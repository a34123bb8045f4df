#include "scene/Sprite.h"

#include <cstring>

#include "render/Renderer.h"
#include "services/Texture.h"

namespace engine {

Sprite* Sprite::create(const std::string& picture) {
    return makeAutoreleased<Sprite>(TextureCache::instance().addImage(picture));
}

Sprite::Sprite(Texture* texture) {
    _anchorPoint = Vec2(0.5f, 0.5f);
    setTexture(texture);
}

Sprite::~Sprite() {
    if (_texture) _texture->release();
}

bool Sprite::init() { return true; }

void Sprite::setTexture(const std::string& picture) { setTexture(TextureCache::instance().addImage(picture)); }

void Sprite::setTexture(Texture* texture) {
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
    _quadDirty = true;
    setContentSize(texture ? texture->getContentSize() : Size());
}

// Inline into the visit: most sprites are leaves, drawn there without a call of their own.
[[gnu::always_inline]] inline void Sprite::drawQuad(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!_texture || _tint.a == 0) {
        // Not drawn, but it may have moved: the corners kept are no longer where it is.
        if (_worldChanged) _quadDirty = true;
        return;
    }
    if (_quadDirty || std::memcmp(&_quad.bl.color, &_tint, sizeof _tint) != 0)
        remakeQuad(nodeToWorld);
    else if (_worldChanged)
        placeCorners(nodeToWorld);
    renderer.drawQuads(_texture, &_quad, 1, _blend);
}

void Sprite::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Most sprites have no children: they draw straight away, without the tree walk's calls.
    if (!_children.empty()) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    if (_visible) drawQuad(renderer, worldTransform(parentToWorld));
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) { drawQuad(renderer, nodeToWorld); }

void Sprite::remakeQuad(const AffineTransform& nodeToWorld) {
    float u0 = _flipX ? 1.f : 0.f, u1 = _flipX ? 0.f : 1.f;
    float v0 = _flipY ? 1.f : 0.f, v1 = _flipY ? 0.f : 1.f;
    makeQuad(_quad, nodeToWorld, _contentSize.width, _contentSize.height, u0, v0, u1, v1, _tint);
    _quadDirty = false;
}

// Only the corners move: (0, 0), (w, 0), (0, h) and (w, h) through `t`, leaving out the products
// with 0, which add nothing to a finite transform.
void Sprite::placeCorners(const AffineTransform& t) {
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

}  // namespace engine
