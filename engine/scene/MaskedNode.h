#pragma once
// A node whose children are seen only through a picture: they are drawn off screen into a
// window-sized texture, what lies outside the picture's opaque part is taken away, and the rest is
// shown where it was drawn. Children are placed and drawn exactly as without it (particles too).
#include "base/Ref.h"
#include "scene/Node.h"

namespace engine {

class RenderTexture;
class Sprite;

class MaskedNode : public Node {
public:
    // `shape` is placed by its own position in the space of `frame`, an ancestor of this node
    // (so it stays put while this node's parents move); without a frame, in the window's space.
    static MaskedNode* create(Sprite* shape, const Node* frame) { return makeAutoreleased<MaskedNode>(shape, frame); }
    MaskedNode(Sprite* shape, const Node* frame);
    ~MaskedNode() override;
    bool init() override;

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    Node* drawnBeside() const override;

private:
    RefPtr<Sprite> _shape;
    const Node* _frame;
    RefPtr<RenderTexture> _canvas;
};

}  // namespace engine
