#include "widgets/Layer.h"

#include "widgets/VelScrollingMenuNew.h"

namespace {
constexpr int kPageMoveTag = 150;
}  // namespace

Layer* Layer::create(const std::vector<engine::MenuItem*>& buttons, const engine::Rect& touchRect) {
    return engine::makeAutoreleased<Layer>(buttons, touchRect);
}

Layer::Layer(const std::vector<engine::MenuItem*>& buttons, const engine::Rect& touchRect)
    : Touch_Rect(touchRect), Pages(buttons) {}

bool Layer::init() {
    engine::Layer::init();
    if (Pages.empty()) {
        engine::log("Layer: no buttons to page through");
        return false;
    }
    for (engine::MenuItem* button : Pages)
        if (!button) {
            engine::log("Layer: a page has no button");
            return false;
        }
    Current_Page = 1;
    Win_Size = engine::Director::getInstance().getWinSize();
    Page_Step = static_cast<int>(Win_Size.width + 300 * Win_Size.width / 1024);

    for (size_t i = 0; i < Pages.size(); ++i) Pages[i]->setPosition(static_cast<float>(int(i) * Page_Step / 2), 0);
    Page_Menu = VelScrollingMenuNew::createWithArray(Pages);
    addChild(Page_Menu);
    // The strip slides in from the left.
    Page_Menu->setPosition(-1600, Win_Size.height / 2);
    Page_Menu->runAction(engine::MoveTo::create(1.5f, engine::Vec2(Win_Size.width / 2, Win_Size.height / 2)));

    Page_Count = static_cast<int>(Pages.size());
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
    float big = (Win_Size.width / 1024 + Win_Size.height / 768) / 2;
    for (engine::MenuItem* button : Pages) {
        // Only the button resting exactly in the middle is the large one; while the strip moves
        // they are all small.
        float x = button->getPositionX() + getPositionX();
        button->setScale(x == 0 ? big : 0.8f * big);
    }
}

engine::Vec2 Layer::inParent(engine::Touch* touch) const {
    return _parent ? _parent->convertTouchToNodeSpace(touch) : touch->getLocation();
}

bool Layer::onTouchBegan(engine::Touch* touch) {
    engine::Vec2 p = inParent(touch);
    if (Touch_Rect.containsPoint(p)) Drag_State = Drag_Running;
    Drag_Start_X = static_cast<int>(p.x);
    return true;
}

void Layer::onTouchMoved(engine::Touch* touch) {
    if (Drag_State != Drag_Running) return;
    float rest = static_cast<float>(Page_Step * (1 - Current_Page) / 2);
    setPosition(rest + (inParent(touch).x - Drag_Start_X), 0);
}

void Layer::onTouchEnded(engine::Touch* touch) {
    if (Drag_State == Drag_Running) {
        int d = static_cast<int>(inParent(touch).x) - Drag_Start_X;
        if (d < Page_Step / -6 && Current_Page < Page_Count)
            moveToNextPage();
        else if (d > Page_Step / 6 && Current_Page > 1)
            moveToPreviousPage();
        else
            moveToPage(Current_Page);
    }
    Drag_State = Drag_Released;
}

void Layer::onTouchCancelled(engine::Touch*) {
    // A drag the system takes away would leave the strip between pages for good: settle it.
    if (Drag_State == Drag_Running) moveToPage(Current_Page);
    Drag_State = Drag_Released;
}

void Layer::moveToPage(int page) {
    if (page < 1 || page > Page_Count) {
        engine::log("Layer: no page %d (1 to %d)", page, Page_Count);
        return;
    }
    stopActionByTag(kPageMoveTag);
    engine::Action* move =
        engine::MoveTo::create(0.3f, engine::Vec2(static_cast<float>(-(Page_Step * (page - 1) / 2)), 0));
    move->setTag(kPageMoveTag);
    runAction(move);
    Current_Page = page;
}

void Layer::moveToNextPage() { moveToPage(Current_Page + 1); }

void Layer::moveToPreviousPage() { moveToPage(Current_Page - 1); }
