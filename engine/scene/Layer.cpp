/*
 * Ties a layer's touch and back-key registration to its time on stage: onEnter registers, onExit
 * unregisters, and the enabling setters act on the dispatchers at once only while the layer is
 * running. In the all-at-once mode the dispatcher gets either the layer itself or its OneFinger
 * filter, which passes a single finger's touches on to the layer's own callbacks. LayerColor adds
 * a tinted rectangle of the content size.
 */
#include "scene/Layer.h"

#include "render/Renderer.h"
#include "runtime/Director.h"
#include "runtime/Touch.h"

namespace engine {

Layer::Layer() {
    _ignoreAnchor = true;
    _anchorPoint = Vec2(0.5f, 0.5f);
}

bool Layer::init() {
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

// Priority and swallowing apply to the targeted registration; the multi-touch one uses a fixed
// priority of 0.
void Layer::registerWithTouchDispatcher() {
    TouchDispatcher& d = Director::getInstance().getTouchDispatcher();
    if (_touchMode == TouchMode::AllAtOnce)
        d.addStandardDelegate(_oneFinger.on ? static_cast<StandardTouchDelegate*>(&_oneFinger) : this, this, 0);
    else
        d.addTargetedDelegate(this, this, _touchPriority, _swallowsTouches);
}

// Tries each pointer the layer could have registered, since the settings may have changed since
// then. The casts matter: the dispatcher compares addresses, and each base has its own. A pointer
// that is not registered is ignored.
void Layer::unregisterFromTouchDispatcher() {
    TouchDispatcher& d = Director::getInstance().getTouchDispatcher();
    d.removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    d.removeDelegate(static_cast<StandardTouchDelegate*>(this));
    d.removeDelegate(static_cast<StandardTouchDelegate*>(&_oneFinger));
    // Forgets a held finger, so the next one to go down can be taken.
    _oneFinger.id = -1;
}

void Layer::setTouchEnabled(bool on) {
    if (_touchEnabled == on) return;
    _touchEnabled = on;
    // Off stage only the flag changes; onEnter acts on it later.
    if (!_running) return;
    if (on)
        registerWithTouchDispatcher();
    else
        unregisterFromTouchDispatcher();
}

void Layer::setTouchMode(TouchMode mode) {
    if (_touchMode == mode) return;
    bool wasOn = _touchEnabled;
    // Switched off under the old mode and on again under the new one, so a running layer is
    // registered afresh.
    setTouchEnabled(false);
    _touchMode = mode;
    setTouchEnabled(wasOn);
}

void Layer::setTouchPriority(int priority) {
    if (_touchPriority == priority) return;
    _touchPriority = priority;
    if (_touchEnabled && _running) {
        // During a dispatch the add cancels the queued removal and claimed touches are kept;
        // outside one, the new handler starts with no claims.
        unregisterFromTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::setKeypadEnabled(bool on) {
    if (_keypadEnabled == on) return;
    _keypadEnabled = on;
    if (!_running) return;
    KeypadDispatcher& k = Director::getInstance().getKeypadDispatcher();
    if (on)
        k.add(this, this);
    else
        k.remove(this);
}

void Layer::onEnter() {
    // Registered before the children, so a child of equal priority runs ahead of its layer.
    if (_touchEnabled) registerWithTouchDispatcher();
    if (_keypadEnabled) Director::getInstance().getKeypadDispatcher().add(this, this);
    Node::onEnter();
}

// The enabled flags stay set, so entering the stage again registers again.
void Layer::onExit() {
    if (_touchEnabled) unregisterFromTouchDispatcher();
    if (_keypadEnabled) Director::getInstance().getKeypadDispatcher().remove(this);
    Node::onExit();
}

// --- one finger ---

// The director hands each finger over on its own, so the set is nearly always that one touch.
template <class Call>
void Layer::OneFinger::forward(const std::vector<Touch*>& touches, bool lifts, Call call) {
    Touch* mine = nullptr;
    for (Touch* t : touches)
        if (t->getId() == id) mine = t;
    if (!mine) return;
    // Cleared before the call, so isFingerDown is already false inside the layer's ended or
    // cancelled callback.
    if (lifts) id = -1;
    if (touches.size() == 1)
        call(touches);
    else
        call(std::vector<Touch*>{mine});
}

void Layer::OneFinger::onTouchesBegan(const std::vector<Touch*>& touches) {
    // With finger 3 held, finger 5 is turned away here and its later touches match no id. After 3
    // lifts, 5 stays unheard until it goes down anew.
    if (id >= 0 || touches.empty()) return;
    id = touches.front()->getId();
    forward(touches, false, [this](const std::vector<Touch*>& t) { layer.onTouchesBegan(t); });
}

void Layer::OneFinger::onTouchesMoved(const std::vector<Touch*>& touches) {
    forward(touches, false, [this](const std::vector<Touch*>& t) { layer.onTouchesMoved(t); });
}

void Layer::OneFinger::onTouchesEnded(const std::vector<Touch*>& touches) {
    forward(touches, true, [this](const std::vector<Touch*>& t) { layer.onTouchesEnded(t); });
}

void Layer::OneFinger::onTouchesCancelled(const std::vector<Touch*>& touches) {
    forward(touches, true, [this](const std::vector<Touch*>& t) { layer.onTouchesCancelled(t); });
}

LayerColor* LayerColor::create(Color4B color) {
    Size win = Director::getInstance().getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    LayerColor* l = makeAutoreleased<LayerColor>(color);
    // Set after creation, to replace the window size that Layer::init gives.
    if (l) l->setContentSize(Size(width, height));
    return l;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (_tint.a == 0) return;
    Quad q;
    makeQuad(q, nodeToWorld, _contentSize.width, _contentSize.height, 0, 0, 1, 1, _tint);
    renderer.drawQuads(nullptr, &q, 1, blend);
}

}  // namespace engine
