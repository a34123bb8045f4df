#pragma once
// Runs every action of every target each frame. An action retains its target while it runs.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "actions/Actions.h"

namespace engine {

class Node;

// One per process (the director's): a node keeps the index of its entry here.
class ActionManager {
public:
    ~ActionManager();
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    void update(float dt);
    size_t actionCount() const;

private:
    // A target's actions, in the order they were run. Most targets run one: it is kept in place,
    // so a frame reaches it without reading another block of memory. When that one repeats a
    // sequence (the usual moving sprite), the sequence is kept beside it: a frame steps the round
    // through it and reads the repeat itself only when a round ends.
    class Slots {
    public:
        size_t size() const { return _count; }
        bool empty() const { return _count == 0; }
        Action* operator[](size_t i) const { return i == 0 ? _first : _more[i - 1]; }
        Sequence* firstRound() const { return _firstRound; }  // what the first repeats, or null
        // What a step of the first reads first: the memory to ask for ahead of it.
        const Action* firstRead() const { return _firstRound ? _firstRound : _first; }
        void set(size_t i, Action* a);
        void push_back(Action* a);
        // Closes up the removed slots, keeping the order.
        void eraseRemoved();

    private:
        Action* _first = nullptr;
        Sequence* _firstRound = nullptr;  // the sequence _first repeats forever, if it does
        std::vector<Action*> _more;       // the second on
        uint32_t _count = 0;
    };
    struct Entry {
        Node* target;   // null once the entry is emptied, until the entries close up
        Slots actions;  // retained; nullptr marks a removed slot
        bool paused;
        bool holed = false;  // some slot was emptied since the last sweep
    };
    Entry* find(const Node* target);
    const Entry* find(const Node* target) const;
    void drop(size_t k, size_t i);
    void sweep();
    void closeUp();

    // Side by side, in the order their targets got their first action: a frame walks them in
    // order instead of chasing a pointer per target.
    std::vector<Entry> _entries;
    std::vector<size_t> _holed;      // the entries with emptied slots, each once
    std::vector<Action*> _finished;  // dropped during a tick: released after it
    size_t _emptied = 0;             // entries whose target has left
    bool _updating = false;
};

}  // namespace engine
