/*
 * Builds and runs one scrolling column of thumbnails from a ColumnLayout. The constructor gives
 * each thumbnail a tag that encodes its item number, and Item_Number reads the number back from
 * the tag when the shared tap callback reports a thumbnail. Open and Close switch the view's
 * visibility and touch together, and Is_Open relies on that visibility alone.
 */
#include "levels/makeover/ItemColumn.h"

#include <cstdio>
#include <string>

#include "widgets/MenuTouchDown.h"

using namespace engine;

namespace {
constexpr float kBelowScreen = -2000, kBelowStep = 200;
constexpr float kFlyDelay = 0.5f, kFlyTime = 1.0f;

// The pattern must hold exactly one integer conversion; a name longer than 127 characters is cut
// short.
std::string numbered(const char* pattern, int n) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}
}  // namespace

ItemColumn::ItemColumn(Node* parent, const ColumnLayout& layout, MenuItem::Callback onTap) : _layout(layout) {
    Item_View = ScrollView::create(layout.viewSize);
    parent->addChild(Item_View, layout.z);
    Item_View->setPosition(layout.viewPosition);
    Item_View->setDirection(ScrollView::Direction::Vertical);
    Item_View->setContentSize(layout.contentSize);
    Item_View->setVisible(false);
    Item_View->setTouchEnabled(false);
    for (int n = layout.first; n <= layout.last; ++n) {
        float k = static_cast<float>(n - layout.first);
        std::string picture = numbered(layout.thumbPicture, n);
        MenuItemImage* thumb = MenuItemImage::create(picture, "", onTap);
        thumb->setScale(layout.thumbScale);
        thumb->setTag(layout.tagBase + n);
        MenuTouchDown* menu = MenuTouchDown::create(thumb);
        menu->setPosition(kThumbX, layout.layoutY + layout.layoutStep * k);
        Item_View->getContainer()->addChild(menu);
        Thumbnail.push_back(thumb);
        Thumbnail_Menu.push_back(menu);
    }
}

void ItemColumn::Open(float slideY, float slideStep) {
    Item_View->setTouchEnabled(true);
    Item_View->setVisible(true);
    Item_View->setContentOffset(Vec2(0, 0));
    // From below the screen, the lower thumbnails travelling further, all arriving together.
    for (size_t k = 0; k < Thumbnail_Menu.size(); ++k) {
        MenuTouchDown* menu = Thumbnail_Menu[k];
        float fk = static_cast<float>(k);
        // Every flight lasts the same time, so a longer way means a faster thumbnail. With slideY
        // 50 and slideStep 140, number 0 climbs from -2000 to 50 (2050), number 8 from -400 to
        // 1170 (1570).
        menu->setPosition(menu->getPositionX(), kBelowScreen + kBelowStep * fk);
        // Close leaves flights running, so a quick reopening must drop the old one before starting
        // its own.
        menu->stopAllActions();
        menu->runAction(Sequence::create(DelayTime::create(kFlyDelay),
                                         MoveTo::create(kFlyTime, Vec2(menu->getPositionX(), slideY + slideStep * fk))));
    }
}

void ItemColumn::Close() {
    Item_View->setTouchEnabled(false);
    Item_View->setVisible(false);
}

int ItemColumn::Item_Number(const Ref* thumbnail) const {
    // The cast and the subtraction are unchecked, so pass only this column's thumbnails: with
    // tagBase 1000, tag 1003 gives item 3.
    return static_cast<const Node*>(thumbnail)->getTag() - _layout.tagBase;
}

MenuItemImage* ItemColumn::Thumbnail_For(int n) const {
    // A worn item need not have a thumbnail: a column from 3 to 10 returns nullptr for item 2 and
    // index 0 for item 3.
    if (n < _layout.first || n > _layout.last) return nullptr;
    return Thumbnail[static_cast<size_t>(n - _layout.first)];
}
