#pragma once
// The idle guide's steps in a make-over level. The level answers Next_Step with the first category
// its completion wants (ItemCategory::required) that nothing was chosen from yet:
// a tap on its button, which opens its column, or, while the column is open, a tap on a thumbnail
// there (one she does not wear, so that the tap puts it on). The hand never shows the button of an
// open column: tapping it would only close the column again.
#include <array>
#include <string>

#include "levels/GuideStep.h"
#include "levels/makeover/MakeoverLevel.h"

class ScrollLayer;

namespace makeoverguide {
// The step of category k, whose button is `button` on page k of `pager` (nullptr: always in view).
GuideStep step(MakeoverLevel& level, int k, const engine::Node* button, const ScrollLayer* pager);
}  // namespace makeoverguide

// `buttons` holds category k's button at [k].
template <size_t B>
GuideStep Makeover_Guide_Step(MakeoverLevel& level, const std::array<engine::MenuItemImage*, B>& buttons,
                              const ScrollLayer* pager) {
    for (int k = 1; k <= level.Category_Count(); ++k)
        if (level.Category(k).required && level.Category_Done[static_cast<size_t>(k)] == 0)
            return makeoverguide::step(level, k, buttons[static_cast<size_t>(k)], pager);
    return {};
}
