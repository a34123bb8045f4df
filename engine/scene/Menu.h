#pragma once
// Menus and their items. A menu is a targeted receiver (priority -128, swallowing): on touch-down
// it picks the visible, enabled item under the finger (tested in the item's own space), selects
// it and tracks the touch; on release it unselects and activates it.
#include <functional>
#include <string>
#include <vector>

#include "scene/Layer.h"

namespace engine {

class Sprite;

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;
    explicit MenuItem(Callback cb = nullptr) : _callback(std::move(cb)) { _anchorPoint = Vec2(0.5f, 0.5f); }
    virtual void selected() { _selected = true; }
    virtual void unselected() { _selected = false; }
    virtual void activate();
    bool isSelected() const { return _selected; }
    virtual void setEnabled(bool e) { _enabled = e; }
    bool isEnabled() const { return _enabled; }
    void setCallback(Callback cb) { _callback = std::move(cb); }
    // The item's own rectangle, in its parent's space (its bounding box).
    Rect rect() const { return boundingBox(); }

protected:
    Callback _callback;
    bool _selected = false;
    bool _enabled = true;
};

// An item drawn by sprites: the normal picture, and the selected (and disabled) one while so.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback cb = nullptr) {
        return makeAutoreleased<MenuItemSprite>(normal, selected, nullptr, std::move(cb));
    }
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback cb) {
        return makeAutoreleased<MenuItemSprite>(normal, selected, disabled, std::move(cb));
    }
    MenuItemSprite(Node* normal, Node* selected, Node* disabled, Callback cb);
    bool init() override { return true; }

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return _normal; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool e) override;
    void setOpacity(uint8_t o) override;
    void setColor(const Color3B& c) override;

protected:
    void replaceImage(Node*& slot, Node* image);
    void updateImages();
    Node* _normal = nullptr;  // children of the item
    Node* _selectedImage = nullptr;
    Node* _disabled = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback cb = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 Callback cb);
    using MenuItemSprite::MenuItemSprite;
    // Swap pictures by name.
    void setNormalPicture(const std::string& name);
    void setSelectedPicture(const std::string& name);
};

class Menu : public Layer {
public:
    enum class State { Waiting, Tracking };
    static Menu* create() { return createWithArray({}); }
    static Menu* createWithArray(const std::vector<MenuItem*>& items) { return makeAutoreleased<Menu>(items); }
    template <class... I>
    static Menu* create(I*... items) { return createWithArray({items...}); }
    explicit Menu(const std::vector<MenuItem*>& items);
    bool init() override;

    void setEnabled(bool e) { _enabled = e; }
    bool isEnabled() const { return _enabled; }
    State getState() const { return _state; }
    MenuItem* getSelectedItem() const { return _selectedItem; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontallyWithPadding(float padding);

protected:
    void registerWithTouchDispatcher() override;
    // Visible and enabled, and no ancestor hidden: the menu may take a touch.
    bool canTrack() const;
    MenuItem* itemForTouch(Touch* touch) const;

    std::vector<MenuItem*> _initialItems;
    MenuItem* _selectedItem = nullptr;
    State _state = State::Waiting;
    bool _enabled = true;
};

}  // namespace engine
