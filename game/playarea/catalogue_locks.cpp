#include "game/playarea/catalogue_locks.h"

#include "engine/base/log.h"
#include "engine/scene/sprite.h"
#include "engine/store/key_value_store.h"
#include "game/app/AdmobHelper.h"
#include "game/app/design_space.h"

eng::Sprite* addLockMark(eng::Sprite* item, int number, eng::Vec2 at, int z) {
    if (!isLockableItem(number)) return nullptr;
    const DesignFactors f = designFactors();
    eng::Sprite* mark = eng::Sprite::create("getitem_free_1.png");
    mark->setPosition(at);
    mark->setScale(f.x_factor, f.y_factor);
    item->addChild(mark, z);
    return mark;
}

bool hideMarkIfUnlocked(const ItemCategory& category, int number, eng::Sprite* mark) {
    const bool unlocked =
        eng::KeyValueStore::getInstance()->getBoolForKey(itemKey(category, number));
    if (unlocked && mark) mark->setVisible(false);
    return unlocked;
}

bool itemMayBeWorn(const ItemCategory& category, int number) {
    if (!isLockableItem(number)) return true;
    if (eng::KeyValueStore::getInstance()->getBoolForKey(itemKey(category, number))) return true;
    eng::logf("videos%d", category.count->load());
    AdmobHelper::hint_rewarded();
    return false;
}
