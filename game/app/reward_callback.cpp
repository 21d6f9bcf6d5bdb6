#include "game/app/reward_callback.h"

#include "engine/base/log.h"
#include "engine/store/key_value_store.h"
#include "game/app/shared_state.h"

namespace {

// True when there was an item to unlock.
bool unlockLastTouched(eng::KeyValueStore& store, PlayArea area, int categoryNumber) {
    const ItemCategory* category = findCategory(area, categoryNumber);
    if (!category) return false;
    store.setBoolForKey(itemKey(*category, category->count->load()), true);
    return true;
}

}  // namespace

void callCppMethod() {
    // Done here, on the caller's thread, and never handed to a frame: the host
    // calls this while the game is in the background, where no frame runs and
    // the phone may end the process at any moment.
    eng::KeyValueStore& store = *eng::KeyValueStore::getInstance();
    const bool makeup = unlockLastTouched(store, PlayArea::Makeup, Makeup_item_clicked.load());
    const bool dressup = unlockLastTouched(store, PlayArea::Dressup, Dressup_item_clicked.load());
    // Both unlocks in one durable write.
    if (makeup || dressup) store.flush();
    eng::logf("get_free_item_video callRewardedVideo");
}
