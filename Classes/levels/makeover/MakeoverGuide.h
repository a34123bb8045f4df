#pragma once
// The idle guide's steps in a make-over level. Each level keeps a table of the categories its
// completion wants, in its own file, and answers Next_Step with the first one not chosen from yet:
// a tap on its button, which opens its column, or, while the column is open, a tap on a thumbnail
// there (one she does not wear, so that the tap puts it on). The hand never shows the button of an
// open column: tapping it would only close the column again.
#include <array>
#include <string>

#include "levels/GuideStep.h"
#include "levels/makeover/MakeoverLevel.h"

class ScrollLayer;

struct MakeoverGuideRow {
    int category;
    const char* name;  // for the trace
};

namespace makeoverguide {
// The step of category `row`, whose button is `button` on page `row.category` of `pager` (nullptr:
// always in view).
GuideStep step(MakeoverLevel& level, const MakeoverGuideRow& row, const engine::Node* button, const ScrollLayer* pager);
}  // namespace makeoverguide

template <size_t N, size_t B>
GuideStep Makeover_Guide_Step(MakeoverLevel& level, const MakeoverGuideRow (&rows)[N],
                              const std::array<engine::MenuItemImage*, B>& buttons, const ScrollLayer* pager) {
    for (const MakeoverGuideRow& row : rows)
        if (level.Category_Done[static_cast<size_t>(row.category)] == 0)
            return makeoverguide::step(level, row, buttons[static_cast<size_t>(row.category)], pager);
    return {};
}
