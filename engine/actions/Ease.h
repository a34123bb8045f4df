/*
 * Each frame passes t through the virtual ease() and hands the result straight to the inner
 * action's update(), so the inner action's own step() is not used. A derived class supplies a
 * curve by overriding ease(); start, stop and ownership stay in ActionEase.
 */
#pragma once
// Eases wrap an interval action and reshape its time.
#include "actions/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    // The inner action must not be null: its duration is read at once and becomes this one's.
    explicit ActionEase(ActionInterval* inner);
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { _inner->update(ease(t)); }
    // The base curve leaves time unchanged.
    virtual float ease(float t) const { return t; }

protected:
    ActionInterval* _inner;
};

// Overshoot 1.70158.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* a) { return makeAutoreleased<EaseBackIn>(a); }
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

// Runs past the end, then settles back on it.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* a) { return makeAutoreleased<EaseBackOut>(a); }
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

// The base elastic ease keeps its inner action's timing as it is.
class EaseElastic : public ActionEase {
public:
    static EaseElastic* create(ActionInterval* a, float period = 0.3f) { return makeAutoreleased<EaseElastic>(a, period); }
    EaseElastic(ActionInterval* a, float period) : ActionEase(a), _period(period) {}
    // Returns the period as given, even a zero that ease() replaces.
    float getPeriod() const { return _period; }

protected:
    float _period;
};

// Swings wider and wider until it reaches the end.
class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* a, float period = 0.3f) { return makeAutoreleased<EaseElasticIn>(a, period); }
    using EaseElastic::EaseElastic;
    float ease(float t) const override;
};

// Swings around the end value, less and less.
class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* a, float period = 0.3f) { return makeAutoreleased<EaseElasticOut>(a, period); }
    using EaseElastic::EaseElastic;
    float ease(float t) const override;
};

// Swings in over the first half and out over the second. A zero period becomes 0.45 here, not 0.3.
class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* a, float period = 0.3f) {
        return makeAutoreleased<EaseElasticInOut>(a, period);
    }
    using EaseElastic::EaseElastic;
    float ease(float t) const override;
};

}  // namespace engine
