/*
 * Builds gestures out of single touch events, each of which runs a frame. press stores the
 * finger's position, moveTo starts from it and updates it, and letGo releases there, so a gesture
 * has to begin with press. Tool use and panel swipes are made of these three, and toPage repeats
 * swipes until Which_Page matches.
 */
#include "ChildPlay.h"

#include <algorithm>
#include <cmath>

#include "shared/GameState.h"

namespace testkit {

using engine::Vec2;

Vec2 ChildPlay::pressPointOf(const engine::Node* tool, float stretch) {
    engine::Rect box = tool->boundingBox();
    // The level tests stretch * (x - 384) + 384 against the same box.
    float lo = std::max(box.minX(), (box.minX() - 384) / stretch + 384);
    // With stretch 1.1 and a box from 100 to 200, lo is 125.8 and hi stays 200, so the press lands
    // at 162.9, which stretches to 140.8, still inside.
    float hi = std::min(box.maxX(), (box.maxX() - 384) / stretch + 384);
    return {(lo + hi) / 2, box.midY()};
}

Vec2 ChildPlay::onScreen(const engine::Node* node) {
    engine::Size s = node->getContentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

void ChildPlay::press(Vec2 p) {
    _finger = p;
    touchDown(p.x, p.y);
}

void ChildPlay::moveTo(Vec2 p, float step) {
    float d = _finger.distance(p);
    // A distance of 30 with step 12 gives 3 moves of 10. At least one move is sent, even to the
    // same point.
    int n = std::max(1, static_cast<int>(std::ceil(d / step)));
    Vec2 from = _finger;
    for (int i = 1; i <= n; ++i) {
        _finger = from + (p - from) * (static_cast<float>(i) / static_cast<float>(n));
        touchMove(_finger.x, _finger.y);
    }
}

void ChildPlay::dragThrough(const std::vector<Vec2>& points, float step) {
    for (const Vec2& p : points) moveTo(p, step);
}

void ChildPlay::letGo() { touchUp(_finger.x, _finger.y); }

void ChildPlay::useTool(const engine::Node* tool, const std::vector<Vec2>& points, float stretch) {
    press(pressPointOf(tool, stretch));
    // Only ever lifts: a finger already above 340 keeps its height.
    moveTo({_finger.x, std::max(_finger.y, 340.0f)});
    dragThrough(points);
    letGo();
}

void ChildPlay::swipePanel(bool toNextPage, float y) {
    float from = toNextPage ? 560 : 120, to = toNextPage ? 120 : 560;
    press({from, y});
    moveTo({to, y}, 40);
    letGo();
    advance(0.5);  // the page move, and a frame at rest for the page check
}

void ChildPlay::toPage(int page, float y) {
    // A swipe that turns nothing must not keep the test going for ever.
    for (int tries = 0; Which_Page != page && tries < 16; ++tries) swipePanel(Which_Page < page, y);
    ASSERT_EQ(Which_Page, page);
}

void ChildPlay::tapNode(const engine::Node* node) {
    Vec2 p = onScreen(node);
    tap(p.x, p.y);
}

}  // namespace testkit
