#pragma once
// The menu on the level strip. A button fires only when the finger hardly travelled, so a swipe
// across the strip never starts a level.
#include <vector>

#include "engine.h"

class VelScrollingMenuNew : public engine::Menu {
public:
    static VelScrollingMenuNew* createWithArray(const std::vector<engine::MenuItem*>& items);
    // The items up to the first null one.
    static VelScrollingMenuNew* createWithItems(engine::MenuItem* item, const std::vector<engine::MenuItem*>& list);
    template <class... I>
    static VelScrollingMenuNew* create(engine::MenuItem* item, I... list) {
        return createWithItems(item, {list...});
    }

    using engine::Menu::Menu;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    // Whether a release at _endX still counts as a tap on the selected button.
    bool isTap() const;

    float _beginX = 0;
    float _lastMovedX = 0;
    float _endX = 0;
    engine::Size _winSize;
};
