#pragma once
// Timers and per-frame updates, keyed by (target, name). Targets are not retained: a node
// unschedules itself when it is cleaned up or destroyed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Types.h"

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    // repeat = number of calls after the first (kRepeatForever for endless); delay before the first.
    // An existing (target, key) only gets its interval updated: a pending delay is kept.
    void schedule(Callback fn, const void* target, const std::string& key, float interval, unsigned repeat,
                  float delay, bool paused);
    void unschedule(const void* target, const std::string& key);
    bool isScheduled(const void* target, const std::string& key) const;
    void scheduleUpdate(const void* target, Callback fn, bool paused);
    void unscheduleUpdate(const void* target);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    // The action manager's tick runs first, then per-frame updates, then timers.
    void setSystemUpdate(Callback fn) { _system = std::move(fn); }
    void update(float dt);

private:
    struct Timer {
        const void* target;
        std::string key;
        Callback fn;
        double interval;
        unsigned repeat;
        double delay;
        double elapsed = 0;
        unsigned timesCalled = 0;
        bool useDelay = false;
        bool paused = false;
        bool dead = false;
        bool isUpdate = false;
    };
    Timer* find(const void* target, const std::string& key) const;
    void sweep();
    bool step(Timer& t, float dt);  // false when it is finished

    std::vector<std::shared_ptr<Timer>> _timers;
    Callback _system;
    int _updating = 0;
};

}  // namespace engine
