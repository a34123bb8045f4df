#pragma once
// Actions change a node over time. An interval action maps elapsed time to t in [0, 1]
// (elapsed / duration, clamped) and calls update(t); instants act once.
#include "base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    virtual bool init() { return true; }
    virtual void startWithTarget(Node* target) { _target = target; }
    virtual void stop() { _target = nullptr; }
    virtual void step(float dt) = 0;
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;
    Node* getTarget() const { return _target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Node* _target = nullptr;
    int _tag = -1;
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
    // Final: a composite steps its inner interval without a virtual call.
    void step(float dt) final;
    bool isDone() const final;
    double getElapsed() const { return _elapsed; }

protected:
    double _elapsed = 0;
    bool _firstTick = true;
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
