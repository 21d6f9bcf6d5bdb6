#include "engine/scene/menu.h"

#include "engine/base/create.h"
#include "engine/director/current_director.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/scene/sprite.h"

namespace eng {

// --- MenuItemImage

MenuItemImage* MenuItemImage::create(const std::string& normalImage,
                                     const std::string& selectedImage, Callback callback) {
    MenuItemImage* item = createObject<MenuItemImage>();
    if (item) item->initWithImages(normalImage, selectedImage, std::move(callback));
    return item;
}

bool MenuItemImage::initWithImages(const std::string& normalImage, const std::string& selectedImage,
                                   Callback callback) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    callback_ = std::move(callback);
    normal_ = Sprite::create(normalImage);
    if (normal_) {
        normal_->setAnchorPoint(Vec2(0, 0));
        addChild(normal_);
        setContentSize(normal_->getContentSize());
    }
    if (!selectedImage.empty()) {
        selectedImage_ = Sprite::create(selectedImage);
        if (selectedImage_) {
            selectedImage_->setAnchorPoint(Vec2(0, 0));
            selectedImage_->setVisible(false);
            addChild(selectedImage_);
        }
    }
    return true;
}

void MenuItemImage::selected() {
    selected_ = true;
    // Without a usable selected image the normal one stays.
    if (selectedImage_ && selectedImage_->getTexture()) {
        selectedImage_->setVisible(true);
        if (normal_) normal_->setVisible(false);
    }
}

void MenuItemImage::unselected() {
    selected_ = false;
    if (selectedImage_) selectedImage_->setVisible(false);
    if (normal_) normal_->setVisible(true);
}

void MenuItemImage::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItemImage> keep(this);  // the callback may remove the item
    Callback callback = callback_;
    callback(this);
}

void MenuItemImage::setOpacity(uint8_t o) {
    Node::setOpacity(o);
    if (normal_) normal_->setOpacity(o);
    if (selectedImage_) selectedImage_->setOpacity(o);
}

void MenuItemImage::setColor(Color3B c) {
    Node::setColor(c);
    if (normal_) normal_->setColor(c);
    if (selectedImage_) selectedImage_->setColor(c);
}

std::string MenuItemImage::imageFile() const {
    return normal_ ? normal_->imageFile() : "";
}

// --- Menu

Menu* Menu::create() {
    return createObject<Menu>();
}

Menu* Menu::create(std::initializer_list<MenuItemImage*> items) {
    Menu* menu = create();
    if (!menu) return nullptr;
    for (MenuItemImage* item : items) {
        if (item) menu->addItem(item);
    }
    return menu;
}

Menu* Menu::create(MenuItemImage* item) {
    Menu* menu = create();
    if (menu && item) menu->addItem(item);
    return menu;
}

bool Menu::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getVisibleSize());
    setPosition(Vec2(0, 0));
    listener_ = EventListenerTouchOneByOne::create();
    if (!listener_) return false;
    listener_->retain();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    listener_->onTouchCancelled = [this](Touch* touch, Event*) { onTouchCancelled(touch); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_,
                                                                                          this);
    return true;
}

Menu::~Menu() {
    if (selectedItem_) selectedItem_->release();
    if (!listener_) return;
    if (EventDispatcher* d = currentDispatcher()) d->removeEventListener(listener_);
    listener_->release();
}

MenuItemImage* Menu::itemForTouch(Touch* touch) const {
    // Boxes in world space: no inversion, so an item (or an ancestor) scaled
    // to 0 is hit only at its own position.
    const Vec2 point = touch->getLocation();
    for (const Node* p = this; p; p = p->getParent()) {
        if (!p->isVisible()) return nullptr;
    }
    const std::vector<Node*> order = childrenInDrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Size size = item->getContentSize();
        const Rect box =
            item->nodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
        if (box.containsPoint(point)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (!enabled_ || selectedItem_) return false;
    MenuItemImage* item = itemForTouch(touch);
    if (!item) return false;
    item->retain();
    selectedItem_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    MenuItemImage* item = enabled_ ? itemForTouch(touch) : nullptr;
    if (item == selectedItem_) return;
    if (selectedItem_) {
        selectedItem_->unselected();
        selectedItem_->release();
    }
    selectedItem_ = item;
    if (item) {
        item->retain();
        item->selected();
    }
}

void Menu::onTouchEnded(Touch* touch) {
    MenuItemImage* item = selectedItem_;
    selectedItem_ = nullptr;
    if (!item) return;
    RefPtr<Menu> keep(this);  // the callback may remove the menu
    item->unselected();
    // Only a touch that ends on the item it holds presses it.
    if (enabled_ && itemForTouch(touch) == item) item->activate();
    item->release();
}

void Menu::onTouchCancelled(Touch* /*touch*/) {
    MenuItemImage* item = selectedItem_;
    selectedItem_ = nullptr;
    if (!item) return;
    item->unselected();
    item->release();
}

}  // namespace eng
