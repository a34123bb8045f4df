#pragma once
// Actions change a node over time. An interval action maps elapsed time to t in [0, 1]
// (elapsed / duration, clamped) and calls update(t); instants act once.
#include "base/BlockPool.h"
#include "base/Prefetch.h"
#include "base/Ref.h"

namespace engine {

class Node;

// How close to its end an action counts as there (float durations summed in doubles).
constexpr double kTimeEpsilon = 1e-6;

// Each action starts a cache line of its own, and what a frame reads of one (a move, turn, scale
// or fade, and the running part of a composite) lies in its first line or two.
class alignas(kCacheLine) Action : public Ref {
public:
    ENGINE_POOLED_ALLOCATION
    virtual bool init() { return true; }
    virtual void startWithTarget(Node* target) { _target = target; }
    virtual void stop() { _target = nullptr; }
    virtual void step(float dt) = 0;
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;
    // A step, then whether that ended the action: the manager's one call a frame. (isDone() has no
    // side effects, so asking it right away is the same as asking it afterwards.)
    virtual bool stepDone(float dt) {
        step(dt);
        return isDone();
    }
    Node* getTarget() const { return _target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    // The action a step of this one goes on to (a composite's running part), or null: the manager
    // asks for it from memory ahead of the step.
    const Action* next() const { return _next; }

protected:
    int _tag = -1;  // first: it fills the room the count of references leaves
    Node* _target = nullptr;
    const Action* _next = nullptr;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }

protected:
    float _duration = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    explicit ActionInterval(float duration) { _duration = duration; }
    void startWithTarget(Node* target) override;
    // Final and inline: a composite steps its inner interval without a call of its own.
    // The first step happens in the frame the action starts and counts as time 0.
    void step(float dt) final { update(advance(dt)); }
    // The time of a step, without acting on it: a wrapper that knows what it wraps calls that
    // update directly.
    float advance(float dt) {
        if (_firstTick)
            _firstTick = false;
        else
            _elapsed += dt;
        double t = _duration > 0 ? _elapsed / _duration : 1.0;
        if (t > 1.0 - kTimeEpsilon) t = 1.0;
        return static_cast<float>(t > 0.0 ? t : 0.0);
    }
    bool isDone() const final { return !_firstTick && _elapsed + kTimeEpsilon >= _duration; }
    bool stepDone(float dt) final {
        step(dt);
        return isDone();
    }
    double getElapsed() const { return _elapsed; }

protected:
    bool _firstTick = true;  // beside the duration, so a move's own values end the first line
    double _elapsed = 0;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        _done = false;
    }
    void step(float) override {
        update(1);
        _done = true;
    }
    bool isDone() const override { return _done; }

private:
    bool _done = false;
};

}  // namespace engine
