#pragma once
// The wardrobe: the character stands on a background while seven category
// buttons fly in from the left. A side panel on the right shows one category's
// catalogue, five items a page; touching an item dresses her, unless it is
// still locked, which asks the host for a rewarded video. Soap bubbles keep
// rising across the scene, a pulsing button asks for a video advertisement and
// the settings panel lies on top of everything.
//
// The seven categories are data (dressup_categories.h), walked by the same code
// for building, opening, paging, the lock marks and choosing an item.

#include "engine/input/key_code.h"
#include "game/app/Screen.h"
#include "game/playarea/bubble_field.h"

namespace eng {
class Menu;
class MenuItemImage;
class ParticleSystem;
class Ref;
class Sprite;
}  // namespace eng

struct DressupCategory;

class Dressup_playarea : public Screen<Dressup_playarea> {
public:
    static constexpr float kViewScaleDelay = 0.f;
    static constexpr float kViewScaleDuration = 0.f;
    static constexpr float kBannerTouchOffset = 40.f;
    static constexpr float kVideoTouchGuard = 0.8f;
    static constexpr float kOpenTouchGuard = 1.0f;
    static constexpr float kCheerTouchGuard = 1.0f;
    static constexpr float kBubbleInterval = 0.5f;

    // Entry n of an item array is item n (1 to 10); lock arrays fill only the
    // even entries. The rest stay empty.
    using ItemArray = eng::Sprite* [1100];
    using LockArray = eng::Sprite* [600];

    ~Dressup_playarea() override = default;
    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    void VideoADS_clicked(eng::Ref* sender);
    // Every frame: hides the lock marks of the items unlocked meanwhile.
    void lock_open(float dt);
    // Every 0.5 s: one new bubble.
    void tag_genarate(float dt);
    // The random cheer at (cheer_x, cheer_y); dt is ignored.
    void finel_particle(float dt);
    // Every 0.5 s: drops the cheers that are over.
    void remove_finished_particles(float dt);

    int loop_index = 0;  // the item loops' counter
    // Which category the side panel shows: at most one is 1.
    int hair_open = 0;
    int earring_open = 0;
    int necklace_open = 0;
    int top_open = 0;
    int bracelet_open = 0;
    int prop_open = 0;
    int tail_open = 0;
    int page = 0;  // 0: items 1-5, 1: items 6-10; not clamped
    eng::Sprite* background = nullptr;
    eng::Sprite* hair_button = nullptr;
    eng::Sprite* earring_button = nullptr;
    eng::Sprite* necklace_button = nullptr;
    eng::Sprite* top_button = nullptr;
    eng::Sprite* bracelet_button = nullptr;
    eng::Sprite* prop_button = nullptr;
    eng::Sprite* tail_button = nullptr;
    eng::MenuItemImage* video_button = nullptr;
    eng::Menu* video_menu = nullptr;
    // The make-up on her face, fixed in this scene.
    eng::Sprite* eyelash_sprite = nullptr;
    eng::Sprite* eyebrow_sprite = nullptr;
    eng::Sprite* lips_sprite = nullptr;
    eng::Sprite* eyeshadow_sprite = nullptr;
    eng::Sprite* blusher_sprite = nullptr;
    eng::Sprite* eyes_sprite = nullptr;
    eng::Sprite* character = nullptr;
    // What she wears, one sprite per category.
    eng::Sprite* hair_worn = nullptr;
    eng::Sprite* earring_worn = nullptr;
    eng::Sprite* necklace_worn = nullptr;
    eng::Sprite* top_worn = nullptr;
    eng::Sprite* bracelet_worn = nullptr;
    eng::Sprite* prop_worn = nullptr;
    eng::Sprite* tail_worn = nullptr;
    eng::Sprite* side_panel = nullptr;
    eng::Sprite* next_arrow = nullptr;
    eng::Sprite* prev_arrow = nullptr;
    ItemArray hair_items = {};
    ItemArray earring_items = {};
    ItemArray necklace_items = {};
    ItemArray top_items = {};
    ItemArray bracelet_items = {};
    ItemArray prop_items = {};
    ItemArray tail_items = {};
    LockArray hair_locks = {};
    LockArray earring_locks = {};
    LockArray necklace_locks = {};
    LockArray top_locks = {};
    LockArray bracelet_locks = {};
    LockArray prop_locks = {};
    LockArray tail_locks = {};
    eng::Sprite* bubbles[kBubbleTableSize] = {};  // entry n: the bubble tagged n
    int touched_bubble = 0;
    int bubble_count = 0;  // tag of the newest bubble
    // Where the next cheer goes: the chosen category's worn sprite.
    int cheer_x = 0;
    int cheer_y = 0;
    eng::ParticleSystem* cheer_particle = nullptr;  // null once it has been dropped
    BubbleField bubble_field{this, bubbles, bubble_count, touched_bubble};

private:
    void addCharacter();
    void addCategoryButtons();
    void addSidePanel();
    void addCatalogues();
    void addSettingsPanel();

    // Item sprites first..last of a category: wait, then scale-to in 0.5 s.
    void scaleItems(const DressupCategory& category, int first, int last, float delay, float scale);
    // The category whose open flag is set, or null while the panel is closed.
    const DressupCategory* shownCategory() const;
    void openCategory(const DressupCategory& category);
    void nextPage();
    void previousPage();
    void chooseItem(const DressupCategory& category, int item);
};
