/*
 * Keeps two priority-sorted handler lists and sends each touch phase through the targeted list,
 * then hands the touches nobody swallowed to the standard list. While a dispatch runs, list
 * changes are queued, so handlers and the owners they retain outlast the callbacks; applyPending
 * settles the queues afterwards. Handlers are matched by the address of the delegate base, so a
 * removal must pass the same base pointer that was registered.
 */
#include "runtime/TouchDispatcher.h"

#include <algorithm>

#include "runtime/Touch.h"

namespace engine {

// With the flag cleared, removeAllDelegates acts at once instead of only noting the request.
// Queued handlers are in neither list, so they are freed separately.
TouchDispatcher::~TouchDispatcher() {
    _dispatching = false;
    removeAllDelegates();
    for (Handler* h : _toAdd) destroy(h);
    _toAdd.clear();
}

// Balances the retains the handler holds: one for each touch still claimed, and the one add took
// on the owner.
void TouchDispatcher::destroy(Handler* h) {
    for (Touch* t : h->claimed) t->release();
    if (h->owner) h->owner->release();
    delete h;
}

void TouchDispatcher::insert(std::vector<Handler*>& list, Handler* h) {
    // Before the first one of equal or higher priority: the later one runs first among equals.
    auto pos = std::find_if(list.begin(), list.end(), [&](Handler* o) { return o->priority >= h->priority; });
    // Into priorities -128, 0, 5 a new 0 goes at index 1, which keeps the list ascending.
    list.insert(pos, h);
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* d, Ref* owner, int priority, bool swallows) {
    // A duplicate is ignored outside a dispatch. During one it is let through, because the
    // existing entry may be queued for removal; applyPending sorts it out.
    if (!d || (isRegistered(d) && !_dispatching)) return;
    auto* h = new Handler;
    h->targeted = d;
    h->swallows = swallows;
    add(h, owner, priority);
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* d, Ref* owner, int priority) {
    if (!d || (isRegistered(d) && !_dispatching)) return;
    auto* h = new Handler;
    h->standard = d;
    add(h, owner, priority);
}

void TouchDispatcher::add(Handler* h, Ref* owner, int priority) {
    h->owner = owner;
    h->priority = priority;
    if (owner) owner->retain();
    if (_dispatching) {
        // Cancelling the queued removal keeps the existing handler, and with it the touches it has
        // claimed, for applyPending to update.
        std::erase(_toRemove, h->key());
        _toAdd.push_back(h);
    } else {
        insert(h->targeted ? _targeted : _standard, h);
    }
}

// Looks at the live lists alone: a queued add does not count yet, and a queued removal still does.
bool TouchDispatcher::isRegistered(const void* d) const {
    auto has = [&](const std::vector<Handler*>& v) {
        return std::any_of(v.begin(), v.end(), [&](Handler* h) { return h->key() == d; });
    };
    return has(_targeted) || has(_standard);
}

void TouchDispatcher::removeDelegate(const void* d) {
    if (!d) return;
    if (_dispatching) {
        // One pending add of it is simply dropped.
        auto it = std::find_if(_toAdd.begin(), _toAdd.end(), [&](Handler* h) { return h->key() == d; });
        if (it != _toAdd.end()) {
            destroy(*it);
            _toAdd.erase(it);
            return;
        }
        _toRemove.push_back(d);
        return;
    }
    for (auto* list : {&_targeted, &_standard}) {
        auto it = std::find_if(list->begin(), list->end(), [&](Handler* h) { return h->key() == d; });
        if (it != list->end()) {
            Handler* h = *it;
            // Out of the list before destroy, since releasing the owner may run its destructor.
            list->erase(it);
            destroy(h);
            return;
        }
    }
}

void TouchDispatcher::removeAllDelegates() {
    if (_dispatching) {
        _toRemoveAll = true;
        return;
    }
    for (Handler* h : _targeted) destroy(h);
    for (Handler* h : _standard) destroy(h);
    _targeted.clear();
    _standard.clear();
}

void TouchDispatcher::setPriority(const void* d, int priority) {
    // One added during this dispatch is not in the lists yet: it goes in with its new priority.
    for (Handler* h : _toAdd)
        if (h->key() == d) h->priority = priority;
    for (auto* list : {&_targeted, &_standard}) {
        auto it = std::find_if(list->begin(), list->end(), [&](Handler* h) { return h->key() == d; });
        if (it != list->end()) {
            Handler* h = *it;
            // The same handler is moved, so its claims survive. Reinserting also puts it ahead of
            // others with the same priority.
            list->erase(it);
            h->priority = priority;
            insert(*list, h);
            return;
        }
    }
}

// Runs with _dispatching already false, so the remove calls here take effect instead of queueing
// again. Removals go before adds.
void TouchDispatcher::applyPending() {
    if (_toRemoveAll) {
        _toRemoveAll = false;
        removeAllDelegates();
    }
    std::vector<const void*> removes;
    removes.swap(_toRemove);
    for (const void* d : removes) removeDelegate(d);
    std::vector<Handler*> adds;
    adds.swap(_toAdd);
    for (Handler* h : adds) {
        if (isRegistered(h->key())) {
            // Registered again during the dispatch (a layer's priority change): the receiver keeps
            // its claimed touches and takes the new settings.
            for (Handler* o : h->targeted ? _targeted : _standard)
                if (o->key() == h->key()) o->swallows = h->swallows;
            setPriority(h->key(), h->priority);
            // The spare handler is dropped along with its own retain on the owner; the existing
            // handler has one already.
            destroy(h);
            continue;
        }
        insert(h->targeted ? _targeted : _standard, h);
    }
}

void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<Touch*>& touches) {
    _dispatching = true;
    _halted = false;
    std::vector<Touch*> remaining = touches;
    // Receivers stay alive for the whole dispatch even if they unregister in a callback.
    std::vector<Handler*> targeted = _targeted;
    for (Touch* touch : touches) {
        for (Handler* h : targeted) {
            // Checked before each receiver, so a halt made inside a callback stops the very next
            // call.
            if (_halted) break;
            auto claimedIt = std::find(h->claimed.begin(), h->claimed.end(), touch);
            bool claimed = claimedIt != h->claimed.end();
            if (phase == TouchPhase::Began) {
                if (h->targeted->onTouchBegan(touch)) {
                    // The claim holds a reference, so the touch lives until its end or cancel, or
                    // until the handler is destroyed.
                    touch->retain();
                    h->claimed.push_back(touch);
                    claimed = true;
                }
            } else if (claimed) {
                if (phase == TouchPhase::Moved) {
                    h->targeted->onTouchMoved(touch);
                } else {
                    // The claim is gone before the callback runs, but the reference is released
                    // only after it, so the touch stays valid throughout.
                    h->claimed.erase(std::find(h->claimed.begin(), h->claimed.end(), touch));
                    if (phase == TouchPhase::Ended)
                        h->targeted->onTouchEnded(touch);
                    else
                        h->targeted->onTouchCancelled(touch);
                    touch->release();
                }
            }
            // The local flag is still true after an end or cancel, so the standard receivers miss
            // the lift of a swallowed touch just as they missed its start.
            if (claimed && h->swallows) {
                std::erase(remaining, touch);
                break;
            }
        }
    }
    if (!remaining.empty()) {
        // A copy, because setPriority may reorder the live list from inside a callback.
        std::vector<Handler*> standard = _standard;
        for (Handler* h : standard) {
            if (_halted) break;
            switch (phase) {
                case TouchPhase::Began: h->standard->onTouchesBegan(remaining); break;
                case TouchPhase::Moved: h->standard->onTouchesMoved(remaining); break;
                case TouchPhase::Ended: h->standard->onTouchesEnded(remaining); break;
                case TouchPhase::Cancelled: h->standard->onTouchesCancelled(remaining); break;
            }
        }
    }
    _dispatching = false;
    applyPending();
}

}  // namespace engine
