#include "widgets/VelScrollingMenuNew.h"

VelScrollingMenuNew* VelScrollingMenuNew::createWithArray(const std::vector<engine::MenuItem*>& items) {
    return engine::makeAutoreleased<VelScrollingMenuNew>(items);
}

VelScrollingMenuNew* VelScrollingMenuNew::createWithItems(engine::MenuItem* item,
                                                          const std::vector<engine::MenuItem*>& list) {
    std::vector<engine::MenuItem*> items;
    if (item) {
        items.push_back(item);
        for (engine::MenuItem* next : list) {
            if (!next) break;
            items.push_back(next);
        }
    }
    return createWithArray(items);
}

bool VelScrollingMenuNew::onTouchBegan(engine::Touch* touch) {
    Begin_X = touch->getLocation().x;
    // A tap with no move event: as if the finger last stood where it went down, so it fires.
    Last_Moved_X = Begin_X;
    return engine::Menu::onTouchBegan(touch);
}

void VelScrollingMenuNew::onTouchMoved(engine::Touch* touch) {
    Last_Moved_X = touch->getLocation().x;
    if (_state != State::Tracking) engine::log("[Menu ccTouchMoved] -- invalid state");
    engine::Menu::onTouchMoved(touch);
}

void VelScrollingMenuNew::onTouchEnded(engine::Touch* touch) {
    End_X = touch->getLocation().x;
    Win_Size = engine::Director::getInstance().getWinSize();
    if (_state != State::Tracking) engine::log("[Menu ccTouchEnded] -- invalid state");
    if (_selectedItem) {
        engine::RefPtr<engine::MenuItem> keep(_selectedItem);  // its callback may take the menu away
        _selectedItem->unselected();
        if (isTap()) _selectedItem->activate();
    }
    _state = State::Waiting;
}

void VelScrollingMenuNew::onTouchCancelled(engine::Touch* touch) {
    if (_state != State::Tracking) engine::log("[Menu ccTouchCancelled] -- invalid state");
    engine::Menu::onTouchCancelled(touch);
}

bool VelScrollingMenuNew::isTap() const {
    // Releases near the middle of the screen only: a short slip either way is still a tap.
    float half = Win_Size.width / 2, reach = 200 * Win_Size.width / 1024;
    bool inBand = End_X > half - reach && End_X < half + reach;
    if (Begin_X < Last_Moved_X) return End_X - Begin_X < 15 && inBand;
    if (Begin_X > Last_Moved_X) return (End_X == Begin_X || Begin_X - End_X < 15) && inBand;
    return true;
}
