#include "game/app/reward_callback.h"

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/store/key_value_store.h"
#include "game/app/shared_state.h"

namespace {

void unlockLastTouched(PlayArea area, int categoryNumber) {
    const ItemCategory* category = findCategory(area, categoryNumber);
    if (!category) return;
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    store->setBoolForKey(itemKey(*category, *category->count), true);
    store->flush();
}

void grantReward() {
    unlockLastTouched(PlayArea::Makeup, Makeup_item_clicked);
    unlockLastTouched(PlayArea::Dressup, Dressup_item_clicked);
    eng::logf("get_free_item_video callRewardedVideo");
}

}  // namespace

void callCppMethod() {
    eng::Director* director = eng::Director::getInstance();
    if (director->isMainThread()) {
        grantReward();
    } else {
        director->runOnMainThread(grantReward);
    }
}
