#pragma once
// The node tree: position, anchor, scale, rotation, z-order, tag, visibility and children,
// plus the per-node hooks into the scheduler and the action manager.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/BlockPool.h"
#include "base/Math.h"
#include "base/Prefetch.h"
#include "base/Ref.h"
#include "base/Types.h"

namespace engine {

class Action;
class Renderer;
class Texture;
class Touch;

// Each node starts a cache line of its own: what a visit reads of a node that did not move is
// exactly one line, wherever the heap put it.
class alignas(kCacheLine) Node : public Ref {
    friend class ActionManager;

public:
    ENGINE_POOLED_ALLOCATION
    static Node* create() { return makeAutoreleased<Node>(); }
    Node() = default;
    ~Node() override;
    virtual bool init() { return true; }

    // --- tree ---
    virtual void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder) { addChild(child, zOrder, child->_tag); }
    void addChild(Node* child) { addChild(child, child->_zOrder, child->_tag); }
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // Called on a node right after it was added to a parent, before it enters the stage.
    virtual void onAttached() {}

    // --- geometry ---
    // Inline: moving actions call these for thousands of nodes a frame.
    void setPosition(const Vec2& p) {
        _position = p;
        markTransformDirty();
    }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }

    virtual void setAnchorPoint(const Vec2& a);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const {
        return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
    }
    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return _contentSize; }

    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy) {
        _scaleX = sx;
        _scaleY = sy;
        markTransformDirty();
    }
    void setScaleX(float sx) { setScale(sx, _scaleY); }
    void setScaleY(float sy) { setScale(_scaleX, sy); }
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Degrees, clockwise positive.
    void setRotation(float degrees);
    float getRotation() const { return _rotation; }

    // Scene, Layer and Menu place their local origin at their position but still scale and
    // rotate about their anchor.
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchor; }

    void setVisible(bool v) { _visible = v; }
    bool isVisible() const { return _visible; }
    void setZOrder(int z);
    int getZOrder() const { return _zOrder; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

    virtual void setOpacity(uint8_t o) { _tint.a = o; }
    uint8_t getOpacity() const { return _tint.a; }
    virtual void setColor(const Color3B& c) { _tint = {c.r, c.g, c.b, _tint.a}; }
    Color3B getColor() const { return {_tint.r, _tint.g, _tint.b}; }

    // --- transforms ---
    AffineTransform nodeToParentTransform() const { return localTransform(); }
    AffineTransform nodeToWorldTransform() const;
    // The content rectangle through the node-to-parent transform, axis-aligned.
    Rect boundingBox() const;
    // A point converted into a node whose chain has a zero scale lands nowhere: this returns
    // false (and the output is set far away), so nothing becomes NaN.
    bool worldToNode(const Vec2& world, Vec2& out) const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // --- life on stage ---
    virtual void onEnter();
    virtual void onExit();
    // Ends the node's timers and actions (and its children's) for good.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    // --- timers ---
    // `key` names the callback: scheduling an existing key only updates its interval.
    void schedule(std::function<void(float)> fn, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(std::function<void(float)> fn, const std::string& key, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllSelectors();
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // --- drawing ---
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer& /*renderer*/, const AffineTransform& /*nodeToWorld*/) {}
    // The pictures this node and those under it show, in tree order, each as often as it is
    // shown: a drawing backend has a scene's decoded before its first frame.
    std::vector<Texture*> collectPictures() const;
    // The picture this node itself shows, if it shows one.
    virtual Texture* getShownPicture() const { return nullptr; }
    // The pictures of what nodes under this one draw beside their children (a mask's shape): shown
    // later, when such a node first draws, so they may be decoded after the others.
    std::vector<Texture*> collectPicturesShownLater() const;
    // A node this one draws that is not among its children (a mask's shape), or null.
    virtual Node* drawnBeside() const { return nullptr; }

protected:
    void sortChildren();
    void markTransformDirty() { _worldDirty = true; }
    // A parent's node-to-world transform may neither move, turn nor scale (a scene, a full-screen
    // layer): a parent with children finds out once for all of them.
    enum class ParentStill : uint8_t { unknown, yes, no };
    // The node-to-world transform under `parentToWorld`, worked out again only when the node or
    // what is above it moved since the last visit; `_worldChanged` tells draw() which it was.
    // Inline: every node on screen asks it every frame, and most did not move.
    const AffineTransform& worldTransform(const AffineTransform& parentToWorld,
                                          ParentStill still = ParentStill::unknown) {
        _worldChanged = movedUnder(parentToWorld);
        if (_worldChanged) {
            _world = worldUnder(parentToWorld, still);
            placedUnder(parentToWorld);
        }
        return _world;
    }
    // Whether the node or what is above it moved since it was last placed under a parent.
    bool movedUnder(const AffineTransform& parentToWorld) const {
        // Bit for bit: cheaper than comparing floats, and a difference only costs a recomputation.
        return _worldDirty || std::memcmp(&parentToWorld, &_parentToWorld, sizeof(AffineTransform)) != 0;
    }
    void placedUnder(const AffineTransform& parentToWorld) {
        _parentToWorld = parentToWorld;
        _worldDirty = false;
    }
    // Inline, with the local transform: a moved leaf sprite's corners are worked out from it
    // without its passing through memory.
    AffineTransform worldUnder(const AffineTransform& parentToWorld, ParentStill still) const {
        // Under a still parent the product would only give the node's own transform again.
        const bool parentStill = still == ParentStill::unknown ? isStill(parentToWorld) : still == ParentStill::yes;
        AffineTransform local = localTransform();
        if (parentStill) return local;
        return local.then(parentToWorld);
    }
    static bool isStill(const AffineTransform& t);
    // The node-to-parent transform, from the position, anchor, scale and turn. Not kept: a visit
    // works it out only for a node that moved, and keeping it would cost every node the room.
    AffineTransform localTransform() const {
        float c = _rotationCos, s = _rotationSin;
        // Clockwise rotation in a y-up space, applied after the scale.
        AffineTransform t{c * _scaleX, -s * _scaleX, s * _scaleY, c * _scaleY, 0, 0};
        Vec2 ap = getAnchorPointInPoints();
        Vec2 pivot = _ignoreAnchor ? _position + ap : _position;
        t.tx = pivot.x - (t.a * ap.x + t.c * ap.y);
        t.ty = pivot.y - (t.b * ap.x + t.d * ap.y);
        return t;
    }

    // Everything a visit reads of a node that did not move lies in its first cache line; what it
    // works a moved node's transform out from, in the second.
    bool _visible = true;
    bool _worldDirty = true;
    bool _worldChanged = true;
    bool _isSprite = false;  // its visit is Sprite's (final): the walk calls it directly
    int _zOrder = 0;
    Color4B _tint;  // the colour, with the opacity as its alpha: what a quad's corners carry
    AffineTransform _parentToWorld;
    std::vector<Node*> _children;  // retained, sorted by z then arrival
    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1, _scaleY = 1;
    float _rotationCos = 1, _rotationSin = 0;  // worked out when the rotation is set
    float _rotation = 0;
    bool _ignoreAnchor = false;
    Node* _parent = nullptr;
    // Kept by a node with children, which hands it down (from a line of its own: each child reads
    // it): a leaf sprite keeps only its corners, and works its transform out again when they must
    // be made anew.
    AffineTransform _world;
    int _tag = -1;
    unsigned _orderOfArrival = 0;
    size_t _actionEntry = static_cast<size_t>(-1);  // where the action manager keeps this node's actions
    bool _running = false;
};

}  // namespace engine
