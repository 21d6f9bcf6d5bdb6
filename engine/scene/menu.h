#pragma once
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/scene/node.h"

namespace eng {

class Sprite;
class EventListenerTouchOneByOne;
class Touch;

// A button with a normal and a selected image. The callback gets the item.
class MenuItemImage : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 Callback callback);
    bool initWithImages(const std::string& normalImage, const std::string& selectedImage,
                        Callback callback);

    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    void setCallback(Callback cb) { callback_ = std::move(cb); }
    // The selected image shows while a touch holds the item.
    void selected();
    void unselected();
    bool isSelected() const { return selected_; }
    void activate();
    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return selectedImage_; }

    // Opacity and colour reach both images.
    void setOpacity(uint8_t o) override;
    void setColor(Color3B c) override;

    const char* typeName() const override { return "MenuItemImage"; }
    std::string imageFile() const override;

private:
    Sprite* normal_ = nullptr;         // child
    Sprite* selectedImage_ = nullptr;  // child, hidden unless selected
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// Holds menu items. It is a full-screen node whose position is its origin
// (items are placed relative to it; a new menu sits at (0, 0)). It swallows a
// touch that begins on an enabled, visible item while the menu is enabled and
// it and all its ancestors are visible; the item's selected image shows while
// held, and its callback fires when the touch ends on it.
class Menu : public Node {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItemImage*> items);
    // Convenience for the common one-item menu.
    static Menu* create(MenuItemImage* item);
    bool init() override;
    ~Menu() override;

    void addItem(MenuItemImage* item) { addChild(item); }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }

    const char* typeName() const override { return "Menu"; }

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    MenuItemImage* itemForTouch(Touch* touch) const;
    bool enabled_ = true;
    MenuItemImage* selectedItem_ = nullptr;
    EventListenerTouchOneByOne* listener_ = nullptr;
};

}  // namespace eng
