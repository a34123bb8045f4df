/*
 * Forwards start and stop to a retained inner action and computes the easing curves. Between the
 * ends a curve may leave the range 0 to 1, which carries the inner action past its start or end.
 */
#include "actions/Ease.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kOvershoot = 1.70158f;
constexpr float kTwoPi = 6.28318530717958647692f;
// A zero period would divide by zero; fall back to the usual ones.
float safePeriod(float p, float fallback) { return p == 0 ? fallback : p; }
}  // namespace

ActionEase::ActionEase(ActionInterval* inner) : ActionInterval(inner->getDuration()), _inner(inner) {
    _inner->retain();
    _next = _inner;
}
ActionEase::~ActionEase() { _inner->release(); }
void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}
void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

// Pulls back before moving on: t = 0.5 gives about -0.088.
float EaseBackIn::ease(float t) const { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

float EaseBackOut::ease(float t) const {
    // EaseBackIn mirrored: t = 0.5 gives about 1.088.
    t -= 1;
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

float EaseElasticIn::ease(float t) const {
    // The power of two is still about 0.001 at the far end, so both ends are returned exactly.
    if (t == 0 || t == 1) return t;
    float p = safePeriod(_period, 0.3f);
    // A quarter period's shift puts the sine at -1 where t is 1, so the result there is 1.
    float s = p / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p);
}

float EaseElasticOut::ease(float t) const {
    if (t == 0 || t == 1) return t;
    float p = safePeriod(_period, 0.3f);
    float s = p / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float EaseElasticInOut::ease(float t) const {
    if (t == 0 || t == 1) return t;
    float p = safePeriod(_period, 0.3f * 1.5f);
    float s = p / 4;
    // Both halves give 0.5 where they meet.
    t = t * 2 - 1;
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p);
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1;
}

}  // namespace engine
