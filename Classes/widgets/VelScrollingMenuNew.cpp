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
    _beginX = touch->getLocation().x;
    // A tap with no move event: as if the finger last stood where it went down, so it fires.
    _lastMovedX = _beginX;
    return engine::Menu::onTouchBegan(touch);
}

void VelScrollingMenuNew::onTouchMoved(engine::Touch* touch) {
    _lastMovedX = touch->getLocation().x;
    if (_state != State::Tracking) engine::log("[Menu ccTouchMoved] -- invalid state");
    engine::Menu::onTouchMoved(touch);
}

void VelScrollingMenuNew::onTouchEnded(engine::Touch* touch) {
    _endX = touch->getLocation().x;
    _winSize = engine::Director::getInstance().getWinSize();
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
    float half = _winSize.width / 2, reach = 200 * _winSize.width / 1024;
    bool inBand = _endX > half - reach && _endX < half + reach;
    if (_beginX < _lastMovedX) return _endX - _beginX < 15 && inBand;
    if (_beginX > _lastMovedX) return (_endX == _beginX || _beginX - _endX < 15) && inBand;
    return true;
}
