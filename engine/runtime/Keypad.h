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

private:
    struct Entry {
        KeypadDelegate* d;
        Ref* owner;
    };
    std::vector<Entry> _entries;
};

}  // namespace engine
