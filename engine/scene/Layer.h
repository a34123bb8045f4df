#pragma once
#include "base/Types.h"
#include "runtime/Keypad.h"
#include "runtime/TouchDispatcher.h"
#include "scene/Node.h"

namespace engine {

enum class TouchMode { AllAtOnce, OneByOne };

// A window-sized node that can take touches (all at once, or one by one as a targeted receiver)
// and the device back key. It registers while it is on stage.
class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate, public KeypadDelegate {
public:
    static Layer* create() { return makeAutoreleased<Layer>(); }
    Layer();
    bool init() override;

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return _touchMode; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return _touchPriority; }
    void setSwallowsTouches(bool s) { _swallowsTouches = s; }
    void setKeypadEnabled(bool on);
    bool isKeypadEnabled() const { return _keypadEnabled; }

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(Touch*) override { return false; }

protected:
    // Subclasses with their own priority or swallowing override this.
    virtual void registerWithTouchDispatcher();
    void unregisterFromTouchDispatcher();

    bool _touchEnabled = false;
    bool _keypadEnabled = false;
    TouchMode _touchMode = TouchMode::AllAtOnce;
    int _touchPriority = 0;
    bool _swallowsTouches = true;
};

class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    explicit LayerColor(Color4B color) { _color = {color.r, color.g, color.b}; _opacity = color.a; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    BlendFunc blend = BlendFunc::alpha();
};

}  // namespace engine
