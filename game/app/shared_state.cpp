#include "game/app/shared_state.h"

#include "game/app/numbered_names.h"

float scale_view = 1.0f;
int get_rateus_item = 1;
bool is_music_on = true;
int LanguageID = 0;

std::atomic<int> Makeup_item_clicked = 0;
std::atomic<int> Dressup_item_clicked = 0;

std::atomic<int> Makeup_eye_lens_count = 0;
std::atomic<int> Makeup_eye_lash_count = 0;
std::atomic<int> Makeup_eye_shadow_count = 0;
std::atomic<int> Makeup_hair_count = 0;
std::atomic<int> Makeup_lips_count = 0;
std::atomic<int> Makeup_blush_count = 0;
std::atomic<int> Makeup_eyebrow_count = 0;
std::atomic<int> Makeup_earing_count = 0;
std::atomic<int> Makeup_neckless_count = 0;
std::atomic<int> Dressup_dress_top_count = 0;
std::atomic<int> Dressup_earing_count = 0;
std::atomic<int> Dressup_hair_count = 0;
std::atomic<int> Dressup_neckless_count = 0;
std::atomic<int> Dressup_braclate_count = 0;
std::atomic<int> Dressup_prop_count = 0;
std::atomic<int> Dressup_tail_count = 0;

class Setting_Playarea* Setting_Playarea = nullptr;

const char* AppActivityClassName = "com/zephyrinestudio/quorimbel/AppActivity";

eng::KeyValueStore* set_language = nullptr;
eng::KeyValueStore* chack_lock = nullptr;
eng::KeyValueStore* temp_lang = nullptr;
eng::KeyValueStore* temp = nullptr;

void resetSharedState() {
    scale_view = 1.0f;
    get_rateus_item = 1;
    is_music_on = true;
    LanguageID = 0;
    Makeup_item_clicked = 0;
    Dressup_item_clicked = 0;
    for (const ItemCategory& c : kItemCategories)
        *c.count = 0;
    Setting_Playarea = nullptr;
    set_language = nullptr;
    chack_lock = nullptr;
    temp_lang = nullptr;
    temp = nullptr;
}

std::string itemKey(const ItemCategory& category, int item) {
    return numberedName(category.keyFormat, item);
}
