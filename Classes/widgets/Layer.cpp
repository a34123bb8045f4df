/*
 * A strip of buttons that follows a sideways drag and snaps to one button at a time. init() spaces
 * the buttons half a _pageStep apart inside a menu centred on the window, and moving this layer
 * left by the same half steps brings each button to the middle. onTouchBegan opens a drag,
 * onTouchMoved shifts the layer from the current page's rest position, and the release goes
 * through moveToPage(), which runs the snap and sets _currentPage.
 */
#include "widgets/Layer.h"

#include "widgets/VelScrollingMenuNew.h"

namespace {
constexpr int kPageMoveTag = 150;
}  // namespace

Layer* Layer::create(const std::vector<engine::MenuItem*>& buttons, const engine::Rect& touchRect) {
    return engine::makeAutoreleased<Layer>(buttons, touchRect);
}

Layer::Layer(const std::vector<engine::MenuItem*>& buttons, const engine::Rect& touchRect)
    : _touchRect(touchRect), _pages(buttons) {}

bool Layer::init() {
    engine::Layer::init();
    if (_pages.empty()) {
        engine::log("Layer: no buttons to page through");
        return false;
    }
    for (engine::MenuItem* button : _pages)
        if (!button) {
            engine::log("Layer: a page has no button");
            return false;
        }
    _currentPage = 1;
    _winSize = engine::Director::getInstance().getWinSize();
    // At a width of 1024 this is 1324, so the buttons sit at 0, 662, 1324 and the layer rests at
    // 0, -662, -1324.
    _pageStep = static_cast<int>(_winSize.width + 300 * _winSize.width / 1024);

    for (size_t i = 0; i < _pages.size(); ++i) _pages[i]->setPosition(static_cast<float>(int(i) * _pageStep / 2), 0);
    _pageMenu = VelScrollingMenuNew::createWithArray(_pages);
    addChild(_pageMenu);
    // The strip slides in from the left.
    _pageMenu->setPosition(-1600, _winSize.height / 2);
    _pageMenu->runAction(engine::MoveTo::create(1.5f, engine::Vec2(_winSize.width / 2, _winSize.height / 2)));

    _pageCount = static_cast<int>(_pages.size());
    scheduleUpdate();
    engine::log("Layer S");

    // Ahead of the menu and not swallowing: the strip and its menu both see every touch.
    _touchMode = engine::TouchMode::OneByOne;
    _touchPriority = -150;
    _swallowsTouches = false;
    setTouchEnabled(true);
    return true;
}

void Layer::update(float) {
    float big = (_winSize.width / 1024 + _winSize.height / 768) / 2;
    for (engine::MenuItem* button : _pages) {
        // Only the button resting exactly in the middle is the large one; while the strip moves
        // they are all small.
        float x = button->getPositionX() + getPositionX();
        // The exact test can match because button and rest positions come from the same integer
        // division: page 2's button at 662 plus the layer at -662 gives 0. At 1024 by 768 the
        // scales are 1 and 0.8.
        button->setScale(x == 0 ? big : 0.8f * big);
    }
}

engine::Vec2 Layer::inParent(engine::Touch* touch) const {
    return _parent ? _parent->convertTouchToNodeSpace(touch) : touch->getLocation();
}

bool Layer::onTouchBegan(engine::Touch* touch) {
    engine::Vec2 p = inParent(touch);
    if (_touchRect.containsPoint(p)) _dragState = kDragging;
    _dragStartX = static_cast<int>(p.x);
    return true;
}

void Layer::onTouchMoved(engine::Touch* touch) {
    if (_dragState != kDragging) return;
    float rest = static_cast<float>(_pageStep * (1 - _currentPage) / 2);
    setPosition(rest + (inParent(touch).x - _dragStartX), 0);
}

void Layer::onTouchEnded(engine::Touch* touch) {
    if (_dragState == kDragging) {
        int d = static_cast<int>(inParent(touch).x) - _dragStartX;
        // With a step of 1324 the limit is 220: a drag of 221 to the left turns the page, one of
        // 220 slides back.
        if (d < _pageStep / -6 && _currentPage < _pageCount)
            moveToNextPage();
        else if (d > _pageStep / 6 && _currentPage > 1)
            moveToPreviousPage();
        else
            moveToPage(_currentPage);
    }
    _dragState = kReleased;
}

void Layer::onTouchCancelled(engine::Touch*) {
    // A drag the system takes away would leave the strip between pages for good: settle it.
    if (_dragState == kDragging) moveToPage(_currentPage);
    _dragState = kReleased;
}

void Layer::moveToPage(int page) {
    if (page < 1 || page > _pageCount) {
        engine::log("Layer: no page %d (1 to %d)", page, _pageCount);
        return;
    }
    // The previous snap is stopped first, or two moves would set the layer's position at once.
    stopActionByTag(kPageMoveTag);
    engine::Action* move =
        engine::MoveTo::create(0.3f, engine::Vec2(static_cast<float>(-(_pageStep * (page - 1) / 2)), 0));
    move->setTag(kPageMoveTag);
    runAction(move);
    // Updated at once, so a drag begun during the slide already counts from the new page.
    _currentPage = page;
}

void Layer::moveToNextPage() { moveToPage(_currentPage + 1); }

void Layer::moveToPreviousPage() { moveToPage(_currentPage - 1); }
