/*
 * Keeps back-key receivers in registration order, each at most once, holding a reference on its
 * optional owner until removal.
 */
#include "runtime/Keypad.h"

#include <algorithm>

namespace engine {

KeypadDispatcher::~KeypadDispatcher() { removeAll(); }

void KeypadDispatcher::add(KeypadDelegate* d, Ref* owner) {
    if (!d || isRegistered(d)) return;
    if (owner) owner->retain();
    _entries.push_back({d, owner});
}

void KeypadDispatcher::remove(KeypadDelegate* d) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.d == d; });
    if (it == _entries.end()) return;
    // Copied out because erase destroys the entry; releasing last means any re-entrant call sees
    // the list already updated.
    Ref* owner = it->owner;
    _entries.erase(it);
    if (owner) owner->release();
}

void KeypadDispatcher::removeAll() {
    // Emptied first, so a release that calls back into remove() cannot disturb this loop.
    std::vector<Entry> old;
    old.swap(_entries);
    for (auto& e : old)
        if (e.owner) e.owner->release();
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* d) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.d == d; });
}

void KeypadDispatcher::dispatchBack() {
    // A snapshot, each kept alive through its call: a receiver may unregister or replace the scene.
    _halted = false;
    std::vector<Entry> snapshot = _entries;
    for (auto& e : snapshot)
        if (e.owner) e.owner->retain();
    // Checked again before each call: an earlier receiver may have removed this one, and receivers
    // added meanwhile wait for the next press.
    for (auto& e : snapshot)
        if (!_halted && isRegistered(e.d)) e.d->keyBackClicked();
    for (auto& e : snapshot)
        if (e.owner) e.owner->release();
}

}  // namespace engine
