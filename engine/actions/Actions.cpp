/*
 * Applies a fraction t of an action's time to a node, and runs actions inside other actions.
 * startWithTarget() records the node's state at that moment, and update(t) works from that record
 * instead of the last frame's result, so rounding does not pile up. Composites retain their inner
 * actions, start them, give each its own share of the time and stop them when they end. A
 * call-back run from an update may stop the composite around it, so their loops look at _target
 * again before going on.
 */
#include "actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "scene/Node.h"
#include "scene/Sprite.h"

namespace engine {

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}
void MoveBy::update(float t) {
    if (_target) _target->setPosition(_start + _delta * t);
}
void MoveTo::startWithTarget(Node* target) {
    // The base call has to come first: it records _start, from which the delta is worked out. From
    // (10, 0) to an end of (50, 0) the delta is (40, 0).
    MoveBy::startWithTarget(target);
    _delta = _end - _start;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}
void JumpBy::update(float t) {
    if (!_target) return;
    // frac runs from 0 to 1 within each jump, and 4 * frac * (1 - frac) peaks at 1 halfway. With 2
    // jumps of height 30, t = 0.25 gives frac 0.5 and the full 30, while t = 0.5 and t = 1 give
    // frac 0, back on the straight line.
    float frac = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    float y = _height * 4 * frac * (1 - frac) + _delta.y * t;
    _target->setPosition(_start.x + _delta.x * t, _start.y + y);
}
void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    _delta = _end - _start;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}
void ScaleTo::update(float t) {
    // lerp lands exactly on the end scale, so code comparing against it sees the value it asked for.
    if (!_target) return;
    float x = std::lerp(_startX, _endX, t);
    // Most scales are even: the same lerp gives the same value.
    _target->setScale(x, _startY == _startX && _endY == _endX ? x : std::lerp(_startY, _endY, t));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}
void RotateBy::update(float t) {
    if (_target) _target->setRotation(_start + _angle * t);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Whole turns are dropped, so a rotation of 730 starts from 10. Going from 350 to 10, the
    // difference of -340 becomes 20: the node turns 20 degrees on and ends at 370, the same
    // heading as 10.
    _start = std::fmod(target->getRotation(), 360.0f);
    _diff = _end - _start;
    if (_diff > 180) _diff -= 360;
    if (_diff < -180) _diff += 360;
}
void RotateTo::update(float t) {
    if (_target) _target->setRotation(_start + _diff * t);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getOpacity();
}
void FadeTo::update(float t) {
    // The subtraction is done in int, so fading down works too: from 255 to 0 at t = 0.5 gives
    // 127.5, rounded to 128.
    if (_target) _target->setOpacity(static_cast<uint8_t>(std::lround(_start + (_end - _start) * t)));
}
void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Replaces the opacity the base call recorded, so the fade runs up from 0 whatever the node
    // showed before.
    _start = 0;
}

// --- composition ---

namespace {
float sumDurations(const std::vector<FiniteTimeAction*>& v) {
    float d = 0;
    for (auto* a : v) d += a->getDuration();
    return d;
}
float maxDuration(const std::vector<FiniteTimeAction*>& v) {
    float d = 0;
    for (auto* a : v) d = std::max(d, a->getDuration());
    return d;
}
void retainAll(std::vector<FiniteTimeAction*>& v) {
    // Nulls go first, so the loops over these lists need no check. This has to run before the
    // durations are read.
    std::erase(v, nullptr);
    for (auto* a : v) a->retain();
}
}  // namespace

Sequence::Sequence(std::vector<FiniteTimeAction*> actions) : ActionInterval(0) {
    retainAll(actions);
    _duration = sumDurations(actions);
    // Start times are a running sum: lengths of 1, 0 and 2 seconds give starts at 0, 1 and 1.
    double at = 0;
    for (auto* a : actions) {
        const double d = a->getDuration();
        _steps.push_back({a, at, d, d > 0 ? 1 / d : 0});
        at += d;
    }
    goTo(0);
}
Sequence::~Sequence() {
    for (const Step& s : _steps) s.action->release();
}
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    goTo(0);
}
// Past the last step _at becomes an empty Step, whose null action ends the loop in runSteps().
// Setting _runningUntil to minus infinity keeps update() off its short path until runSteps() has
// started the new step.
void Sequence::goTo(size_t i) {
    _current = i;
    _at = i < _steps.size() ? _steps[i] : Step{};
    _next = _at.action;
    _currentStarted = false;
    _runningUntil = -std::numeric_limits<double>::infinity();
}
void Sequence::stop() {
    // A step that ended was already stopped by runSteps(), and one not yet started has nothing to
    // stop.
    if (_current < _steps.size() && _currentStarted) _steps[_current].action->stop();
    ActionInterval::stop();
}
// One frame may end several steps. With steps of 0.1 and 0.2 seconds and now at 0.15, the first
// gets update(1) and stop(), then the second starts and gets 0.25.
void Sequence::runSteps(float t, double now) {
    while (_at.action) {
        const Step s = _at;
        if (!_currentStarted) {
            s.action->startWithTarget(_target);
            _currentStarted = true;
            _runningUntil = s.start + s.duration;
        }
        // An instant ends where it starts, so it finishes here as soon as it is reached and does
        // not get to the division below. At t = 1 the remaining steps are run to their ends,
        // whatever rounding did to now.
        if (now + kTimeEpsilon >= s.start + s.duration || t >= 1.0f) {
            s.action->update(1);
            s.action->stop();
            goTo(_current + 1);
            if (!_target) return;  // a call-back stopped the whole sequence
            continue;
        }
        s.action->update(static_cast<float>((now - s.start) / s.duration));
        break;
    }
}

Spawn::Spawn(std::vector<FiniteTimeAction*> actions) : ActionInterval(0), _actions(std::move(actions)) {
    retainAll(_actions);
    _duration = maxDuration(_actions);
}
Spawn::~Spawn() {
    for (auto* a : _actions) a->release();
}
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared on each start, since a spawn inside a repeat runs more than once.
    _finished.assign(_actions.size(), false);
    for (auto* a : _actions) a->startWithTarget(target);
}
void Spawn::stop() {
    // The finished ones were already stopped by update().
    for (size_t i = 0; i < _actions.size(); ++i)
        if (!_finished[i]) _actions[i]->stop();
    ActionInterval::stop();
}
void Spawn::update(float t) {
    double now = t * static_cast<double>(_duration);
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (_finished[i]) continue;
        double d = _actions[i]->getDuration();
        // Each action gets a fraction of its own length: with lengths of 1 and 2 seconds, t = 0.25
        // is now = 0.5, so they get 0.5 and 0.25.
        if (d <= 0 || now + kTimeEpsilon >= d || t >= 1.0f) {
            _actions[i]->update(1);
            _actions[i]->stop();
            _finished[i] = true;
        } else {
            _actions[i]->update(static_cast<float>(now / d));
        }
        if (!_target) return;
    }
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * times), _inner(action), _times(times) {
    _inner->retain();
    _next = _inner;
}
Repeat::~Repeat() { _inner->release(); }
void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _done = 0;
    if (_times > 0) _inner->startWithTarget(target);
}
void Repeat::stop() {
    // _done equals _times once the last round was stopped, or from the start when the count is
    // zero and nothing was started.
    if (_done < _times) _inner->stop();
    ActionInterval::stop();
}
void Repeat::update(float t) {
    if (_times == 0) return;
    double d = _inner->getDuration();
    double now = t * static_cast<double>(_duration);
    // A long frame may cover several rounds: 3 rounds of 0.5 seconds at t = 0.5 give now = 0.75,
    // so round one ends and round two gets 0.5.
    while (_done < _times) {
        double end = (_done + 1) * d;
        if (now + kTimeEpsilon >= end || t >= 1.0f) {
            _inner->update(1);
            _inner->stop();
            // Checked before the next round, which would otherwise start on a null target.
            if (!_target) return;
            if (++_done < _times) _inner->startWithTarget(_target);
            continue;
        }
        _inner->update(static_cast<float>((now - _done * d) / d));
        break;
    }
}

RepeatForever::RepeatForever(ActionInterval* action) : _inner(action), _sequence(dynamic_cast<Sequence*>(action)) {
    _inner->retain();
    _next = _inner;
}
RepeatForever::~RepeatForever() { _inner->release(); }
void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}
void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}
void RepeatForever::step(float dt) {
    stepInner(dt);
    if (_inner->isDone()) nextRound();
}

void RepeatForever::nextRound() {
    if (!_target) return;  // a call-back stopped the repeat
    // Carry the time past the end into the next round, so the rhythm does not drift.
    double over = _inner->getElapsed() - _inner->getDuration();
    _inner->stop();
    _inner->startWithTarget(_target);
    stepInner(0);
    // A round of 1 second that ran for 1.03 puts the next one 0.03 seconds in.
    if (over > kTimeEpsilon) stepInner(static_cast<float>(over));
}

bool RepeatForever::stepDone(float dt) {
    // Naming the class makes this a direct call instead of a virtual one.
    RepeatForever::step(dt);
    return false;
}

void CallFunc::update(float) {
    if (_fn) _fn();
}

Animate::Animate(std::vector<std::string> frames, float delay)
    : ActionInterval(delay * static_cast<float>(frames.size())), _frames(std::move(frames)) {}
void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _shown = -1;  // a repeat shows its first frame again
}
void Animate::update(float t) {
    if (_frames.empty() || !_target) return;
    // At t = 1 the product equals the number of frames, so the index is held at the last one. With
    // 4 frames, t = 0.5 shows index 2.
    int i = std::min(static_cast<int>(t * static_cast<float>(_frames.size())), static_cast<int>(_frames.size()) - 1);
    if (i == _shown) return;
    _shown = i;
    if (auto* s = dynamic_cast<Sprite*>(_target)) s->setTexture(_frames[i]);
}

}  // namespace engine
