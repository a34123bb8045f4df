#pragma once
// The level strip's paging container: one button per page, dragged sideways with the finger and
// snapped to a page on release. The button resting in the middle is drawn larger.
// (The global `Layer` is this strip; the engine's own layer is `engine::Layer`.)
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

    int getCurrentPage() const { return Current_Page; }
    int getPageStep() const { return Page_Step; }
    VelScrollingMenuNew* getMenu() const { return Page_Menu; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void update(float dt) override;

private:
    enum { Drag_None = 0, Drag_Running = 1, Drag_Released = 2 };

    // Touches are read in the parent's coordinates, where the strip itself moves.
    engine::Vec2 inParent(engine::Touch* touch) const;

    engine::Size Win_Size;
    int Page_Step = 0;  // neighbouring buttons are half a step apart
    engine::Rect Touch_Rect;
    int Drag_State = Drag_None;
    int Current_Page = 1;
    int Page_Count = 0;
    int Drag_Start_X = 0;
    std::vector<engine::MenuItem*> Pages;  // owned by the menu
    VelScrollingMenuNew* Page_Menu = nullptr;
};
