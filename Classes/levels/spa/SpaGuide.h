#pragma once
// The idle guide's steps in a spa level. Each tool's row in the level's own table (SpaTool.h) holds
// its step, the rows in the order a child would take them, and the level answers Next_Step with the
// first tool whose step is due: one whose work makes progress from the level's state as it is now.
//
// The hand presses the tool's panel sprite on its page, and the step says where the finger then
// takes it. The hand first lifts the tool straight out of the panel (on the panel a sideways move
// turns the page instead), and presses it where the level's own touch handling really picks that
// tool up: inside the box its recogniser watches, inside the box the level's touch-began step
// tests, and clear of the other tools of that page. The level is widened by a tenth, so those boxes are not all where
// the tool is drawn; the press is the point of the drawn tool nearest its middle that meets them,
// low on the shelf where the tool reaches above it, clear of the princess.
#include <vector>

#include "levels/GuideStep.h"
#include "levels/spa/SpaLevel.h"
#include "levels/spa/SpaTool.h"

// How a level reads a touch: as a window point (face and hair spa) or as a point of its own
// layer, with the widening undone (back spa).
enum class TouchSpace { Window, Level };

namespace spaguide {

// Window points to the level's touch points.
engine::AffineTransform touchFromWindow(const SpaLevel& level, TouchSpace space);
// A box on `page` (page coordinates), as the window points whose touch points fall inside it.
engine::Rect pageBoxInWindow(const SpaLevel& level, TouchSpace space, int page, const engine::Rect& box);
// The step: `tool` pressed where `pick` allows, lifted out of the panel, then through `to`.
GuideStep step(const SpaLevel& level, TouchSpace space, const char* name, const engine::Node* tool, int page,
               const Pick& pick, const std::vector<engine::Vec2>& to, float hold);

}  // namespace spaguide

// The step of the first tool of `tools` whose step is due (nothing when none is).
template <class L, size_t N>
GuideStep Spa_Guide_Step(const L& level, const SpaTool<L> (&tools)[N], TouchSpace space) {
    for (const SpaTool<L>& row : tools) {
        const SpaToolGuide<L>& guide = row.guide;
        if (!guide.due || !guide.due(level)) continue;
        const engine::Sprite* tool = level.*row.panel;
        Pick pick;
        if (guide.pick) {
            pick = guide.pick(level);
        } else {
            // The touch-began step takes the first tool of the table whose box holds the point, and
            // every recogniser of the page whose box holds it picks its own tool up.
            const engine::Sprite* carried = guide.carried ? level.*guide.carried : tool;
            pick.within = {carried->boundingBox(),
                           spaguide::pageBoxInWindow(level, space, row.page, tool->boundingBox())};
            pick.carried = carried;
            bool earlier = true;
            for (const SpaTool<L>& other : tools) {
                if (&other == &row) {
                    earlier = false;
                    continue;
                }
                if (other.page != row.page || other.guide.pick) continue;
                const engine::Sprite* otherTool = level.*other.panel;
                const engine::Sprite* otherCarried = other.guide.carried ? level.*other.guide.carried : otherTool;
                if (earlier)
                    pick.outside.push_back(
                        spaguide::pageBoxInWindow(level, space, row.page, otherTool->boundingBox()));
                if (otherCarried != carried) pick.outside.push_back(otherCarried->boundingBox());
            }
        }
        return spaguide::step(level, space, guide.name, tool, row.page, pick,
                              guide.to ? guide.to(level) : std::vector<engine::Vec2>{}, guide.hold);
    }
    return {};
}
