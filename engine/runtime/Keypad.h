#pragma once
// The device back key, delivered to every registered receiver.
#include <vector>

#include "base/Ref.h"

namespace engine {

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
};

class KeypadDispatcher {
public:
    ~KeypadDispatcher();
    void add(KeypadDelegate* d, Ref* owner);
    void remove(KeypadDelegate* d);
    void removeAll();
    bool isRegistered(const KeypadDelegate* d) const;
    void dispatchBack();
    // The rest of the back key under way reaches no one: the screen has asked to leave.
    void halt() { _halted = true; }

private:
    struct Entry {
        KeypadDelegate* d;
        Ref* owner;
    };
    std::vector<Entry> _entries;
    bool _halted = false;
};

}  // namespace engine
