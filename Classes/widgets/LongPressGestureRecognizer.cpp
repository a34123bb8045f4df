/*
 * Reports a press as soon as a touch lands inside the bounds, and holds _isRecognizing from then
 * until the touch moves or ends.
 */
#include "widgets/LongPressGestureRecognizer.h"

using namespace engine;

void LongPressGestureRecognizer::stopGestureRecognition() { _isRecognizing = false; }

bool LongPressGestureRecognizer::onTouchBegan(Touch* touch) {
    if (_isRecognizing) {
        // The last press never ended (it was cancelled): this touch only clears it.
        stopGestureRecognition();
        return false;
    }
    _touchLocation = touch->getLocation();
    log("current--->%3.0f", static_cast<double>(_touchLocation.y));
    // A touch refused here has not set _isRecognizing, so the next one needs no clearing.
    if (!isPositionBetweenBounds(_touchLocation)) return false;
    gestureRecognized(LongPress::create(_touchLocation));
    _isRecognizing = true;
    return true;
}

void LongPressGestureRecognizer::onTouchMoved(Touch*) { stopGestureRecognition(); }
void LongPressGestureRecognizer::onTouchEnded(Touch*) { stopGestureRecognition(); }
