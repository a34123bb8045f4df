/*
 * Holds a retained texture and a quad that is kept between draws. Swapping the texture marks the
 * quad dirty, and the next draw that shows something has remakeQuad() build it again.
 */
#include "scene/Sprite.h"

#include "render/Renderer.h"
#include "services/Texture.h"

namespace engine {

Sprite* Sprite::create(const std::string& picture) {
    return makeAutoreleased<Sprite>(TextureCache::instance().addImage(picture));
}

Sprite::Sprite(Texture* texture) {
    _isSprite = true;
    _anchorPoint = Vec2(0.5f, 0.5f);
    setTexture(texture);
}

Sprite::~Sprite() {
    if (_texture) _texture->release();
}

bool Sprite::init() { return true; }

void Sprite::setTexture(const std::string& picture) { setTexture(TextureCache::instance().addImage(picture)); }

void Sprite::setTexture(Texture* texture) {
    // Retained before the old one is released: if both are the same texture, its last reference is
    // not dropped in between.
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
    _quadDirty = true;
    setContentSize(texture ? texture->getContentSize() : Size());
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    drawQuad(renderer, _worldChanged, [&] { return nodeToWorld; });
}

void Sprite::remakeQuad(const AffineTransform& nodeToWorld) {
    // A flip swaps the texture coordinates and leaves the corners alone: with _flipX, u runs from
    // 1 to 0.
    float u0 = _flipX ? 1.f : 0.f, u1 = _flipX ? 0.f : 1.f;
    float v0 = _flipY ? 1.f : 0.f, v1 = _flipY ? 0.f : 1.f;
    makeQuad(_quad, nodeToWorld, _contentSize.width, _contentSize.height, u0, v0, u1, v1, _tint);
    _quadDirty = false;
}

}  // namespace engine
