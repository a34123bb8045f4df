#pragma once
// Plays the two make-over levels as a child does, with touches alone: turn the make-up table's
// category strip to a category and tap its button, or tap a wardrobe category button; wait for
// the thumbnails to fly in; scroll the column with the finger until the wanted thumbnail is well
// inside it; tap the thumbnail.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ChildPlay.h"
#include "levels/makeover/DressUp.h"
#include "levels/makeover/MakeUp.h"
#include "shared/GameState.h"
#include "widgets/MenuTouchDown.h"

namespace testkit {

class MakeoverPlay : public virtual ChildPlay {
protected:
    DressUp* wardrobe() const { return screen<DressUp>(); }
    MakeUp* makeUpTable() const { return screen<MakeUp>(); }

    // --- the make-up table (its strip slid in: 2.2 s after the level starts) ---
    void openCategory(MakeUp* m, int k) {
        toPage(k, 60);
        tapNode(m->Category_Button[static_cast<size_t>(k)]);
        advance(1.7);  // the thumbnails' flight
        ASSERT_TRUE(m->Column(k).Is_Open()) << "make-up category " << k;
    }
    void wear(MakeUp* m, int k, int n) {
        openCategory(m, k);
        chooseItem(m->Column(k), n);
    }

    // --- the wardrobe ---
    void openCategory(DressUp* d, int k) {
        tapNode(d->Category_Button[static_cast<size_t>(k)]);
        advance(1.7);
        ASSERT_TRUE(d->Column(k).Is_Open()) << "wardrobe category " << k;
    }
    void wear(DressUp* d, int k, int n) {
        openCategory(d, k);
        chooseItem(d->Column(k), n);
    }

    // The thumbnails of an open column that sit well inside its view, lowest first.
    static std::vector<engine::MenuItemImage*> thumbnailsInView(ItemColumn& column) {
        std::vector<engine::MenuItemImage*> out;
        engine::Rect view = column.Item_View->viewRectInWorld();
        for (engine::MenuItemImage* t : column.Thumbnail)
            if (onScreen(t).y < view.maxY() - 60 && onScreen(t).y > view.minY() + 60) out.push_back(t);
        return out;
    }
    // Scrolls an open column until item n sits inside it, then taps it.
    void chooseItem(ItemColumn& column, int n) {
        engine::MenuItemImage* thumb = column.Thumbnail_For(n);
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
};

}  // namespace testkit
