/*
 * Tells a tap on a menu item from a vertical scroll. The touch-down records a starting y, moves
 * keep the latest one, and the release unselects the item and activates it only if releaseFires()
 * accepts the three values.
 */
#include "widgets/MenuTouchDown.h"

#include <cmath>

using namespace engine;

namespace {
constexpr int kMaxDrift = 4;
// Movement within one whole unit counts as none: 500.2 and 500.9 both give 500.
int truncY(Vec2 p) { return static_cast<int>(std::trunc(p.y)); }
}  // namespace

bool MenuTouchDown::init() {
    if (!Menu::init()) return false;
    setTouchPriority(0);
    _swallowsTouches = false;
    return true;
}

bool MenuTouchDown::onTouchBegan(Touch* touch) {
    _currentTouch = touch->getLocation();
    _beginY = truncY(_currentTouch);
    _lastMovedY = _beginY;
    return Menu::onTouchBegan(touch);
}

void MenuTouchDown::onTouchMoved(Touch* touch) {
    _currentTouch = touch->getLocation();
    _lastMovedY = truncY(_currentTouch);
    if (_state != State::Tracking) log("[Menu ccTouchMoved] -- invalid state");
    Menu::onTouchMoved(touch);
}

bool MenuTouchDown::releaseFires(float endLocationY) const {
    if (_lastMovedY == _beginY) return true;
    int d = 0;
    if (_lastMovedY > _beginY)
        d = _endY - _beginY;
    else
        d = _beginY - _endY;
    float h = Director::getInstance().getWinSize().height;
    // Starting at 500 and last moving up to 510, a release at 504 fires and one at 505 does not.
    // In a window 768 high the band is 75 to 719.
    return d <= kMaxDrift && endLocationY > 100 * h / 1024 && endLocationY < 44 + 900 * h / 1024;
}

void MenuTouchDown::onTouchEnded(Touch* touch) {
    _endTouch = touch->getLocation();
    _endY = truncY(_endTouch);
    if (_state != State::Tracking) log("[Menu ccTouchEnded] -- invalid state");
    if (_selectedItem) {
        RefPtr<MenuItem> keep(_selectedItem);  // its callback may take the menu away
        _selectedItem->unselected();
        if (releaseFires(_endTouch.y)) _selectedItem->activate();
    }
    _state = State::Waiting;
}

void MenuTouchDown::onTouchCancelled(Touch*) {
    if (_state != State::Tracking) log("[Menu ccTouchCancelled] -- invalid state");
    if (_selectedItem) _selectedItem->unselected();
    _state = State::Waiting;
}
