#pragma once
// One category's column of thumbnails at the right edge of a make-over level: a clipped vertical
// scroll view whose content holds, for every item number, a thumbnail in its own touch-down menu
// (so scrolling the column picks nothing). It is built hidden and untouchable; opening it scrolls
// back to the lowest items and lets the thumbnails fly up into place from below the screen.
#include <vector>

#include "engine.h"

class MenuTouchDown;

// Where a column stands and how its thumbnails sit, in the level layer's coordinates.
struct ColumnLayout {
    const char* thumbPicture;  // pattern with the item number, e.g. "MakeUp_Panel_Hair_%d.png"
    int first, last;           // item numbers, lowest at the bottom
    int tagBase;               // thumbnail n has tag tagBase + n
    engine::Vec2 viewPosition;
    engine::Size viewSize;
    engine::Size contentSize;
    float thumbScale;
    float layoutY, layoutStep;  // the k-th thumbnail (k from 0) is built at y = layoutY + layoutStep * k
    float slideY, slideStep;    // and flies in to y = slideY + slideStep * k
    int z;                      // in the level layer
};

class ItemColumn {
public:
    static constexpr float kThumbX = 40;

    // Adds the column to `parent`, hidden and untouchable; every thumbnail calls `onTap`.
    ItemColumn(engine::Node* parent, const ColumnLayout& layout, engine::MenuItem::Callback onTap);

    bool Is_Open() const { return Item_View->isVisible(); }
    // Touchable and visible, back at its start, the thumbnails flying in to the layout's places.
    void Open() { Open(_layout.slideY, _layout.slideStep); }
    void Open(float slideY, float slideStep);
    // Untouchable and invisible.
    void Close();

    const ColumnLayout& Layout() const { return _layout; }
    int Count() const { return _layout.last - _layout.first + 1; }
    // The item number a thumbnail stands for.
    int Item_Number(const engine::Ref* thumbnail) const;
    // Thumbnail of item n (nullptr outside the column's range).
    engine::MenuItemImage* Thumbnail_For(int n) const;

    engine::ScrollView* Item_View = nullptr;
    std::vector<engine::MenuItemImage*> Thumbnail;  // k-th from the bottom
    std::vector<MenuTouchDown*> Thumbnail_Menu;

private:
    ColumnLayout _layout;
};
