/*
 * Keeps an off-screen render target and lets nodes be painted into it. A begin call opens the
 * target, nodes are visited while it is open, and end() closes it. The _drawing flag ties the
 * steps together: a nested begin, a draw outside the pair or a stray end() is ignored. Without a
 * renderer the flag and the draw counter still change, but nothing is painted.
 */
#include "scene/RenderTexture.h"

#include <string>

#include "render/Renderer.h"
#include "runtime/Director.h"
#include "scene/Sprite.h"
#include "services/Texture.h"

namespace engine {
namespace {
unsigned nextId = 0;
}

RenderTexture::RenderTexture(int width, int height) {
    _anchorPoint = Vec2(0.5f, 0.5f);
    if (width > 0 && height > 0) {
        // The counter gives each target its own name, the first being render-target-1. With a
        // width or height of 0 or less no texture is made, and init() then returns false.
        _texture = new Texture(Texture::Source::RenderTarget, "render-target-" + std::to_string(++nextId), width, height);
        setContentSize(_texture->getContentSize());
    }
}

RenderTexture::~RenderTexture() {
    if (_texture) _texture->release();
}

void RenderTexture::begin() {
    if (_drawing || !_texture) return;
    _drawing = true;
    if (Renderer* r = Director::getInstance().getRenderer()) r->beginTarget(_texture, false, {});
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    if (_drawing || !_texture) return;
    _drawing = true;
    ++_drawCount;
    if (Renderer* rr = Director::getInstance().getRenderer()) rr->beginTarget(_texture, true, {r, g, b, a});
}

void RenderTexture::drawNode(Node* node) {
    if (!_drawing || !node) return;
    ++_drawCount;
    // The picture covers the window: the node is placed by its own transform alone, as if it
    // stood directly in the window, whatever its parent.
    if (Renderer* r = Director::getInstance().getRenderer()) node->visit(*r, AffineTransform::identity());
}

void RenderTexture::keepOnlyUnder(Sprite* shape, const AffineTransform& parentToWorld) {
    if (!_drawing || !shape) return;
    Renderer* r = Director::getInstance().getRenderer();
    if (!r) return;
    // The sprite's own blend function is swapped out for this one visit and put back after it. A
    // picture alpha of 0.8 under a shape alpha of 0.5 becomes 0.4.
    BlendFunc own = shape->getBlendFunc();
    shape->setBlendFunc({blend::Zero, blend::SrcAlpha});  // picture = picture x shape's alpha
    shape->visit(*r, parentToWorld);
    shape->setBlendFunc(own);
}

void RenderTexture::end() {
    if (!_drawing) return;
    _drawing = false;
    if (Renderer* r = Director::getInstance().getRenderer()) r->endTarget();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

bool RenderTexture::readPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    Renderer* r = Director::getInstance().getRenderer();
    // Refused while the target is still open; width and height are written only on success.
    if (!_texture || _drawing || !r || !r->readTarget(_texture, rgba)) return false;
    width = _texture->getWidth();
    height = _texture->getHeight();
    return true;
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!_texture || _tint.a == 0) return;
    Quad q;
    makeQuad(q, nodeToWorld, _contentSize.width, _contentSize.height, 0, 0, 1, 1, _tint);
    renderer.drawQuads(_texture, &q, 1, BlendFunc{blend::One, blend::OneMinusSrcAlpha});
}

}  // namespace engine
