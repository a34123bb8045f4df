#pragma once
// The concrete actions the game uses: moves, jumps, scales, rotations, fades, delays, composition,
// call-backs and frame animation. Each is made by a static create() and autoreleased.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "actions/Action.h"
#include "base/Math.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta) { return makeAutoreleased<MoveBy>(duration, delta); }
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), _delta(delta) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _delta, _start;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 end) { return makeAutoreleased<MoveTo>(duration, end); }
    MoveTo(float duration, Vec2 end) : MoveBy(duration, {}), _end(end) {}
    void startWithTarget(Node* target) override;

private:
    Vec2 _end;
};

// y offset = height * 4 * f * (1 - f), f the fractional part of t * jumps, on top of a straight move.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps) {
        return makeAutoreleased<JumpBy>(duration, delta, height, jumps);
    }
    JumpBy(float duration, Vec2 delta, float height, int jumps)
        : ActionInterval(duration), _delta(delta), _height(height), _jumps(jumps) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _delta, _start;
    float _height;
    int _jumps;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 end, float height, int jumps) {
        return makeAutoreleased<JumpTo>(duration, end, height, jumps);
    }
    JumpTo(float duration, Vec2 end, float height, int jumps) : JumpBy(duration, {}, height, jumps), _end(end) {}
    void startWithTarget(Node* target) override;

private:
    Vec2 _end;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float s) { return makeAutoreleased<ScaleTo>(duration, s, s); }
    static ScaleTo* create(float duration, float sx, float sy) { return makeAutoreleased<ScaleTo>(duration, sx, sy); }
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), _endX(sx), _endY(sy) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _endX, _endY, _startX = 1, _startY = 1;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees) { return makeAutoreleased<RotateBy>(duration, degrees); }
    RotateBy(float duration, float degrees) : ActionInterval(duration), _angle(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _angle, _start = 0;
};

// Turns the short way round to the given angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees) { return makeAutoreleased<RotateTo>(duration, degrees); }
    RotateTo(float duration, float degrees) : ActionInterval(duration), _end(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _end, _start = 0, _diff = 0;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity) { return makeAutoreleased<FadeTo>(duration, opacity); }
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), _end(opacity) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t _end, _start = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration) { return makeAutoreleased<FadeIn>(duration); }
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
    void startWithTarget(Node* target) override;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration) { return makeAutoreleased<DelayTime>(duration); }
    explicit DelayTime(float duration) : ActionInterval(duration) {}
    void update(float) override {}
};

// Runs its actions one after the other.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::vector<FiniteTimeAction*> actions) { return makeAutoreleased<Sequence>(std::move(actions)); }
    template <class... A>
    static Sequence* create(A*... actions) { return create(std::vector<FiniteTimeAction*>{actions...}); }
    explicit Sequence(std::vector<FiniteTimeAction*> actions);
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    // Final and inline: a repeat of a sequence steps it without a call of its own.
    void update(float t) final {
        double now = t * static_cast<double>(_duration);
        // Most frames stay inside the running step: no more than that to work out.
        if (now + kTimeEpsilon < _runningUntil && t < 1.0f) {
            _at.action->update(static_cast<float>((now - _at.start) * _at.perSecond));
            return;
        }
        runSteps(t, now);
    }

private:
    // Each action with its start and length, side by side: a step reads them without touching
    // the actions that are not running.
    struct Step {
        FiniteTimeAction* action;  // retained
        double start, duration;
        double perSecond;  // 1 / duration (0 for an instant): a frame multiplies instead of dividing
    };
    // Makes step i the current one.
    void goTo(size_t i);
    // Starts, ends and moves between steps up to `now`.
    void runSteps(float t, double now);

    // What a frame reads first, next to the interval's own time: the rest only when a step ends.
    Step _at{};  // a copy of the current step (none past the last): a frame reads no other memory
    // Where the current step ends once it started; before that, and past the last, never.
    double _runningUntil = -std::numeric_limits<double>::infinity();
    bool _currentStarted = false;
    size_t _current = 0;
    std::vector<Step> _steps;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::vector<FiniteTimeAction*> actions) { return makeAutoreleased<Spawn>(std::move(actions)); }
    template <class... A>
    static Spawn* create(A*... actions) { return create(std::vector<FiniteTimeAction*>{actions...}); }
    explicit Spawn(std::vector<FiniteTimeAction*> actions);
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeAction*> _actions;
    std::vector<bool> _finished;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times) { return makeAutoreleased<Repeat>(action, times); }
    Repeat(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    FiniteTimeAction* _inner;
    unsigned _times;
    unsigned _done = 0;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action) { return makeAutoreleased<RepeatForever>(action); }
    explicit RepeatForever(ActionInterval* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override { return false; }
    bool stepDone(float dt) final;
    // The sequence it repeats, when it repeats one (the usual case), else null.
    Sequence* round() const { return _sequence; }
    // stepDone() of one that repeats `round` (its round()), given it: this repeat's own memory is
    // read only when a round ends.
    void stepRound(Sequence& round, float dt) {
        step(round, dt);
        if (round.isDone()) nextRound();
    }

private:
    // A sequence's step, its update called directly.
    static void step(Sequence& sequence, float dt) { sequence.Sequence::update(sequence.advance(dt)); }
    // Starts the next round if the last one ended, carrying the time past its end.
    void nextRound();
    void stepInner(float dt) {
        if (_sequence)
            step(*_sequence, dt);
        else
            _inner->step(dt);
    }

    ActionInterval* _inner;
    Sequence* _sequence;  // the inner action when it is a sequence (the usual case), else null
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn) { return makeAutoreleased<CallFunc>(std::move(fn)); }
    explicit CallFunc(std::function<void()> fn) : _fn(std::move(fn)) {}
    void update(float) override;

private:
    std::function<void()> _fn;
};

// Shows pictures one after the other on a sprite, `delay` seconds each.
class Animate : public ActionInterval {
public:
    static Animate* create(std::vector<std::string> frames, float delay) {
        return makeAutoreleased<Animate>(std::move(frames), delay);
    }
    Animate(std::vector<std::string> frames, float delay);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::vector<std::string> _frames;
    int _shown = -1;
};

}  // namespace engine
