/*
 * Picks what the idle guide should press next for category k. An open column offers its lowest
 * thumbnail that is in sight and not worn; otherwise the category button is the target, passed
 * through On_Strip when it sits on a pager. Positions are in world coordinates, so they compare
 * directly with the column's view.
 */
#include "levels/makeover/MakeoverGuide.h"

#include <utility>

#include "shared/GameState.h"
#include "widgets/ScrollLayer.h"

using namespace engine;

namespace {

constexpr float kInside = 20;  // a thumbnail this far inside its column's view is well in sight

Vec2 middleOf(const Node* n) {
    Size s = n->getContentSize();
    return n->convertToWorldSpace({s.width / 2, s.height / 2});
}

}  // namespace

namespace makeoverguide {

GuideStep step(MakeoverLevel& level, int k, const Node* button, const ScrollLayer* pager) {
    const ItemColumn& column = level.Column(k);
    const char* name = level.Category(k).name;
    if (column.Is_Open()) {
        Rect view = column.Item_View->viewRectInWorld();
        // Indexed by the category's slot, not by k: the eye lenses are category 2 but use slot 10.
        int worn = preValue[level.Category(k).slot];
        for (int n = column.Layout().first; n <= column.Layout().last; ++n) {
            const Node* thumb = column.Thumbnail_For(n);
            Vec2 at = middleOf(thumb);
            // For a view from y 100 to 770, only centres from 120 to 750 pass. If none does, the
            // loop ends and the button is offered even though the column is open.
            if (n == worn || at.y < view.minY() + kInside || at.y > view.maxY() - kInside) continue;
            return {.target = thumb, .name = std::string(name) + " item " + std::to_string(n), .press = at};
        }
    }
    GuideStep press{.target = button, .name = name, .press = middleOf(button)};
    return pager ? On_Strip(std::move(press), k, pager->getCurrentPage()) : press;
}

}  // namespace makeoverguide
