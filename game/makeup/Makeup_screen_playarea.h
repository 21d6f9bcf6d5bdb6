#pragma once
// The makeup table: the princess's face and shoulders over a background, a
// tool bar at the bottom offering nine tools three at a time, and a side panel
// on the right into which the chosen tool's ten items slide, five a page.
// Touching an item puts it on her, unless it is still locked, which asks the
// host for a rewarded video. A pulsing button asks for a video advertisement
// and the settings panel sits in the top-left corner.
//
// The nine categories are data (makeup_categories.h), their slides and parking
// points too (makeup_slides.h), and so are the tool bar's pages
// (makeup_tool_bar.h); the wardrobe's catalogue units do the locks, the choice
// and the cheer.

#include "engine/input/key_code.h"
#include "game/app/Screen.h"

namespace eng {
class Menu;
class MenuItemImage;
class ParticleSystem;
class Ref;
class Sprite;
}  // namespace eng

struct MakeupCategory;
struct ToolBarTurn;

// A node of the layout: image, design position and scale (times the design
// scale).
struct PlacedSprite {
    const char* image;
    eng::Vec2 at;
    float scale;
};

class Makeup_screen_playarea : public Screen<Makeup_screen_playarea> {
public:
    static constexpr float kViewScaleDelay = 0.f;
    static constexpr float kViewScaleDuration = 0.f;
    static constexpr float kBannerTouchOffset = 40.f;
    static constexpr float kVideoTouchGuard = 0.8f;
    static constexpr float kOpenTouchGuard = 0.7f;
    static constexpr float kCheerTouchGuard = 0.7f;
    static constexpr float kCleanUpInterval = 0.5f;

    // Entry n of an item array is item n (1 to 10); lock arrays fill only the
    // even entries. The rest stay empty.
    using ItemArray = eng::Sprite* [1100];
    using EarringItemArray = eng::Sprite* [1001];
    using LockArray = eng::Sprite* [800];

    ~Makeup_screen_playarea() override = default;
    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    void VideoADS_clicked(eng::Ref* sender);
    // Every frame: hides the lock marks of the items unlocked meanwhile.
    void lock_open(float dt);
    // The random cheer over her face; dt is ignored.
    void finel_particle(float dt);
    // Every 0.5 s: drops the cheers that are over.
    void remove_finished_particles(float dt);

    int loop_index = 0;  // the item loops' counter
    // Which category the side panel shows: at most one is 1.
    int lens_open = 0;
    int lash_open = 0;
    int shadow_open = 0;
    int hair_open = 0;
    int lips_open = 0;
    int blush_open = 0;
    int earring_open = 0;
    int necklace_open = 0;
    int eyebrow_open = 0;
    int page = 0;       // 0: items 1-5, 1: items 6-10; not clamped
    int tool_page = 0;  // tool-bar page 1 to 3 (init sets 1); not clamped
    eng::MenuItemImage* video_button = nullptr;
    eng::Menu* video_menu = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* tool_panel = nullptr;
    eng::Sprite* lens_tool = nullptr;
    eng::Sprite* lash_tool = nullptr;
    eng::Sprite* shadow_tool = nullptr;
    eng::Sprite* comb_tool = nullptr;
    eng::Sprite* eyebrow_tool = nullptr;
    eng::Sprite* necklace_tool = nullptr;
    eng::Sprite* earring_tool = nullptr;
    eng::Sprite* lipstick_tool = nullptr;
    eng::Sprite* blusher_tool = nullptr;
    eng::Sprite* tool_next_button = nullptr;
    eng::Sprite* tool_back_button = nullptr;
    // The make-up on her face.
    eng::Sprite* eyebrow_worn = nullptr;
    eng::Sprite* lips_worn = nullptr;
    eng::Sprite* shadow_worn = nullptr;
    eng::Sprite* blush_worn = nullptr;
    eng::Sprite* character = nullptr;
    eng::Sprite* lens_worn = nullptr;
    eng::Sprite* lash_worn = nullptr;
    eng::Sprite* hair_worn = nullptr;
    eng::Sprite* earring_worn = nullptr;
    eng::Sprite* necklace_worn = nullptr;
    eng::Sprite* side_panel = nullptr;
    eng::Sprite* next_arrow = nullptr;
    eng::Sprite* prev_arrow = nullptr;
    ItemArray lens_items = {};
    ItemArray lash_items = {};
    ItemArray shadow_items = {};
    ItemArray hair_items = {};
    ItemArray eyebrow_items = {};
    EarringItemArray earring_items = {};
    ItemArray necklace_items = {};
    ItemArray lips_items = {};
    ItemArray blush_items = {};
    LockArray lens_locks = {};
    LockArray lash_locks = {};
    LockArray shadow_locks = {};
    LockArray hair_locks = {};
    LockArray earring_locks = {};
    LockArray necklace_locks = {};
    LockArray eyebrow_locks = {};
    LockArray lips_locks = {};
    LockArray blush_locks = {};
    eng::ParticleSystem* cheer_particle = nullptr;  // null once it has been dropped

private:
    eng::Sprite* addPlaced(const PlacedSprite& p);
    void addFace();
    void addToolBar();
    void addSidePanel();
    void addCatalogues();
    void addSettingsPanel();

    void turnToolBar(const ToolBarTurn* turns, int count);
    void openCategory(const MakeupCategory& category);
    void nextPage();
    void previousPage();
    void chooseItem(const MakeupCategory& category, int item);
};
