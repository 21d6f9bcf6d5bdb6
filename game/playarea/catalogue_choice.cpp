#include "game/playarea/catalogue_choice.h"

#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "game/app/numbered_names.h"

void rememberTouchedItem(const ItemCategory& category, int number) {
    // The count before the category: a reward read on a host thread that sees
    // the new category also sees its item.
    *category.count = number;
    std::atomic<int>& clicked =
        category.area == PlayArea::Dressup ? Dressup_item_clicked : Makeup_item_clicked;
    clicked = category.number;
}

void wearItem(eng::Sprite* worn, const char* wornImage, int number) {
    worn->setTexture(numberedName(wornImage, number));
}

bool cardTouched(const eng::Node* card, eng::Vec2 p) {
    if (card->getScaleX() == 0.f || card->getScaleY() == 0.f) return false;
    return card->boundingBox().containsPoint(p);
}
