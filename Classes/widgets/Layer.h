#pragma once
// The level strip's paging container: one button per page, dragged sideways with the finger and
// snapped to a page on release. The button resting in the middle is drawn larger.
//
// The class keeps its name, Layer, beside the engine's own engine::Layer. Inside any screen (an
// engine layer) a bare `Layer` names the engine's, so the game calls this one by its other name,
// LevelStrip, and never needs `::Layer`; where both headers meet under `using namespace engine`,
// a bare `Layer` does not compile rather than pick one.
#include <vector>

#include "engine.h"

class VelScrollingMenuNew;

class Layer : public engine::Layer {
public:
    // One button per page, in page order; a drag counts only if it starts inside `touchRect`
    // (in the parent's coordinates). Nothing when there are no buttons or one is missing.
    static Layer* create(const std::vector<engine::MenuItem*>& buttons, const engine::Rect& touchRect);
    Layer(const std::vector<engine::MenuItem*>& buttons, const engine::Rect& touchRect);
    bool init() override;

    void moveToPage(int page);
    void moveToNextPage();
    void moveToPreviousPage();

    int getCurrentPage() const { return _currentPage; }
    int getPageStep() const { return _pageStep; }
    VelScrollingMenuNew* getMenu() const { return _pageMenu; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void update(float dt) override;

private:
    enum { kNoDrag = 0, kDragging = 1, kReleased = 2 };

    // Touches are read in the parent's coordinates, where the strip itself moves.
    engine::Vec2 inParent(engine::Touch* touch) const;

    engine::Size _winSize;
    int _pageStep = 0;  // neighbouring buttons are half a step apart
    engine::Rect _touchRect;
    int _dragState = kNoDrag;
    int _currentPage = 1;
    int _pageCount = 0;
    int _dragStartX = 0;
    std::vector<engine::MenuItem*> _pages;  // owned by the menu
    VelScrollingMenuNew* _pageMenu = nullptr;
};

using LevelStrip = Layer;
