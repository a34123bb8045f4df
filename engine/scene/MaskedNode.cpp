#include "scene/MaskedNode.h"

#include "runtime/Director.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

namespace engine {

MaskedNode::MaskedNode(Sprite* shape, const Node* frame) : _shape(shape), _frame(frame) {}

MaskedNode::~MaskedNode() = default;

bool MaskedNode::init() {
    Size window = Director::getInstance().getWinSize();
    // Without a canvas (no window size yet) the children are simply drawn, unmasked.
    _canvas = RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (_canvas) _canvas->setPosition(window.width / 2, window.height / 2);
    return true;
}

Node* MaskedNode::drawnBeside() const { return _shape.get(); }

void MaskedNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    // Nothing to keep in shape (the usual case once a burst is over): no pass off screen.
    if (getChildren().empty() || !_shape || !_canvas) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    _canvas->beginWithClear(0, 0, 0, 0);
    Node::visit(renderer, parentToWorld);
    _canvas->keepOnlyUnder(_shape.get(), _frame ? _frame->nodeToWorldTransform() : AffineTransform::identity());
    _canvas->end();
    _canvas->visit(renderer, AffineTransform::identity());
}

}  // namespace engine
