#include "actions/Action.h"

#include <algorithm>

namespace engine {
namespace {
constexpr double kEps = 1e-6;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
    _firstTick = true;
}

// The first step happens in the frame the action starts and counts as time 0.
void ActionInterval::step(float dt) {
    if (_firstTick)
        _firstTick = false;
    else
        _elapsed += dt;
    double t = _duration > 0 ? _elapsed / _duration : 1.0;
    if (t > 1.0 - kEps) t = 1.0;
    update(static_cast<float>(std::max(0.0, t)));
}

bool ActionInterval::isDone() const { return !_firstTick && _elapsed + kEps >= _duration; }

}  // namespace engine
