#pragma once
// What a level answers when the idle guide asks for the next thing to do: what to press, and where
// the finger then takes it. Points are in window coordinates, where the finger goes.
#include <string>
#include <vector>

#include "base/Math.h"

namespace engine {
class Node;
}
class ScrollLayer;

struct GuideStep {
    const engine::Node* target = nullptr;  // the tool or button to press; nullptr: nothing to show
    std::string name{};                    // for the trace
    const ScrollLayer* pager = nullptr;    // the strip the target lies on (nullptr: always in view)
    int page = 0;                          // the strip's page that shows it
    engine::Vec2 press{};                  // where the finger goes down on the target
    const engine::Node* carried = nullptr; // what then goes with the finger (nullptr: nothing)
    std::vector<engine::Vec2> path{};      // where it then travels, in order; empty: a tap
    float hold = 0;                        // seconds it rests at the path's end before lifting
};
