#pragma once
// Picks a tool up at touch-down inside the tool's bounds: the press needs no minimum time (the
// minimum duration is kept for the scenes that set it, but recognition does not wait for it).
// A press is recognised once; it ends with the touch's first move or its end. A cancelled touch
// leaves the recogniser set, and the next touch-down only clears it.
#include "widgets/GestureRecognizer.h"

// What the tool handlers receive: where the press happened, in window coordinates.
class LongPress : public engine::Ref {
public:
    static LongPress* create(engine::Vec2 location) { return engine::makeAutoreleased<LongPress>(location); }
    explicit LongPress(engine::Vec2 location) : _location(location) {}
    bool init() { return true; }
    engine::Vec2 getLocation() const { return _location; }

private:
    engine::Vec2 _location;
};

class LongPressGestureRecognizer : public GestureRecognizer {
public:
    static LongPressGestureRecognizer* create() { return engine::makeAutoreleased<LongPressGestureRecognizer>(); }

    void setMinimumPressDuration(float seconds) { _minimumPressDuration = seconds; }
    float getMinimumPressDuration() const { return _minimumPressDuration; }
    engine::Vec2 getTouchLocation() const { return _touchLocation; }
    void stopGestureRecognition();

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    engine::Vec2 _touchLocation;
    float _minimumPressDuration = 0.5f;
};
