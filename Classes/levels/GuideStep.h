#pragma once
// What a level answers when the idle guide asks for the next thing to do.
namespace engine {
class Node;
}
class ScrollLayer;

struct GuideStep {
    const engine::Node* target = nullptr;  // the tool or button to point at; nullptr: nothing to show
    const char* name = "";                 // for the trace
    const ScrollLayer* pager = nullptr;    // the strip the target lies on (nullptr: always in view)
    int page = 0;                          // the strip's page that shows it
};
