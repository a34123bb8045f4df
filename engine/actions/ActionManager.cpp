#include "actions/ActionManager.h"

#include <algorithm>

#include "base/Prefetch.h"
#include "scene/Node.h"

namespace engine {
namespace {
constexpr size_t kNoEntry = static_cast<size_t>(-1);
}  // namespace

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

// By index: a release may destroy an action whose end adds an entry, which moves them all.
void ActionManager::drop(size_t k, size_t i) {
    Action* a = _entries[k].actions[i];
    if (!a) return;
    _entries[k].actions.set(i, nullptr);
    if (!_entries[k].holed) {
        _entries[k].holed = true;
        _holed.push_back(k);
    }
    a->stop();
    // A step may remove the action that is stepping: it lives on until the tick is over.
    if (_updating)
        _finished.push_back(a);
    else
        a->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (size_t k = 0; k < _entries.size(); ++k)
        for (size_t i = 0; i < _entries[k].actions.size(); ++i)
            if (_entries[k].actions[i] == action) drop(k, i);
    sweep();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (Entry* e = find(target))
        for (size_t i = 0; i < e->actions.size(); ++i)
            if (e->actions[i] && e->actions[i]->getTag() == tag) {
                drop(target->_actionEntry, i);
                break;
            }
    sweep();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    for (size_t i = 0;; ++i) {
        Entry* e = find(target);  // again after each drop, which may move the entries
        if (!e || i >= e->actions.size()) break;
        drop(target->_actionEntry, i);
    }
    sweep();
}

void ActionManager::removeAllActions() {
    for (size_t k = 0; k < _entries.size(); ++k)
        for (size_t i = 0; i < _entries[k].actions.size(); ++i) drop(k, i);
    sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Entry* e = find(target))
        for (size_t i = 0; i < e->actions.size(); ++i)
            if (Action* a = e->actions[i]; a && a->getTag() == tag) return a;
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Entry* e = find(target);
    if (!e) return 0;
    unsigned n = 0;
    for (size_t i = 0; i < e->actions.size(); ++i) n += e->actions[i] != nullptr;
    return n;
}

size_t ActionManager::actionCount() const {
    size_t n = 0;
    for (const Entry& e : _entries)
        if (e.target) n += numberOfRunningActionsInTarget(e.target);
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
    // Entries added during the tick start stepping on the next one. A step may add entries, which
    // moves them: each is found again by its index after every step.
    size_t count = _entries.size();
    for (size_t k = 0; k < count; ++k) {
        // The actions lie all over the heap: ask for what the first actions of entries some way
        // on read first (a repeated sequence, not its repeat), then for the ones those go on to
        // (a composite's running part) and the targets they move (their flags, place, scale and
        // turn: a node's first two lines). Each link is asked for a few entries after the one it
        // is read from, so that one has arrived. An action starts a line; what a frame reads of
        // it lies in its first two. Written out here: a function that only asks memory for
        // something counts as doing nothing, and the compiler leaves its calls out.
        if (k + 9 < count) {
            const Entry* e = &_entries[k];
            if (const Action* a = e[9].actions.firstRead()) prefetchLines(a, 0, 2 * kCacheLine);
            if (const Action* a = e[6].actions.firstRead(); a && a->next()) prefetchLines(a->next(), 0, 2 * kCacheLine);
            if (e[3].target) prefetchLines(e[3].target, 0, 2 * kCacheLine);
        }
        if (_entries[k].paused) continue;
        for (size_t i = 0; i < _entries[k].actions.size(); ++i) {
            Action* a = _entries[k].actions[i];
            if (!a) continue;
            // A repeat never ends by itself.
            if (Sequence* round = i == 0 ? _entries[k].actions.firstRound() : nullptr)
                static_cast<RepeatForever*>(a)->stepRound(*round, dt);
            else if (a->stepDone(dt) && _entries[k].actions[i] == a)
                drop(k, i);
            if (_entries[k].paused) break;
        }
    }
    _updating = false;
    // Released by index: a release may end a node, whose cleanup drops (and releases) more.
    for (size_t i = 0; i < _finished.size(); ++i) _finished[i]->release();
    _finished.clear();
    sweep();
}

// Only the entries that lost an action are looked at, so removing every target's actions one
// target at a time (a scene torn down) takes time in proportion to the entries, not its square.
void ActionManager::sweep() {
    if (_updating || _holed.empty()) return;
    // In the order of the entries, as their targets are released below.
    std::sort(_holed.begin(), _holed.end());
    std::vector<Node*> toRelease;
    for (size_t k : _holed) {
        Entry& e = _entries[k];
        e.holed = false;
        e.actions.eraseRemoved();
        if (!e.actions.empty()) continue;
        toRelease.push_back(e.target);
        e.target->_actionEntry = kNoEntry;
        e.target = nullptr;
        ++_emptied;
    }
    _holed.clear();
    // The emptied entries stay as gaps until they are as many as the rest: then the others close
    // up, keeping their order, once for every so many removals.
    if (_emptied * 2 >= _entries.size()) closeUp();
    // Last: a release may destroy a node, which calls back into this manager.
    for (Node* n : toRelease) n->release();
}

void ActionManager::Slots::set(size_t i, Action* a) {
    if (i > 0) {
        _more[i - 1] = a;
        return;
    }
    _first = a;
    auto* repeat = dynamic_cast<RepeatForever*>(a);
    _firstRound = repeat ? repeat->round() : nullptr;
}

void ActionManager::Slots::push_back(Action* a) {
    if (_count++ == 0)
        set(0, a);
    else
        _more.push_back(a);
}

void ActionManager::Slots::eraseRemoved() {
    uint32_t kept = 0;
    for (size_t i = 0; i < _count; ++i)
        if (Action* a = (*this)[i]) set(kept++, a);
    _count = kept;
    _more.resize(kept > 0 ? kept - 1 : 0);
}

void ActionManager::closeUp() {
    size_t kept = 0;
    for (size_t k = 0; k < _entries.size(); ++k) {
        if (!_entries[k].target) continue;
        if (kept != k) {
            _entries[kept] = std::move(_entries[k]);
            _entries[kept].target->_actionEntry = kept;
        }
        ++kept;
    }
    _entries.resize(kept);
    _emptied = 0;
}

}  // namespace engine
