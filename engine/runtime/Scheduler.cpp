#include "runtime/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {
constexpr double kEps = 1e-6;
const std::string kUpdateKey = "\x01update";
}  // namespace

Scheduler::Timer* Scheduler::find(const void* target, const std::string& key) const {
    for (auto& t : _timers)
        if (!t->dead && t->target == target && t->key == key) return t.get();
    return nullptr;
}

void Scheduler::schedule(Callback fn, const void* target, const std::string& key, float interval, unsigned repeat,
                         float delay, bool paused) {
    if (Timer* t = find(target, key)) {
        t->interval = interval;
        return;
    }
    auto t = std::make_shared<Timer>(Timer{target, key, std::move(fn), interval, repeat, delay});
    t->useDelay = delay > 0;
    t->paused = paused;
    _timers.push_back(std::move(t));
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    if (Timer* t = find(target, key)) t->dead = true;
    sweep();
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const { return find(target, key) != nullptr; }

void Scheduler::scheduleUpdate(const void* target, Callback fn, bool paused) {
    if (find(target, kUpdateKey)) return;
    schedule(std::move(fn), target, kUpdateKey, 0, kRepeatForever, 0, paused);
    find(target, kUpdateKey)->isUpdate = true;
}

void Scheduler::unscheduleUpdate(const void* target) { unschedule(target, kUpdateKey); }

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& t : _timers)
        if (t->target == target) t->dead = true;
    sweep();
}

void Scheduler::unscheduleAll() {
    for (auto& t : _timers) t->dead = true;
    sweep();
}

void Scheduler::pauseTarget(const void* target) {
    for (auto& t : _timers)
        if (t->target == target) t->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    for (auto& t : _timers)
        if (t->target == target) t->paused = false;
}

void Scheduler::sweep() {
    if (_updating) return;
    std::erase_if(_timers, [](auto& t) { return t->dead; });
}

bool Scheduler::step(Timer& t, float dt) {
    float passed = dt;
    if (t.interval > 0 || t.useDelay) {
        t.elapsed += dt;
        double due = t.useDelay ? t.delay : t.interval;
        if (t.elapsed + kEps < due) return true;
        t.elapsed -= due;
        if (t.elapsed < kEps) t.elapsed = 0;
        t.useDelay = false;
        passed = static_cast<float>(due);
    }
    // A finished timer is gone before its last call, so the call may schedule the key anew.
    bool last = t.repeat != kRepeatForever && ++t.timesCalled > t.repeat;
    if (last) t.dead = true;
    t.fn(passed);  // the timer stays in the list, dead or not, until the tick's sweep
    return !last;
}

void Scheduler::update(float dt) {
    ++_updating;
    if (_system) _system(dt);
    // Only what was there when the tick began runs: what is scheduled during it first runs on the
    // next one. Nothing leaves the list until the sweep, so walking it by index is safe even when
    // a call adds to it.
    size_t count = _timers.size();
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < count; ++i) {
            Timer& t = *_timers[i];
            if (t.isUpdate != (pass == 0) || t.dead || t.paused) continue;
            if (!step(t, dt)) t.dead = true;
        }
    }
    --_updating;
    sweep();
}

}  // namespace engine
