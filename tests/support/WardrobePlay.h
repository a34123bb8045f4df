#pragma once
// Plays the dress-up wardrobe as a child does, with touches alone: tap a category button, wait
// for the thumbnails to fly in, scroll the column with the finger until the wanted thumbnail is
// well inside it, tap the thumbnail.
#include <gtest/gtest.h>

#include "ChildPlay.h"
#include "levels/makeover/DressUp.h"
#include "widgets/MenuTouchDown.h"

namespace testkit {

class WardrobePlay : public ChildPlay {
protected:
    // The running dress-up level, if it is the one running.
    DressUp* wardrobe() const {
        return running() && !running()->getChildren().empty() ? dynamic_cast<DressUp*>(running()->getChildren().front())
                                                               : nullptr;
    }

    void openCategory(DressUp* d, int k) {
        tapNode(d->Category_Button[static_cast<size_t>(k)]);
        advance(1.7);  // the thumbnails' flight
        ASSERT_TRUE(d->Column(k).isOpen()) << "category " << k;
    }

    // Scrolls category k's open column until item n sits inside it, then taps it.
    void chooseItem(DressUp* d, int k, int n) {
        ItemColumn& column = d->Column(k);
        engine::MenuItemImage* thumb = column.thumbnailFor(n);
        ASSERT_NE(thumb, nullptr);
        engine::Rect view = column.Item_View->viewRectInWorld();
        engine::Vec2 p = onScreen(thumb);
        for (int tries = 0; tries < 6 && (p.y > view.maxY() - 60 || p.y < view.minY() + 60); ++tries) {
            // The finger down the column shows the upper items, up it the lower ones.
            float by = std::clamp(view.midY() - p.y, -300.0f, 300.0f);
            press({p.x, view.midY() - by / 2});
            moveTo({p.x, view.midY() + by / 2}, 8);
            letGo();
            advance(1.5);  // glide and settle
            p = onScreen(thumb);
        }
        tap(p.x, p.y);
    }

    void dressIn(DressUp* d, int k, int n) {
        openCategory(d, k);
        chooseItem(d, k, n);
    }
};

}  // namespace testkit
