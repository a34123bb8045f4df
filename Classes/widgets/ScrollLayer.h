#pragma once
// The tool pager along the bottom of the spa levels and the make-up level: full-width pages side
// by side that follow a sideways drag inside a touch rectangle and snap to a page on release.
// The page at rest goes into Which_Page every frame, so the scene knows which tools are showing.
// It listens at priority 0 without swallowing: the scene and the recognisers see every touch too.
// It follows one finger at a time: a second finger's swipe turns no page under the first.
#include <vector>

#include "engine.h"

class ScrollLayer : public engine::Layer {
public:
    // `pages` in page order (they become children); page width = window width - widthOffset;
    // `touchRect` in the parent's coordinates.
    static ScrollLayer* create(const std::vector<engine::Node*>& pages, int widthOffset, engine::Rect touchRect);
    ScrollLayer(const std::vector<engine::Node*>& pages, int widthOffset, engine::Rect touchRect);
    bool init() override;

    void moveToPage(int page);
    void moveToNextPage();
    void moveToPreviousPage();
    // true: the next release without a move neither snaps nor turns (a tool was just picked up).
    void SetTouchOff(bool off);
    // Every frame while on stage: Which_Page follows the page the strip rests on exactly.
    void Page_CHeck();
    // Two seconds after creation: from now on touches are taken.
    void TempMethod();

    int getCurrentPage() const { return _currentPage; }
    int getPageCount() const { return static_cast<int>(_pages.size()); }
    int getPageWidth() const { return _pageWidth; }

    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    // The strip goes back to the page it left.
    void onTouchCancelled(engine::Touch* touch) override;

private:
    engine::Vec2 locationInParent(const engine::Touch* touch) const;
    void slideTo(float x, int page);

    std::vector<engine::Node*> _pages;  // handed over at creation, owned by the tree after init
    engine::Size _winSize;
    engine::Rect _touchRect;
    int _widthOffset = 0;
    int _pageWidth = 0;
    int _currentPage = 1;
    int _dragStartX = 0;
    int _finger = -1;  // the touch it follows
    bool _ready = false;
    bool _mayMove = true;
};
