#include "levels/spa/SpaGuide.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "widgets/ScrollLayer.h"

using namespace engine;

namespace {

constexpr float kLift = 20;     // the tool leaves the panel this far above its top
constexpr float kGrid = 2;      // press points are tried this far apart
constexpr float kMargin = 1;    // and this far inside every edge, so rounding cannot tip a test
constexpr float kShelf = SpaLevel::kPanelTop - 40;  // the tool shelf reaches this high

Rect shrunk(const Rect& r, float by) {
    return Rect(r.minX() + by, r.minY() + by, r.size.width - 2 * by, r.size.height - 2 * by);
}

// The point of `area` nearest its middle that `pick` allows, if there is one.
std::optional<Vec2> findPressIn(const Rect& area, const Pick& pick) {
    float x0 = area.minX(), x1 = area.maxX(), y0 = area.minY(), y1 = area.maxY();
    for (const Rect& r : pick.within) {
        Rect in = shrunk(r, kMargin);
        x0 = std::max(x0, in.minX()), x1 = std::min(x1, in.maxX());
        y0 = std::max(y0, in.minY()), y1 = std::min(y1, in.maxY());
    }
    Vec2 mid{area.midX(), area.midY()};
    std::optional<Vec2> best;
    float bestDistance = INFINITY;
    for (float y = y0; y <= y1; y += kGrid)
        for (float x = x0; x <= x1; x += kGrid) {
            Vec2 p{x, y};
            float d = p.distance(mid);
            if (d >= bestDistance) continue;
            bool clear = std::none_of(pick.outside.begin(), pick.outside.end(),
                                      [p](const Rect& r) { return shrunk(r, -kMargin).containsPoint(p); });
            if (clear) best = p, bestDistance = d;
        }
    return best;
}

// The point of the drawn tool nearest its middle that `pick` allows (the middle itself if none
// does), on the shelf if it can be: a tool that reaches above it is pressed low, clear of the
// princess.
Vec2 findPress(const Rect& drawn, const Pick& pick) {
    if (drawn.maxY() > kShelf && drawn.minY() < kShelf)
        if (auto low = findPressIn(Rect(drawn.minX(), drawn.minY(), drawn.size.width, kShelf - drawn.minY()), pick))
            return *low;
    return findPressIn(drawn, pick).value_or(Vec2(drawn.midX(), drawn.midY()));
}

}  // namespace

namespace spaguide {

AffineTransform touchFromWindow(const SpaLevel& level, TouchSpace space) {
    return space == TouchSpace::Level ? level.nodeToWorldTransform().inverse() : AffineTransform::identity();
}

Rect pageBoxInWindow(const SpaLevel& level, TouchSpace space, int page, const Rect& box) {
    // The level tests the touch point carried through the page into the window against the box.
    AffineTransform tested = touchFromWindow(level, space).then(level.Page[page - 1]->nodeToWorldTransform());
    return tested.inverse().applyToRect(box);
}

GuideStep step(const SpaLevel& level, TouchSpace space, const char* name, const Node* tool, int page,
               const Pick& pick, const std::vector<Vec2>& to, float hold) {
    GuideStep s;
    s.target = tool;
    s.name = name;
    s.carried = pick.carried;
    s.press = findPress(tool->nodeToWorldTransform().applyToRect(Rect({0, 0}, tool->getContentSize())), pick);
    float above = SpaLevel::kPanelTop + kLift;
    if (!to.empty() && s.press.y < above) s.path.push_back({s.press.x, above});
    AffineTransform toWindow = touchFromWindow(level, space).inverse();
    for (Vec2 p : to) s.path.push_back(toWindow.apply(p));
    s.hold = hold;
    return On_Strip(std::move(s), page, level.Pager->getCurrentPage());
}

}  // namespace spaguide
