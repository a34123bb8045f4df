/*
 * Runs press tracking for a menu of items, one finger at a time. A began touch on an item
 * highlights it and moves the state from Waiting to Tracking, which turns other fingers away;
 * moves shift the highlight, and lifting activates whichever item is highlighted then. Sprite
 * items keep up to three pictures as children, and updateImages shows the one that fits the
 * enabled and selected flags.
 */
#include "scene/Menu.h"

#include "runtime/Director.h"
#include "runtime/Touch.h"
#include "scene/ScrollView.h"
#include "scene/Sprite.h"

namespace engine {

void MenuItem::activate() {
    if (_enabled && _callback) _callback(this);
}

MenuItemSprite::MenuItemSprite(Node* normal, Node* selected, Node* disabled, Callback cb) : MenuItem(std::move(cb)) {
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
}

// The slot is a reference to the member, so it is updated in place. The early return keeps a
// picture that is set twice from being removed and cleaned up. Zero anchor and position line its
// corner up with the item's origin.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(0, 0);
        addChild(image);
    }
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(_normal, image);
    // The item's size, and so its touch area, follows the normal picture alone; a larger selected
    // picture does not widen it. Null keeps the old size.
    if (image) setContentSize(image->getContentSize());
    updateImages();
}
void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(_selectedImage, image);
    updateImages();
}
void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(_disabled, image);
    updateImages();
}

// Falls back to the normal picture when the wanted one is absent: a disabled item without a
// disabled picture shows the normal one, even while selected.
void MenuItemSprite::updateImages() {
    Node* shown = _normal;
    if (!_enabled && _disabled)
        shown = _disabled;
    else if (_enabled && _selected && _selectedImage)
        shown = _selectedImage;
    for (Node* n : {_normal, _selectedImage, _disabled})
        if (n) n->setVisible(n == shown);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImages();
}
void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}
void MenuItemSprite::setEnabled(bool e) {
    MenuItem::setEnabled(e);
    updateImages();
}
void MenuItemSprite::setOpacity(uint8_t o) {
    MenuItem::setOpacity(o);
    // Hidden pictures are changed too, so a later switch between them shows no jump in opacity.
    for (Node* n : {_normal, _selectedImage, _disabled})
        if (n) n->setOpacity(o);
}
void MenuItemSprite::setColor(const Color3B& c) {
    MenuItem::setColor(c);
    for (Node* n : {_normal, _selectedImage, _disabled})
        if (n) n->setColor(c);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback cb) {
    return makeAutoreleased<MenuItemImage>(Sprite::create(normal), selected.empty() ? nullptr : Sprite::create(selected),
                                           nullptr, std::move(cb));
}
MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback cb) {
    return makeAutoreleased<MenuItemImage>(Sprite::create(normal), selected.empty() ? nullptr : Sprite::create(selected),
                                           disabled.empty() ? nullptr : Sprite::create(disabled), std::move(cb));
}
void MenuItemImage::setNormalPicture(const std::string& name) { setNormalImage(Sprite::create(name)); }
void MenuItemImage::setSelectedPicture(const std::string& name) { setSelectedImage(Sprite::create(name)); }

Menu::Menu(const std::vector<MenuItem*>& items) : _initialItems(items) {}

bool Menu::init() {
    Layer::init();
    Size win = Director::getInstance().getWinSize();
    setPosition(win.width / 2, win.height / 2);
    int z = 0;
    // Null entries are skipped without using up a z value: {A, null, B} gives A 0 and B 1.
    for (MenuItem* item : _initialItems)
        if (item) addChild(item, z++);
    _initialItems.clear();
    _touchMode = TouchMode::OneByOne;
    // Lower runs first, so the menu hears a touch before layers at the default 0.
    _touchPriority = -128;
    _swallowsTouches = true;
    setTouchEnabled(true);
    return true;
}

// Registers as a targeted receiver whatever the touch mode says, since tracking relies on claiming
// the touch.
void Menu::registerWithTouchDispatcher() {
    Director::getInstance().getTouchDispatcher().addTargetedDelegate(this, this, _touchPriority, _swallowsTouches);
}

// The dispatcher knows nothing of visibility, so a hidden ancestor has to be checked for here.
bool Menu::canTrack() const {
    if (!_visible || !_enabled) return false;
    for (const Node* p = _parent; p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

// Tests the touch in each item's own space, so its scale and rotation count. Where items overlap,
// the first in child order wins.
MenuItem* Menu::itemForTouch(Touch* touch) const {
    Vec2 world = touch->getLocation();
    for (Node* child : _children) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        Vec2 local;
        if (!item->worldToNode(world, local)) continue;  // a zero scale never hits
        Size s = item->getContentSize();
        if (Rect(0, 0, s.width, s.height).containsTouch(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (_state != State::Waiting || !canTrack()) return false;
    // Inside a scrolling column only what shows through the column's window can be pressed.
    if (ScrollView::clipsAway(this, touch->getLocation())) return false;
    _selectedItem = itemForTouch(touch);
    // A touch beside the items is not claimed, so it goes on to the receivers behind the menu.
    if (!_selectedItem) return false;
    _selectedItem->selected();
    _state = State::Tracking;
    return true;
}

// The highlight may become null when the finger slides off, and comes back when it slides on to
// the same item or another. Lifting over a gap therefore activates nothing.
void Menu::onTouchMoved(Touch* touch) {
    MenuItem* item = itemForTouch(touch);
    if (item == _selectedItem) return;
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = item;
    if (_selectedItem) _selectedItem->selected();
}

void Menu::onTouchEnded(Touch*) {
    if (_selectedItem) {
        RefPtr<MenuItem> keep(_selectedItem);  // its callback may remove the menu
        // The highlight goes before the callback runs. The dispatcher retains the menu until the
        // dispatch is over, so the state can still be written after a callback that removes it.
        _selectedItem->unselected();
        _selectedItem->activate();
    }
    _state = State::Waiting;
}

void Menu::onTouchCancelled(Touch*) {
    if (_selectedItem) _selectedItem->unselected();
    _state = State::Waiting;
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starting at -padding cancels the extra gap the loop adds. Two items 40 high with padding 10
    // give 90, so y starts at 45 and they land at 25 and -25.
    float height = -padding;
    for (Node* c : _children) height += c->getContentSize().height * c->getScaleY() + padding;
    float y = height / 2;
    for (Node* c : _children) {
        float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

// Same scheme, left to right: widths 60 and 100 with padding 20 total 180, so x starts at -90 and
// the items land at -60 and 40.
void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* c : _children) width += c->getContentSize().width * c->getScaleX() + padding;
    float x = -width / 2;
    for (Node* c : _children) {
        float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

}  // namespace engine
