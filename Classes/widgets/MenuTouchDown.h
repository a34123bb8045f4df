#pragma once
// The menu behind the make-over thumbnails. It sits inside a scrolling column, so it listens at
// priority 0 without swallowing (the column and the scene see every touch) and fires its item only
// when the finger comes up without having drifted vertically: scrolling the column picks nothing.
//
// Rule at release (ys truncated from window y): no vertical move at all (last moved y = begin y)
// fires anywhere; otherwise the release must be within 4 units of the start on the side the finger
// last moved to, and inside the band 100 < y < 944 (scaled to the window height).
// A touch with no move event counts its begin y as its last moved y, so a plain tap fires.
#include <vector>

#include "engine.h"

class MenuTouchDown : public engine::Menu {
public:
    static MenuTouchDown* create() { return createWithArray({}); }
    static MenuTouchDown* createWithArray(const std::vector<engine::MenuItem*>& items) {
        return engine::makeAutoreleased<MenuTouchDown>(items);
    }
    static MenuTouchDown* createWithItems(engine::MenuItem* first, std::vector<engine::MenuItem*> rest) {
        rest.insert(rest.begin(), first);
        return createWithArray(rest);
    }
    template <class... I>
    static MenuTouchDown* create(I*... items) {
        return createWithArray({items...});
    }
    using Menu::Menu;
    bool init() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    // Whether a release at window y `endLocationY` still counts as a tap.
    bool releaseFires(float endLocationY) const;

    engine::Vec2 _currentTouch, _endTouch;
    int _beginY = 0, _lastMovedY = 0, _endY = 0;
};
