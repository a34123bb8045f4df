#pragma once
// The idle guide's steps in a spa level. Each level keeps a table of them in its own file, one row
// per step in the order a child would take them, and answers Next_Step with the first row that is
// due: one whose work makes progress from the level's state as it is now.
//
// A row names the tool the hand presses on its page and where the finger then takes it. The hand
// first lifts the tool straight out of the panel (on the panel a sideways move turns the page
// instead), and presses it where the level's own touch handling really picks that tool up: inside
// the box its recogniser watches, inside the box the level's touch-began step tests, and clear of
// the other tools of that page. The level is widened by a tenth, so those boxes are not all where
// the tool is drawn; the press is the point of the drawn tool nearest its middle that meets them,
// low on the shelf where the tool reaches above it, clear of the princess.
#include <vector>

#include "levels/GuideStep.h"
#include "levels/spa/SpaLevel.h"

// How a level reads a touch: as a window point (face and hair spa) or as a point of its own
// layer, with the widening undone (back spa).
enum class TouchSpace { Window, Level };

// How a press picks a tool up: where it must land, as boxes in window coordinates, and what then
// goes with the finger.
struct Pick {
    std::vector<engine::Rect> within;   // inside every one of these
    std::vector<engine::Rect> outside;  // and in none of these
    const engine::Node* carried = nullptr;
};

template <class L>
struct SpaGuideRow {
    const char* name;       // for the trace
    bool (*due)(const L&);  // the step makes progress from the level's state as it is now
    int page;
    engine::Sprite* L::*tool;  // on its page: what the hand presses
    // What goes with the finger, and whose recogniser picks the tool up, if not the tool itself.
    engine::Sprite* L::*carried = nullptr;
    // Where the finger takes it, in the level's touch points (nullptr: a tap).
    std::vector<engine::Vec2> (*to)(const L&) = nullptr;
    float hold = 0;  // seconds the finger rests at the last point
    // How a press picks it up, for a tool the usual rule does not fit (nullptr: the usual rule).
    Pick (*pick)(const L&) = nullptr;
};

namespace spaguide {

// Window points to the level's touch points.
engine::AffineTransform touchFromWindow(const SpaLevel& level, TouchSpace space);
// A box on `page` (page coordinates), as the window points whose touch points fall inside it.
engine::Rect pageBoxInWindow(const SpaLevel& level, TouchSpace space, int page, const engine::Rect& box);
// The step: `tool` pressed where `pick` allows, lifted out of the panel, then through `to`.
GuideStep step(const SpaLevel& level, TouchSpace space, const char* name, const engine::Node* tool, int page,
               const Pick& pick, const std::vector<engine::Vec2>& to, float hold);

}  // namespace spaguide

// The first due row of `rows` as a step for the idle guide (nothing when none is due).
template <class L, size_t N>
GuideStep Spa_Guide_Step(const L& level, const SpaGuideRow<L> (&rows)[N], TouchSpace space) {
    for (const SpaGuideRow<L>& row : rows) {
        if (!row.due(level)) continue;
        const engine::Sprite* tool = level.*row.tool;
        Pick pick;
        if (row.pick) {
            pick = row.pick(level);
        } else {
            // The touch-began step takes the first tool of the table whose box holds the point, and
            // every recogniser of the page whose box holds it picks its own tool up.
            const engine::Sprite* carried = row.carried ? level.*row.carried : tool;
            pick.within = {carried->boundingBox(),
                           spaguide::pageBoxInWindow(level, space, row.page, tool->boundingBox())};
            pick.carried = carried;
            bool earlier = true;
            for (const SpaGuideRow<L>& other : rows) {
                if (&other == &row) {
                    earlier = false;
                    continue;
                }
                if (other.page != row.page || other.pick) continue;
                const engine::Sprite* otherTool = level.*other.tool;
                const engine::Sprite* otherCarried = other.carried ? level.*other.carried : otherTool;
                if (earlier)
                    pick.outside.push_back(
                        spaguide::pageBoxInWindow(level, space, row.page, otherTool->boundingBox()));
                if (otherCarried != carried) pick.outside.push_back(otherCarried->boundingBox());
            }
        }
        return spaguide::step(level, space, row.name, tool, row.page, pick,
                              row.to ? row.to(level) : std::vector<engine::Vec2>{}, row.hold);
    }
    return {};
}
