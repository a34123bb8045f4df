/*
 * Keeps a tree of retained children in drawing order and carries life on stage, transforms and
 * drawing down through it. Adding and removing fire the enter and exit hooks when the stage state
 * calls for it, and the same running flag decides whether new timers and actions start paused in
 * the shared scheduler and action manager. Geometry setters only mark the transform dirty; the
 * next visit works the world transform out again and hands it to the children. Conversions between
 * spaces multiply up the parent chain instead, so they are right between visits too.
 */
#include "scene/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "actions/Action.h"
#include "actions/ActionManager.h"
#include "base/Prefetch.h"
#include "runtime/Director.h"
#include "runtime/Scheduler.h"
#include "runtime/Touch.h"
#include "scene/Sprite.h"

namespace engine {
namespace {
unsigned globalArrival = 0;
constexpr float kFarAway = 1.0e9f;

}  // namespace

// a == 1, b == 0, c == 0, d == 1, tx == 0 and ty == 0 (a zero of either sign), read as three
// words: half the work of six float compares.
bool Node::isStill(const AffineTransform& t) {
    // The copy below needs six packed floats; a change of size stops the build here.
    static_assert(sizeof(AffineTransform) == 3 * sizeof(uint64_t));
    uint64_t w[3];
    std::memcpy(w, &t, sizeof w);
    // The 31-bit masks drop the sign bit: an unrotated node has b = -0 * scaleX, whose bits are
    // 0x80000000, and must still pass. The two ones are compared in full, so a mirrored node (-1)
    // fails.
    constexpr uint64_t one = 0x3f800000, low = 0xffffffff, unsigned31 = 0x7fffffff;
    // Each word holds two floats, the first in its low half.
    return (w[0] & (unsigned31 << 32 | low)) == one && (w[1] & (low << 32 | unsigned31)) == one << 32 &&
           (w[2] & (unsigned31 << 32 | unsigned31)) == 0;
}

Node::~Node() {
    Director& d = Director::getInstance();
    // Both managers know the node by its address, and the update callback captures a raw this, so
    // they must forget it before it goes.
    d.getScheduler().unscheduleAllForTarget(this);
    d.getActionManager().removeAllActionsFromTarget(this);
    for (Node* c : _children) {
        // A child held elsewhere outlives this node and must not keep a pointer to it.
        c->_parent = nullptr;
        c->release();
    }
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // A null child, or one that already has a parent, is silently ignored: to move a node, remove
    // it from its old parent first.
    if (!child || child->_parent) return;
    if (_children.empty()) markTransformDirty();  // a leaf sprite kept no transform to hand down
    child->retain();
    child->_parent = this;
    child->_zOrder = zOrder;
    child->_tag = tag;
    child->_orderOfArrival = ++globalArrival;
    // The newest arrival number puts the child after siblings of equal z: with z orders 0, 0, 1, a
    // new child of z 0 goes in at index 2.
    auto pos = std::upper_bound(_children.begin(), _children.end(), child, [](Node* a, Node* b) {
        return a->_zOrder < b->_zOrder || (a->_zOrder == b->_zOrder && a->_orderOfArrival < b->_orderOfArrival);
    });
    _children.insert(pos, child);
    child->onAttached();
    if (_running) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    // Off the list first, so the hooks no longer find it there, but its parent pointer stays until
    // they have run. The release comes last because it may destroy the child.
    _children.erase(it);
    if (child->_running) child->onExit();
    if (cleanup) child->cleanup();
    child->_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // The list is swapped out so that hooks which add or remove children change the new list, not
    // the one being walked.
    std::vector<Node*> old;
    old.swap(_children);
    for (Node* c : old) {
        if (c->_running) c->onExit();
        if (cleanup) c->cleanup();
        c->_parent = nullptr;
        c->release();
    }
}

void Node::removeFromParent(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    child->_zOrder = zOrder;
    // A fresh arrival number moves the child in front of its equals, even when its z order stays
    // the same.
    child->_orderOfArrival = ++globalArrival;
    sortChildren();
}

// Without a parent the number is just stored, and addChild(child) uses it later.
void Node::setZOrder(int z) {
    if (_parent)
        _parent->reorderChild(this, z);
    else
        _zOrder = z;
}

void Node::sortChildren() {
    // Must order exactly as addChild does, whose binary search relies on a sorted list.
    std::stable_sort(_children.begin(), _children.end(), [](Node* a, Node* b) {
        return a->_zOrder < b->_zOrder || (a->_zOrder == b->_zOrder && a->_orderOfArrival < b->_orderOfArrival);
    });
}

// Looks at direct children only and returns the first in drawing order when tags repeat. Tags
// start at -1, so asking for -1 finds the first untagged child.
Node* Node::getChildByTag(int tag) const {
    for (Node* c : _children)
        if (c->_tag == tag) return c;
    return nullptr;
}

void Node::setAnchorPoint(const Vec2& a) {
    _anchorPoint = a;
    markTransformDirty();
}
void Node::setContentSize(const Size& s) {
    _contentSize = s;
    markTransformDirty();
}
void Node::setRotation(float degrees) {
    _rotation = degrees;
    float r = degreesToRadians(degrees);
    // Kept so that a moved node needs no trigonometry; zero degrees gets an exact 1 and 0, which
    // isStill needs.
    _rotationCos = degrees == 0 ? 1 : std::cos(r);
    _rotationSin = degrees == 0 ? 0 : std::sin(r);
    markTransformDirty();
}
void Node::ignoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchor = ignore;
    markTransformDirty();
}

// With zero anchors and no scale or turn, a child at (10, 0) under a parent at (100, 50) gets the
// translation (110, 50).
AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent) t = t.then(p->nodeToParentTransform());
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, _contentSize.width, _contentSize.height));
}

bool Node::worldToNode(const Vec2& world, Vec2& out) const {
    AffineTransform t = nodeToWorldTransform();
    if (!t.invertible()) {
        // A finite point this far out misses ordinary rectangles, so hit tests that ignore the
        // return value simply fail.
        out = Vec2(kFarAway, kFarAway);
        return false;
    }
    out = t.inverse().apply(world);
    if (!std::isfinite(out.x) || !std::isfinite(out.y)) {
        out = Vec2(kFarAway, kFarAway);
        return false;
    }
    return true;
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    Vec2 out;
    worldToNode(world, out);
    return out;
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const { return nodeToWorldTransform().apply(local); }

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

void Node::onEnter() {
    // Set before the children enter, so that a child added by a sibling's hook is entered by
    // addChild; the copy below would miss it.
    _running = true;
    Director& d = Director::getInstance();
    d.getScheduler().resumeTarget(this);
    d.getActionManager().resumeTarget(this);
    // Copy: a child's onEnter may add or remove siblings.
    std::vector<RefPtr<Node>> kids(_children.begin(), _children.end());
    // The checks skip a child that an earlier hook removed, or that has already entered.
    for (auto& c : kids)
        if (c->_parent == this && !c->_running) c->onEnter();
}

// Children leave before their parent. Timers and actions are only paused here, so a node removed
// without cleanup picks them up when it enters again.
void Node::onExit() {
    std::vector<RefPtr<Node>> kids(_children.begin(), _children.end());
    for (auto& c : kids)
        if (c->_parent == this && c->_running) c->onExit();
    Director& d = Director::getInstance();
    d.getScheduler().pauseTarget(this);
    d.getActionManager().pauseTarget(this);
    _running = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<RefPtr<Node>> kids(_children.begin(), _children.end());
    for (auto& c : kids) c->cleanup();
}

Action* Node::runAction(Action* action) {
    // Off stage the action is added paused, and onEnter resumes it.
    Director::getInstance().getActionManager().addAction(action, this, !_running);
    return action;
}
void Node::stopAllActions() { Director::getInstance().getActionManager().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { Director::getInstance().getActionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { Director::getInstance().getActionManager().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const {
    return Director::getInstance().getActionManager().getActionByTag(tag, this);
}
unsigned Node::numberOfRunningActions() const {
    return Director::getInstance().getActionManager().numberOfRunningActionsInTarget(this);
}

void Node::schedule(std::function<void(float)> fn, const std::string& key, float interval, unsigned repeat,
                    float delay) {
    Director::getInstance().getScheduler().schedule(std::move(fn), this, key, interval, repeat, delay, !_running);
}
void Node::scheduleOnce(std::function<void(float)> fn, const std::string& key, float delay) {
    schedule(std::move(fn), key, 0, 0, delay);
}
void Node::unschedule(const std::string& key) { Director::getInstance().getScheduler().unschedule(this, key); }
bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance().getScheduler().isScheduled(this, key);
}
void Node::unscheduleAllSelectors() { Director::getInstance().getScheduler().unscheduleAllForTarget(this); }
void Node::scheduleUpdate() {
    Director::getInstance().getScheduler().scheduleUpdate(this, [this](float dt) { update(dt); }, !_running);
}
void Node::unscheduleUpdate() { Director::getInstance().getScheduler().unscheduleUpdate(this); }

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // A hidden node hides its whole subtree. Its dirty mark stays, so the transform is brought up
    // to date once it is shown.
    if (!_visible) return;
    const AffineTransform& world = worldTransform(parentToWorld);
    if (_children.empty()) {
        draw(renderer, world);
        return;
    }
    // Drawing changes no tree: the children stay where they are for the whole walk.
    Node* const* kids = _children.data();
    const size_t n = _children.size();
    constexpr size_t kAhead = 8;
    const ParentStill still = isStill(world) ? ParentStill::yes : ParentStill::no;
    // Children lie all over the heap: ask for the next ones while this one is drawn: what a visit
    // reads of a node that did not move (its first line, and the first line after the node: a
    // sprite's picture, blend and the colour of its corners). A node that moved had its other
    // lines brought in by the action that moved it.
    auto visitChild = [&](size_t k) {
        if (k + kAhead < n) {
            const Node* next = kids[k + kAhead];
            prefetchLines(next, 0, kCacheLine);
            prefetchLines(next, sizeof(Node), sizeof(Node) + kCacheLine);
        }
        Node* kid = kids[k];
        // The cast holds only while the flag is set on nothing but Sprites.
        if (kid->_isSprite)
            static_cast<Sprite*>(kid)->visitUnder(renderer, world, still);
        else
            kid->visit(renderer, world);
    };
    // Relies on the sorted list: with children at z -1, 0 and 2, the order drawn is -1, this node,
    // 0, 2.
    size_t i = 0;
    for (; i < n && kids[i]->_zOrder < 0; ++i) visitChild(i);
    draw(renderer, world);
    for (; i < n; ++i) visitChild(i);
}

std::vector<Texture*> Node::collectPictures() const {
    std::vector<Texture*> out;
    // The lambda takes itself as a parameter in order to recurse. Visibility is not checked, so
    // hidden nodes are counted too.
    auto add = [&out](const Node* node, auto& self) -> void {
        if (Texture* t = node->getShownPicture()) out.push_back(t);
        for (const Node* child : node->_children) self(child, self);
    };
    add(this, add);
    return out;
}

std::vector<Texture*> Node::collectPicturesShownLater() const {
    std::vector<Texture*> out;
    auto add = [&out](const Node* node, auto& self) -> void {
        if (const Node* beside = node->drawnBeside()) {
            std::vector<Texture*> its = beside->collectPictures();
            out.insert(out.end(), its.begin(), its.end());
            // The node beside may itself hold nodes that draw something beside them;
            // collectPictures does not follow those.
            self(beside, self);
        }
        for (const Node* child : node->_children) self(child, self);
    };
    add(this, add);
    return out;
}

}  // namespace engine
