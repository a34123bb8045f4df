#pragma once
// A vertical viewport onto a container node: clipped to its view rectangle, dragged with the finger
// inside it, kept within bounds, gliding on after a flick and settling back at the ends.
#include "scene/Layer.h"

namespace engine {

class ScrollView : public Layer {
public:
    enum class Direction { Vertical, Horizontal };
    static ScrollView* create(Size viewSize, Node* container = nullptr) {
        return makeAutoreleased<ScrollView>(viewSize, container);
    }
    ScrollView(Size viewSize, Node* container);
    bool init() override;

    Node* getContainer() const { return _container; }
    void setDirection(Direction d) { _direction = d; }
    Direction getDirection() const { return _direction; }
    void setViewSize(Size s) { _viewSize = s; }
    Size getViewSize() const { return _viewSize; }
    // The size of what scrolls (the container's content size).
    void setContentSize(const Size& s) override;
    Size getContentSize() const;
    void setContentOffset(Vec2 offset, bool animated = false);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    bool isDragging() const { return _dragging; }
    // The view rectangle as it stands on the screen.
    Rect viewRectInWorld() const;
    // Whether `world` lies outside the view of some scroll view that `node` sits in: what is
    // clipped away there is not on the screen, so it takes no touch.
    static bool clipsAway(const Node* node, Vec2 world);

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void update(float dt) override;
    void onExit() override;

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    void registerWithTouchDispatcher() override;
    Vec2 clamp(Vec2 offset) const;
    void settle();
    // Hidden, untouchable or off stage in the middle of a drag: the touch's end may never come,
    // so the drag is over now (otherwise the view would refuse every later touch).
    bool mayKeepDragging() const;
    void dropDrag();

    Node* _container = nullptr;
    Size _viewSize;
    Direction _direction = Direction::Vertical;
    bool _dragging = false;
    int _dragId = -1;
    bool _gliding = false;
    Vec2 _lastPoint;
    Vec2 _velocity;
};

}  // namespace engine
