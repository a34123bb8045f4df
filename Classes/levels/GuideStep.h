#pragma once
// What a screen answers when the idle guide asks for the next thing to do: one gesture of a finger
// — what to press, and where the finger then takes it, or a swipe along a strip of pages towards
// the page where that is. Points are in window coordinates, where the finger goes.
#include <initializer_list>
#include <string>
#include <vector>

#include "base/Math.h"

namespace engine {
class Node;
}

struct GuideStep {
    const engine::Node* target = nullptr;  // the tool or button to press; nullptr: nothing to show
    std::string name{};                    // for the trace
    engine::Vec2 press{};                  // where the finger goes down
    std::vector<engine::Vec2> path{};      // where it then travels, in order; empty: a tap
    float hold = 0;                        // seconds it rests at the path's end before lifting
    const engine::Node* carried = nullptr; // what goes with the finger (nullptr: nothing)
    int fromPage = 0, toPage = 0;          // a swipe along a strip, from the page showing (0: none)
};

// Where a finger swipes along the tool panel and the make-up table's category strip: along their
// bottom edge, where they take a swipe and no tool or button lies.
inline constexpr engine::Vec2 kPanelSwipeRight{620, 25}, kPanelSwipeLeft{180, 25};

// `step` on page `page` of a strip that shows `showing`: the step itself, or else a swipe towards
// its page, a finger moving from `right` to `left` turning to the next page, the other way back.
GuideStep On_Strip(GuideStep step, int page, int showing, engine::Vec2 right = kPanelSwipeRight,
                   engine::Vec2 left = kPanelSwipeLeft);

// A screen the idle guide (Guidance) watches over.
class Guided {
public:
    virtual ~Guided() = default;
    // The next thing for the child to do (no target: nothing, the hand rests).
    virtual GuideStep Guide_Step() = 0;
    // Where the hand should not rest (window boxes): a button it would hide, the princess, whom it
    // would seem part of.
    virtual std::vector<engine::Rect> Guide_Keeps_Clear() const { return {}; }
};

// Where a node is drawn: its content's box in window coordinates.
engine::Rect World_Box(const engine::Node* node);
// The boxes of `nodes` (of their children, for a node without content of its own, such as a layer)
// in window coordinates, cut off below `y`, where something in front hides them.
std::vector<engine::Rect> Boxes_Above(std::initializer_list<const engine::Node*> nodes, float y);
