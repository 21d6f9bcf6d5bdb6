#include "game/app/reward_callback.h"

#include "engine/base/log.h"
#include "engine/store/key_value_store.h"
#include "game/app/shared_state.h"

namespace {

void addLastTouched(std::vector<std::string>& keys, PlayArea area, int categoryNumber) {
    if (const ItemCategory* category = findCategory(area, categoryNumber)) {
        keys.push_back(itemKey(*category, category->count->load()));
    }
}

}  // namespace

std::vector<std::string> rewardKeys() {
    std::vector<std::string> keys;
    addLastTouched(keys, PlayArea::Makeup, Makeup_item_clicked.load());
    addLastTouched(keys, PlayArea::Dressup, Dressup_item_clicked.load());
    return keys;
}

void callCppMethod() {
    // Done here, on the caller's thread, and never handed to a frame: the host
    // calls this while the game is in the background, where no frame runs and
    // the phone may end the process at any moment.
    eng::KeyValueStore& store = *eng::KeyValueStore::getInstance();
    const std::vector<std::string> keys = rewardKeys();
    for (const std::string& key : keys)
        store.setBoolForKey(key, true);
    // Both unlocks in one durable write.
    if (!keys.empty()) store.flush();
    eng::logf("get_free_item_video callRewardedVideo");
}
