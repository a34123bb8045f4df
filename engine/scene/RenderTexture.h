#pragma once
// A window-sized off-screen picture: begin (optionally clearing), draw sprites into it, end.
// Shown as a node like a sprite of the window's size.
#include <cstdint>
#include <vector>

#include "base/Types.h"
#include "scene/Node.h"

namespace engine {

class Sprite;
class Texture;

class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height) { return makeAutoreleased<RenderTexture>(width, height); }
    RenderTexture(int width, int height);
    ~RenderTexture() override;
    bool init() override { return _texture != nullptr; }

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Draws a node (and its children) into the picture, placed by its own transform only.
    void drawNode(Node* node);
    // Between begin and end: keeps what is in the picture only where `shape` is opaque (scaled by
    // its opacity), placed like drawNode or, given `parentToWorld`, as if its parent had that
    // transform. It adds no paint, so it does not count as a draw.
    void keepOnlyUnder(Sprite* shape, const AffineTransform& parentToWorld = AffineTransform::identity());
    void end();
    // Clears to the colour outside any begin/end.
    void clear(float r, float g, float b, float a);
    // How many times the picture was drawn into or cleared: a cheap "was anything painted" check.
    unsigned getDrawCount() const { return _drawCount; }
    Texture* getTexture() const { return _texture; }
    // The picture's pixels, RGBA, top row first, opaque (`width` x `height`); false where the
    // renderer keeps no pixels (headless).
    bool readPixels(std::vector<uint8_t>& rgba, int& width, int& height);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    Texture* _texture = nullptr;
    bool _drawing = false;
    unsigned _drawCount = 0;
};

}  // namespace engine
