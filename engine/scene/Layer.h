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
    // A multi-touch layer that is played with one finger hears only the first finger that goes
    // down while none of its own is held; the other fingers' touches never reach it, and neither
    // do those of a finger that was already down when it came on stage.
    void setOneFinger(bool on) { _oneFinger.on = on; }
    // Whether its one finger is down now.
    bool isFingerDown() const { return _oneFinger.id >= 0; }

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(Touch*) override { return false; }

protected:
    // Subclasses with their own priority or swallowing override this.
    virtual void registerWithTouchDispatcher();
    void unregisterFromTouchDispatcher();

    // Stands between the dispatcher and the layer's own callbacks in the one-finger mode.
    struct OneFinger : StandardTouchDelegate {
        explicit OneFinger(Layer& layer) : layer(layer) {}
        void onTouchesBegan(const std::vector<Touch*>& touches) override;
        void onTouchesMoved(const std::vector<Touch*>& touches) override;
        void onTouchesEnded(const std::vector<Touch*>& touches) override;
        void onTouchesCancelled(const std::vector<Touch*>& touches) override;
        // Calls `call` with the layer's own finger, if it is among `touches`; `lifts`: it is up now.
        template <class Call>
        void forward(const std::vector<Touch*>& touches, bool lifts, Call call);
        Layer& layer;
        bool on = false;
        int id = -1;
    };
    OneFinger _oneFinger{*this};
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
    explicit LayerColor(Color4B color) { _tint = color; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    BlendFunc blend = BlendFunc::alpha();
};

}  // namespace engine
