#include "game/app/reward_callback.h"

#include "engine/base/log.h"
#include "engine/store/key_value_store.h"
#include "game/app/shared_state.h"

namespace {

void unlockLastTouched(PlayArea area, int categoryNumber) {
    const ItemCategory* category = findCategory(area, categoryNumber);
    if (!category) return;
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    store->setBoolForKey(itemKey(*category, category->count->load()), true);
    store->flush();
}

}  // namespace

void callCppMethod() {
    // Done here, on the caller's thread, and never handed to a frame: the host
    // calls this while the game is in the background, where no frame runs and
    // the phone may end the process at any moment.
    unlockLastTouched(PlayArea::Makeup, Makeup_item_clicked.load());
    unlockLastTouched(PlayArea::Dressup, Dressup_item_clicked.load());
    eng::logf("get_free_item_video callRewardedVideo");
}
