#pragma once
// A child who only does what the idle hand shows: she waits for the hand, watches it press, carry
// and lift once, then does the same with her own finger, and again, and again. She reads nothing
// but the hand on the screen (where its fingertip is, and whether it is pressing: it is drawn
// smaller then), never the level's state.
#include <functional>
#include <vector>

#include "ChildPlay.h"

class Guidance;

namespace testkit {

class HandFollower : public virtual ChildPlay {
protected:
    // The running screen's guide (nullptr if it has none).
    Guidance* guide() const;
    // Follows the hand until `done` holds or `seconds` of game time have passed; whether `done` held.
    bool followUntil(const std::function<bool()>& done, double seconds);
    // How many gestures of the hand were followed so far.
    int followed() const { return _followed; }
    // Where the hand rested before each gesture it showed (its picture's place in the window).
    const std::vector<engine::AffineTransform>& handRests() const { return _rests; }

private:
    bool handShown() const;
    bool handPressing() const;
    engine::Vec2 fingertip() const;

    int _followed = 0;
    std::vector<engine::AffineTransform> _rests;
};

}  // namespace testkit
