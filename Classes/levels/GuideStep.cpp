/*
 * Turns guide steps into gestures and nodes into window boxes, so the hand can swipe to a tool's
 * page and keep off what is drawn.
 */
#include "levels/GuideStep.h"

#include <algorithm>

#include "engine.h"

GuideStep On_Strip(GuideStep step, int page, int showing, engine::Vec2 right, engine::Vec2 left) {
    if (page == showing) return step;
    bool forward = page > showing;
    GuideStep swipe;
    swipe.target = step.target;
    swipe.name = std::move(step.name);
    swipe.press = forward ? right : left;
    // With page 3 wanted and 1 showing, the finger runs from `right` to `left`.
    swipe.path = {forward ? left : right};
    swipe.fromPage = showing;
    swipe.toPage = page;
    return swipe;
}

engine::Rect World_Box(const engine::Node* node) {
    return node->nodeToWorldTransform().applyToRect(engine::Rect({0, 0}, node->getContentSize()));
}

std::vector<engine::Rect> Boxes_Above(std::initializer_list<const engine::Node*> nodes, float y) {
    std::vector<engine::Rect> boxes;
    auto add = [&](const engine::Node* n) {
        if (!n->isVisible()) return;
        engine::Rect b = World_Box(n);
        // With `y` 100, a box from 40 to 160 keeps 100 to 160; one ending at 100 is dropped.
        float bottom = std::max(b.minY(), y);
        if (b.maxY() > bottom) boxes.emplace_back(b.minX(), bottom, b.size.width, b.maxY() - bottom);
    };
    for (const engine::Node* n : nodes) {
        // A sprite counts by its own box, without its children.
        if (dynamic_cast<const engine::Sprite*>(n)) {
            add(n);
            continue;
        }
        for (const engine::Node* child : n->getChildren()) add(child);
    }
    return boxes;
}
