#include "widgets/GestureRecognizer.h"

using namespace engine;

GestureRecognizer::GestureRecognizer() {
    _touchMode = TouchMode::OneByOne;
    _touchPriority = kPriority;
    _swallowsTouches = false;
}

bool GestureRecognizer::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void GestureRecognizer::onAttached() {
    // Taken once: a tool that moves later keeps the bounds of where it was attached.
    setContentSize(_parent->getContentSize());
    setPosition(_parent->getPosition());
    _bounds = _parent->boundingBox();
}

void GestureRecognizer::gestureRecognized(Ref* event) {
    if (_callback) _callback(event);
}
