#include "actions/ActionManager.h"

#include <algorithm>

#include "actions/Action.h"
#include "scene/Node.h"

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) {
    size_t k = target->_actionEntry;
    return k < _entries.size() && _entries[k].target == target ? &_entries[k] : nullptr;
}
const ActionManager::Entry* ActionManager::find(const Node* target) const {
    return const_cast<ActionManager*>(this)->find(target);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* e = find(target);
    if (!e) {
        target->retain();
        target->_actionEntry = _entries.size();
        e = &_entries.emplace_back(Entry{target, {}, paused});
    }
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::drop(Entry& e, size_t i) {
    Action* a = e.actions[i];
    if (!a) return;
    e.actions[i] = nullptr;
    _holes = true;
    a->stop();
    a->release();
}

// By index: a release may destroy an action whose end adds an entry, which moves them all.
void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (size_t k = 0; k < _entries.size(); ++k)
        for (size_t i = 0; i < _entries[k].actions.size(); ++i)
            if (_entries[k].actions[i] == action) drop(_entries[k], i);
    sweep();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (Entry* e = find(target))
        for (size_t i = 0; i < e->actions.size(); ++i)
            if (e->actions[i] && e->actions[i]->getTag() == tag) {
                drop(*e, i);
                break;
            }
    sweep();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    for (size_t i = 0;; ++i) {
        Entry* e = find(target);  // again after each drop, which may move the entries
        if (!e || i >= e->actions.size()) break;
        drop(*e, i);
    }
    sweep();
}

void ActionManager::removeAllActions() {
    for (size_t k = 0; k < _entries.size(); ++k)
        for (size_t i = 0; i < _entries[k].actions.size(); ++i) drop(_entries[k], i);
    sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Entry* e = find(target))
        for (Action* a : e->actions)
            if (a && a->getTag() == tag) return a;
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Entry* e = find(target);
    if (!e) return 0;
    return static_cast<unsigned>(std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a; }));
}

size_t ActionManager::actionCount() const {
    size_t n = 0;
    for (const Entry& e : _entries) n += numberOfRunningActionsInTarget(e.target);
    return n;
}

void ActionManager::pauseTarget(const Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}
void ActionManager::resumeTarget(const Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    auto fetch = [](const Action* a) {
        __builtin_prefetch(a);
        __builtin_prefetch(reinterpret_cast<const char*>(a) + 64);
    };
    _updating = true;
    // Entries added during the tick start stepping on the next one. A step may add entries, which
    // moves them: each is found again by its index after every step.
    size_t count = _entries.size();
    for (size_t k = 0; k < count; ++k) {
        // The actions lie all over the heap: ask for those a few entries on while these step, and
        // then for the ones they go on to (two lines each: an object may start anywhere in its first).
        if (k + 8 < count && !_entries[k + 8].actions.empty()) __builtin_prefetch(_entries[k + 8].actions.data());
        if (k + 4 < count && !_entries[k + 4].actions.empty()) fetch(_entries[k + 4].actions[0]);
        if (k + 2 < count && !_entries[k + 2].actions.empty())
            if (const Action* a = _entries[k + 2].actions[0]; a && a->next()) fetch(a->next());
        if (_entries[k].paused) continue;
        for (size_t i = 0; i < _entries[k].actions.size(); ++i) {
            Action* a = _entries[k].actions[i];
            if (!a) continue;
            a->retain();  // the step may remove it
            bool done = a->stepDone(dt);
            if (Entry& e = _entries[k]; done && e.actions[i] == a) drop(e, i);
            a->release();
            if (_entries[k].paused) break;
        }
    }
    _updating = false;
    sweep();
}

void ActionManager::sweep() {
    // Most frames remove nothing: then there is nothing to walk.
    if (_updating || !_holes) return;
    _holes = false;
    std::vector<Node*> toRelease;
    size_t kept = 0;
    for (size_t k = 0; k < _entries.size(); ++k) {
        Entry& e = _entries[k];
        std::erase(e.actions, nullptr);
        if (e.actions.empty()) {
            toRelease.push_back(e.target);
            continue;
        }
        if (kept != k) {
            _entries[kept] = std::move(e);
            _entries[kept].target->_actionEntry = kept;
        }
        ++kept;
    }
    _entries.resize(kept);
    // Last: a release may destroy a node, which calls back into this manager.
    for (Node* n : toRelease) n->release();
}

}  // namespace engine
