#pragma once
// Targeted receivers run first, in priority order (lower first; among equal priorities the one
// registered later runs first). A targeted receiver claims a touch in its began callback and
// alone then gets that touch's moved, ended and cancelled; a swallowing one that claims hides the
// touch from the receivers after it. The multi-touch receivers then get what is left as a set.
// Receivers added or removed during a dispatch take effect after it.
#include <vector>

#include "base/Ref.h"

namespace engine {

class Touch;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}
};

class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void onTouchesBegan(const std::vector<Touch*>&) {}
    virtual void onTouchesMoved(const std::vector<Touch*>&) {}
    virtual void onTouchesEnded(const std::vector<Touch*>&) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>&) {}
};

class TouchDispatcher {
public:
    ~TouchDispatcher();
    // `owner` is retained while registered, so a receiver removed mid-dispatch stays alive.
    void addTargetedDelegate(TargetedTouchDelegate* d, Ref* owner, int priority, bool swallows);
    void addStandardDelegate(StandardTouchDelegate* d, Ref* owner, int priority);
    void removeDelegate(const void* d);
    void removeAllDelegates();
    void setPriority(const void* d, int priority);
    bool isRegistered(const void* d) const;

    void dispatch(TouchPhase phase, const std::vector<Touch*>& touches);
    // The rest of the dispatch under way reaches no one: the screen has asked to leave.
    void halt() { _halted = true; }

private:
    struct Handler {
        TargetedTouchDelegate* targeted = nullptr;
        StandardTouchDelegate* standard = nullptr;
        Ref* owner = nullptr;
        int priority = 0;
        bool swallows = false;
        std::vector<Touch*> claimed;
        const void* key() const {
            return targeted ? static_cast<const void*>(targeted) : static_cast<const void*>(standard);
        }
    };
    void add(Handler* h, Ref* owner, int priority);
    void insert(std::vector<Handler*>& list, Handler* h);
    void applyPending();
    void destroy(Handler* h);

    std::vector<Handler*> _targeted, _standard;
    std::vector<Handler*> _toAdd;
    std::vector<const void*> _toRemove;
    bool _toRemoveAll = false;
    bool _dispatching = false;
    bool _halted = false;
};

}  // namespace engine
