/*
 * Scrolls a container node by moving its position, which is the content offset. The touch handlers
 * move it with one finger and keep the last step as the velocity; after the release update() goes
 * on by that step, shrinking it on each call, and settle() starts an eased move back if the offset
 * is out of bounds. The handlers for begin and move, and update() too, first check that a drag may
 * still go on.
 */
#include "scene/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "actions/Actions.h"
#include "actions/Ease.h"
#include "render/Renderer.h"
#include "runtime/Director.h"
#include "runtime/Touch.h"

namespace engine {
namespace {
// Marks the animated move, so that a new touch or a new offset can find it and stop it.
constexpr int kSettleTag = 0x5c011;
// Applied per update() call, not per second: the velocity is a step, and the elapsed time is not
// used.
constexpr float kGlideFriction = 0.92f;
constexpr float kGlideStop = 1.0f;
}  // namespace

ScrollView::ScrollView(Size viewSize, Node* container) : _container(container), _viewSize(viewSize) {}

bool ScrollView::init() {
    Layer::init();
    _ignoreAnchor = true;
    _anchorPoint = Vec2(0, 0);
    // Called on Node by name, because this class's own setContentSize() resizes the container
    // instead, which may not exist yet.
    Node::setContentSize(_viewSize);
    if (!_container) _container = Node::create();
    _container->ignoreAnchorPointForPosition(true);
    _container->setAnchorPoint(Vec2(0, 0));
    _container->setPosition(0, 0);
    addChild(_container);
    _touchMode = TouchMode::OneByOne;
    _touchPriority = 0;
    _swallowsTouches = false;
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void ScrollView::registerWithTouchDispatcher() {
    Director::getInstance().getTouchDispatcher().addTargetedDelegate(this, this, _touchPriority, false);
}

void ScrollView::setContentSize(const Size& s) {
    if (_container) _container->setContentSize(s);
}

Size ScrollView::getContentSize() const { return _container ? _container->getContentSize() : Size(); }

Vec2 ScrollView::minContainerOffset() const {
    Size c = getContentSize();
    // A view 400 high over content 1000 high at scale 1 gives -600. Content 300 high would give
    // 100, which is cut to 0: short content stays put, and the lower bound never exceeds the upper
    // one, as std::clamp requires.
    return {std::min(0.f, _viewSize.width - c.width * _container->getScaleX()),
            std::min(0.f, _viewSize.height - c.height * _container->getScaleY())};
}

Vec2 ScrollView::maxContainerOffset() const { return {0, 0}; }

Vec2 ScrollView::clamp(Vec2 o) const {
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    return {std::clamp(o.x, lo.x, hi.x), std::clamp(o.y, lo.y, hi.y)};
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    _container->stopActionByTag(kSettleTag);
    // A glide left on would go on moving the container from update(), against the new offset.
    _gliding = false;
    if (animated) {
        Action* a = EaseBackOut::create(MoveTo::create(0.15f, offset));
        a->setTag(kSettleTag);
        _container->runAction(a);
    } else {
        _container->setPosition(offset);
    }
}

Vec2 ScrollView::getContentOffset() const { return _container->getPosition(); }

Rect ScrollView::viewRectInWorld() const {
    return nodeToWorldTransform().applyToRect(Rect(0, 0, _viewSize.width, _viewSize.height));
}

bool ScrollView::clipsAway(const Node* node, Vec2 world) {
    // Starts at the parent, so a scroll view is not tested against its own rectangle, and goes on
    // to the root because scroll views can be nested.
    for (const Node* p = node->getParent(); p; p = p->getParent())
        if (auto* view = dynamic_cast<const ScrollView*>(p); view && !view->viewRectInWorld().containsPoint(world))
            return true;
    return false;
}

bool ScrollView::mayKeepDragging() const {
    if (!_visible || !_touchEnabled || !_running) return false;
    for (const Node* p = _parent; p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

void ScrollView::dropDrag() {
    _dragging = false;
    _velocity = {};
    settle();
}

bool ScrollView::onTouchBegan(Touch* touch) {
    // A new touch of the dragging finger means its end never reached us.
    if (_dragging && (!mayKeepDragging() || touch->getId() == _dragId)) dropDrag();
    // One finger drags at a time; a second one is refused until the first drag is over.
    if (_dragging || !mayKeepDragging()) return false;
    if (!viewRectInWorld().containsPoint(touch->getLocation())) return false;
    _container->stopActionByTag(kSettleTag);
    _gliding = false;
    _dragging = true;
    _dragId = touch->getId();
    _lastPoint = touch->getLocation();
    _velocity = {};
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (!_dragging) return;
    if (!mayKeepDragging()) {
        dropDrag();
        return;
    }
    Vec2 p = touch->getLocation();
    Vec2 d = p - _lastPoint;
    _lastPoint = p;
    if (_direction == Direction::Vertical) d.x = 0;
    if (_direction == Direction::Horizontal) d.y = 0;
    Vec2 o = _container->getPosition() + d;
    // Within the bounds c equals o and the content keeps up with the finger. With an upper bound
    // of 0 and o.y at 40, the content lands at 20.
    Vec2 c = clamp(o);
    // Past an end the content follows at half the finger's pace, then springs back.
    _container->setPosition(c + (o - c) * 0.5f);
    _velocity = d;
}

void ScrollView::onTouchEnded(Touch*) {
    if (!_dragging) return;
    // No settling here, even when out of bounds: update() does it once the glide has slowed down,
    // which for a finger at rest is its next call.
    _dragging = false;
    _gliding = true;
}

void ScrollView::onTouchCancelled(Touch* t) { onTouchEnded(t); }

void ScrollView::settle() {
    Vec2 o = _container->getPosition();
    Vec2 c = clamp(o);
    // This also clears _gliding, so the eased move alone drives the container from here on.
    if (!(c == o)) setContentOffset(c, true);
}

void ScrollView::onExit() {
    // Otherwise _dragging would still be set when the view comes back on stage.
    if (_dragging) dropDrag();
    Layer::onExit();
}

void ScrollView::update(float) {
    if (_dragging && !mayKeepDragging()) dropDrag();
    if (!_gliding) return;
    Vec2 o = _container->getPosition() + _velocity;
    Vec2 c = clamp(o);
    bool outside = !(c == o);
    // Past an end both the overshoot and the step are halved on each call, so a step of 10 becomes
    // 5; within the bounds it becomes 9.2.
    _container->setPosition(outside ? c + (o - c) * 0.5f : o);
    _velocity = _velocity * (outside ? 0.5f : kGlideFriction);
    if (std::fabs(_velocity.x) < kGlideStop && std::fabs(_velocity.y) < kGlideStop) {
        _gliding = false;
        settle();
    }
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!_visible) return;
    const AffineTransform& world = worldTransform(parentToWorld);
    renderer.pushClip(world.applyToRect(Rect(0, 0, _viewSize.width, _viewSize.height)));
    // The children are visited here and not through Node::visit(), so that they all fall between
    // the push and the pop of the clip.
    for (Node* c : _children) c->visit(renderer, world);
    renderer.popClip();
}

}  // namespace engine
