#include "actions/ActionManager.h"

#include <algorithm>

#include "actions/Action.h"
#include "scene/Node.h"

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}
const ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* e = find(target);
    if (!e) {
        e = new Entry{target, {}, paused};
        target->retain();
        _entries.push_back(e);
        _byTarget[target] = e;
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

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Entry* e : _entries)
        for (size_t i = 0; i < e->actions.size(); ++i)
            if (e->actions[i] == action) drop(*e, i);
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
    if (Entry* e = find(target))
        for (size_t i = 0; i < e->actions.size(); ++i) drop(*e, i);
    sweep();
}

void ActionManager::removeAllActions() {
    for (Entry* e : _entries)
        for (size_t i = 0; i < e->actions.size(); ++i) drop(*e, i);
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
    for (Entry* e : _entries) n += numberOfRunningActionsInTarget(e->target);
    return n;
}

void ActionManager::pauseTarget(const Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}
void ActionManager::resumeTarget(const Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    _updating = true;
    // Entries added during the tick start stepping on the next one.
    size_t count = _entries.size();
    for (size_t k = 0; k < count; ++k) {
        Entry* e = _entries[k];
        // Entries, their lists and their actions lie all over the heap: ask for the next ones early.
        if (k + 4 < count) __builtin_prefetch(_entries[k + 4]);
        if (k + 2 < count && !_entries[k + 2]->actions.empty()) __builtin_prefetch(_entries[k + 2]->actions.data());
        if (k + 1 < count && !_entries[k + 1]->actions.empty()) __builtin_prefetch(_entries[k + 1]->actions[0]);
        if (e->paused) continue;
        for (size_t i = 0; i < e->actions.size(); ++i) {
            Action* a = e->actions[i];
            if (!a) continue;
            a->retain();  // the step may remove it
            a->step(dt);
            if (e->actions[i] == a && a->isDone()) drop(*e, i);
            a->release();
            if (e->paused) break;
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
    for (Entry* e : _entries) {
        std::erase(e->actions, nullptr);
        if (e->actions.empty()) toRelease.push_back(e->target);
    }
    std::erase_if(_entries, [&](Entry* e) {
        if (!e->actions.empty()) return false;
        _byTarget.erase(e->target);
        delete e;
        return true;
    });
    // Last: a release may destroy a node, which calls back into this manager.
    for (Node* n : toRelease) n->release();
}

}  // namespace engine
