#pragma once
// State shared between the screens for one run of the app, and the table of
// the sixteen unlockable item categories.
//
// Everything here is touched on the main thread only, except what the reward
// callback reads from the host's threads: the two category variables and the
// counts. Those are atomic, so that read is never a data race.

#include <array>
#include <atomic>
#include <string>

namespace eng {
class KeyValueStore;
}

// Vertical scale that leaves room for the host's banner; 1.0 until the host
// has answered once.
extern float scale_view;
// Rate lock of the level screen: 1 locked, 2 unlocked.
extern int get_rateus_item;
// Sound switch of this run (not persisted).
extern bool is_music_on;
// Language button (0 to 10) pressed last in the language overlay.
extern int LanguageID;

// Category (see kItemCategories) of the item touched last in each play area;
// 0 until the first touch. Never reset.
extern std::atomic<int> Makeup_item_clicked;
extern std::atomic<int> Dressup_item_clicked;

// Number (1 to 10) of the item touched last, one per category.
extern std::atomic<int> Makeup_eye_lens_count;
extern std::atomic<int> Makeup_eye_lash_count;
extern std::atomic<int> Makeup_eye_shadow_count;
extern std::atomic<int> Makeup_hair_count;
extern std::atomic<int> Makeup_lips_count;
extern std::atomic<int> Makeup_blush_count;
extern std::atomic<int> Makeup_eyebrow_count;
extern std::atomic<int> Makeup_earing_count;
extern std::atomic<int> Makeup_neckless_count;
extern std::atomic<int> Dressup_dress_top_count;
extern std::atomic<int> Dressup_earing_count;
extern std::atomic<int> Dressup_hair_count;
extern std::atomic<int> Dressup_neckless_count;
extern std::atomic<int> Dressup_braclate_count;
extern std::atomic<int> Dressup_prop_count;
extern std::atomic<int> Dressup_tail_count;

// The spa scene's settings panel (owned by the scene graph). The variable
// hides the class name wherever this header is seen: name the type as
// `class Setting_Playarea` there (`Setting_Playarea::create()` still works).
extern class Setting_Playarea* Setting_Playarea;

// The host class every host call addresses.
extern const char* AppActivityClassName;

// Cached handles to the store's single instance.
extern eng::KeyValueStore* set_language;
extern eng::KeyValueStore* chack_lock;
extern eng::KeyValueStore* temp_lang;
extern eng::KeyValueStore* temp;

// Puts every variable above back to its value at launch. A process launches
// once; tests launch the app many times in one process.
void resetSharedState();

enum class PlayArea { Makeup, Dressup };

// One category of lockable catalogue items: its number in its play area (the
// value of Makeup_item_clicked or Dressup_item_clicked), the variable holding
// the item touched last, and the format of its items' unlock keys.
struct ItemCategory {
    PlayArea area;
    int number;
    std::atomic<int>* count;
    const char* keyFormat;
};

// Listed in the order in which the first run seeds the unlock keys.
inline constexpr std::array<ItemCategory, 16> kItemCategories{{
    {PlayArea::Makeup, 1, &Makeup_eye_lens_count, "makeuplens[%d]"},
    {PlayArea::Makeup, 2, &Makeup_eye_lash_count, "makeuplash[%d]"},
    {PlayArea::Makeup, 3, &Makeup_eye_shadow_count, "makeupshadow[%d]"},
    {PlayArea::Makeup, 7, &Makeup_eyebrow_count, "makeupeyebrow[%d]"},
    {PlayArea::Makeup, 4, &Makeup_hair_count, "makeuphair[%d]"},
    {PlayArea::Makeup, 5, &Makeup_lips_count, "makeuplips[%d]"},
    {PlayArea::Makeup, 6, &Makeup_blush_count, "makeupblush[%d]"},
    {PlayArea::Makeup, 8, &Makeup_earing_count, "makeupearing[%d]"},
    {PlayArea::Makeup, 9, &Makeup_neckless_count, "makeupneckless[%d]"},
    {PlayArea::Dressup, 1, &Dressup_dress_top_count, "dress[%d]"},
    {PlayArea::Dressup, 3, &Dressup_hair_count, "hair[%d]"},
    {PlayArea::Dressup, 5, &Dressup_braclate_count, "braclate[%d]"},
    {PlayArea::Dressup, 6, &Dressup_prop_count, "prop[%d]"},
    {PlayArea::Dressup, 2, &Dressup_earing_count, "earing[%d]"},
    {PlayArea::Dressup, 4, &Dressup_neckless_count, "neckless[%d]"},
    {PlayArea::Dressup, 7, &Dressup_tail_count, "tail[%d]"},
}};

// Items 2, 4, 6, 8 and 10 of every category start locked.
inline constexpr int kItemsPerCategory = 10;
constexpr bool isLockableItem(int item) {
    return item % 2 == 0 && item >= 2 && item <= 10;
}

// The category with that number in that play area, or null (0 or out of range).
constexpr const ItemCategory* findCategory(PlayArea area, int number) {
    for (const ItemCategory& c : kItemCategories) {
        if (c.area == area && c.number == number) return &c;
    }
    return nullptr;
}

// Unlock key of an item, e.g. "makeuplens[4]".
std::string itemKey(const ItemCategory& category, int item);
