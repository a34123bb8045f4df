#pragma once
// Base of the tool recognisers: a touch receiver ahead of every menu and layer (priority -256)
// that never swallows, so the scene and the tool pager still get the touch. It is attached as a
// child of the tool and takes the tool's box at that moment as its bounds, in the coordinates of
// the tool's parent; those are compared with window coordinates, so they match the tool on screen
// only while the tool's parent chain adds no offset (a page of the pager that is showing).
#include <functional>

#include "engine.h"

class GestureRecognizer : public engine::Layer {
public:
    static constexpr int kPriority = -256;

    GestureRecognizer();
    bool init() override;
    void onAttached() override;

    // `callback` is a member of `target` taking the event object.
    template <class T, class E>
    void setTarget(T* target, void (T::*callback)(E*)) {
        _callback = [target, callback](engine::Ref* event) { (target->*callback)(static_cast<E*>(event)); };
    }
    bool isPositionBetweenBounds(engine::Vec2 point) const { return _bounds.containsPoint(point); }
    const engine::Rect& getBounds() const { return _bounds; }
    bool isRecognizing() const { return _isRecognizing; }

protected:
    // Calls the target, if one was set, with the event.
    void gestureRecognized(engine::Ref* event);

    engine::Rect _bounds;
    bool _isRecognizing = false;

private:
    std::function<void(engine::Ref*)> _callback;
};
