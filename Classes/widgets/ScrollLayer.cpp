/*
 * Lays pages side by side and slides the whole layer by page widths to show one at a time. Touches
 * are refused until the delayed TempMethod() sets _ready; after that one finger owns the drag
 * through _finger, onTouchMoved shifts the layer from the current page's rest position, and the
 * release picks a page. Page changes and snaps go through slideTo(), which also updates
 * _currentPage.
 */
#include "widgets/ScrollLayer.h"

#include <cmath>

#include "shared/GameState.h"

using namespace engine;

namespace {
constexpr float kReadyDelay = 2.0f;
constexpr float kPageMoveTime = 0.3f;
constexpr int kMaxPages = 10;
constexpr int kPageMoveTag = 31;
}  // namespace

ScrollLayer* ScrollLayer::create(const std::vector<Node*>& pages, int widthOffset, Rect touchRect) {
    return makeAutoreleased<ScrollLayer>(pages, widthOffset, touchRect);
}

ScrollLayer::ScrollLayer(const std::vector<Node*>& pages, int widthOffset, Rect touchRect)
    : _pages(pages), _touchRect(touchRect), _widthOffset(widthOffset) {}

bool ScrollLayer::init() {
    if (!Layer::init()) return false;
    _currentPage = 1;
    _ready = false;
    _winSize = Director::getInstance().getWinSize();
    _pageWidth = static_cast<int>(_winSize.width) - _widthOffset;
    for (size_t i = 0; i < _pages.size(); ++i) {
        Node* page = _pages[i];
        // A missing page leaves its place blank: the later ones keep their positions and
        // getPageCount() still counts it.
        if (!page) continue;
        page->setAnchorPoint(Vec2(0, 0));
        page->setPosition(static_cast<float>(i) * static_cast<float>(_pageWidth), 0);
        addChild(page);
    }
    _mayMove = true;
    _touchMode = TouchMode::OneByOne;
    _touchPriority = 0;
    _swallowsTouches = false;
    setTouchEnabled(true);
    runAction(Sequence::create(DelayTime::create(kReadyDelay), CallFunc::create([this] { TempMethod(); })));
    return true;
}

void ScrollLayer::onEnter() {
    Layer::onEnter();
    schedule([this](float) { Page_CHeck(); }, "Page_CHeck", 0);
}

void ScrollLayer::TempMethod() { _ready = true; }

void ScrollLayer::SetTouchOff(bool off) { _mayMove = !off; }

void ScrollLayer::Page_CHeck() {
    // Only an exact rest position counts: mid-move the old page stays reported.
    for (int n = 1; n <= kMaxPages; ++n)
        if (getPositionX() == -_winSize.width * static_cast<float>(n - 1)) Which_Page = n;
}

Vec2 ScrollLayer::locationInParent(const Touch* touch) const {
    return _parent ? _parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

bool ScrollLayer::onTouchBegan(Touch* touch) {
    if (_finger >= 0) return false;
    _dragStartX = static_cast<int>(std::trunc(locationInParent(touch).x));
    // Claimed only with an accepted touch, as onTouchEnded and onTouchCancelled are what set it
    // back to -1.
    if (_ready) _finger = touch->getId();
    return _ready;
}

void ScrollLayer::onTouchMoved(Touch* touch) {
    // A move lifts SetTouchOff(true), so the release after it snaps or turns again.
    _mayMove = true;
    log("multilang move condition");
    Vec2 p = locationInParent(touch);
    if (_ready && IsScrollEnable && _touchRect.containsPoint(p))
        setPosition(static_cast<float>(_pageWidth * (1 - _currentPage)) + (p.x - static_cast<float>(_dragStartX)), 0);
}

void ScrollLayer::onTouchEnded(Touch* touch) {
    // Freed before the early return, or the next touch would be refused.
    _finger = -1;
    // The release turns pages whether or not the strip was allowed to follow the finger.
    if (!_ready || !_mayMove) return;
    Vec2 p = locationInParent(touch);
    if (!_touchRect.containsPoint(p)) {
        moveToPage(_currentPage);
        return;
    }
    // At a page width of 1024 the limit is 341: d = -342 turns to the next page, d = -341 slides
    // back.
    int d = static_cast<int>(std::trunc(p.x)) - _dragStartX;
    if (d < _pageWidth / -3 && _currentPage < getPageCount())
        moveToNextPage();
    else if (d > _pageWidth / 3 && _currentPage > 1)
        moveToPreviousPage();
    else
        moveToPage(_currentPage);
}

void ScrollLayer::onTouchCancelled(Touch*) {
    _finger = -1;
    if (_ready) moveToPage(_currentPage);
}

void ScrollLayer::slideTo(float x, int page) {
    // One page move at a time: a new one takes over from where the strip is.
    stopActionByTag(kPageMoveTag);
    // Overshoots the target a little, then settles on it.
    Action* move = EaseBackOut::create(MoveTo::create(kPageMoveTime, Vec2(x, 0)));
    move->setTag(kPageMoveTag);
    runAction(move);
    _currentPage = page;
}

// Page 1 rests at 0 and each later one a page width further left: 1024 wide, page 3 is at -2048.
// The page is not range-checked here; onTouchEnded checks before it turns.
void ScrollLayer::moveToPage(int page) { slideTo(static_cast<float>(_pageWidth * (1 - page)), page); }
void ScrollLayer::moveToNextPage() { slideTo(static_cast<float>(-_pageWidth * _currentPage), _currentPage + 1); }
void ScrollLayer::moveToPreviousPage() {
    slideTo(static_cast<float>(_pageWidth * (2 - _currentPage)), _currentPage - 1);
}
