#include "game/makeup/Makeup_screen_playarea.h"

#include "engine/audio/audio_engine.h"
#include "engine/scene/menu.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "game/app/numbered_names.h"
#include "game/level/level_screen.h"
#include "game/makeup/makeup_categories.h"
#include "game/makeup/makeup_slides.h"
#include "game/makeup/makeup_tool_bar.h"
#include "game/makeup/slide_moves.h"
#include "game/playarea/catalogue_choice.h"
#include "game/playarea/catalogue_locks.h"
#include "game/playarea/finished_particles.h"
#include "game/playarea/random_cheer.h"
#include "game/playarea/video_ads_button.h"
#include "game/settings/Setting_Playarea.h"
#include "game/settings/settings_panel_parts.h"

namespace {

constexpr PlacedSprite kBackground{"Makeup_Bg.png", {384, 512}, 1.f};
constexpr PlacedSprite kCharacter{"makeup_Character.png", {365, 523}, 1.f};
constexpr PlacedSprite kToolPanel{"Penal.png", {384.997955f, 89.693642f}, 1.f};
// The back button waits off the left edge until page 2.
constexpr PlacedSprite kToolNext{"down_panal_next_button.png", {725.422363f, 280.334534f}, 1.f};
constexpr PlacedSprite kToolBack{"down_panal_back_button.png", {-40, 280.334534f}, 1.f};
// The side panel and its arrows start off-screen to the right.
constexpr PlacedSprite kSidePanel{"Side-Penal.png", {1500, 510}, 1.1f};
constexpr PlacedSprite kNextArrow{"Next_Arrow.png", {1500, 130}, 0.8f};
constexpr PlacedSprite kPrevArrow{"Prew_Arrow.png", {1500, 900}, 0.8f};

constexpr eng::Vec2 kPanelOpen{700, 680};
constexpr eng::Vec2 kNextArrowOpen{725.437134f, 365};
constexpr eng::Vec2 kPrevArrowOpen{1500, 980};
constexpr eng::Vec2 kNextArrowOut{1500, 170};
constexpr eng::Vec2 kPrevArrowIn{716, 983};
constexpr eng::Vec2 kPrevArrowOut{1500, 983};
constexpr eng::Vec2 kNextArrowIn{726.437134f, 365};
constexpr eng::Vec2 kVideoMenuAt{60.430603f, 850.25061f};
constexpr eng::Vec2 kCheerAt{358, 560};
constexpr eng::Vec2 kLockMarkAt{40, 30};  // in the item's own coordinates

constexpr float kPanelSlideSeconds = 0.5f;
constexpr float kPressSeconds = 0.2f;
constexpr float kCheerDt = 0.1f;
constexpr int kItemsPerPage = 5;

constexpr int kLockMarkZ = 1;
constexpr int kSettingsZ = 5;
constexpr int kCheerZ = 5;

constexpr int kLensCode = 1;

void playEffect(const char* file) {
    eng::AudioEngine::getInstance()->playEffect(file);
}

eng::Sprite** itemsOf(Makeup_screen_playarea* scene, const MakeupCategory& c) {
    return c.items(*scene);
}

}  // namespace

bool Makeup_screen_playarea::init() {
    if (!Layer::init()) return false;
    enableBackKey();
    tool_page = 1;
    setAnchorPoint({0.5f, 1.f});
    readVisibleSize();

    addFace();
    addToolBar();
    addSidePanel();
    addCatalogues();
    addSettingsPanel();
    startViewScale();

    registerTouchListener();
    enableBackKey();
    addVideoButton(this, buttonScale(), designPoint(kVideoMenuAt.x, kVideoMenuAt.y));
    schedule(&Makeup_screen_playarea::lock_open);
    schedule(&Makeup_screen_playarea::remove_finished_particles, kCleanUpInterval);
    return true;
}

// Every node of the scene's own layout goes in without a z-order but the
// earrings, which are drawn above the settings panel.
eng::Sprite* Makeup_screen_playarea::addPlaced(const PlacedSprite& p) {
    eng::Sprite* sprite = makeSprite(p.image, p.at.x, p.at.y);
    sprite->setScale(p.scale * x_factor, p.scale * y_factor);
    addChild(sprite);
    return sprite;
}

void Makeup_screen_playarea::addFace() {
    background = addPlaced(kBackground);
    character = addPlaced(kCharacter);
    for (int code : kMakeupWornOrder) {
        const MakeupCategory& c = makeupCategory(code);
        eng::Sprite* worn =
            makeSprite(numberedName(c.wornImage, c.firstWorn), c.wornAt.x, c.wornAt.y);
        this->*c.worn = worn;
        addChild(worn, c.wornZ);
    }
}

void Makeup_screen_playarea::addToolBar() {
    tool_panel = addPlaced(kToolPanel);
    tool_next_button = addPlaced(kToolNext);
    tool_back_button = addPlaced(kToolBack);
    for (int code : kMakeupToolOrder) {
        const MakeupCategory& c = makeupCategory(code);
        this->*c.tool = addPlaced({c.toolImage, c.toolStart, 1.f});
    }
}

void Makeup_screen_playarea::addSidePanel() {
    side_panel = addPlaced(kSidePanel);
    next_arrow = addPlaced(kNextArrow);
    prev_arrow = addPlaced(kPrevArrow);
}

// The marks start visible whatever the store holds; lock_open hides the
// unlocked ones on the first frame.
void Makeup_screen_playarea::addCatalogues() {
    for (int code : kMakeupBuildOrder) {
        const MakeupCategory& c = makeupCategory(code);
        eng::Sprite** items = itemsOf(this, c);
        LockArray& locks = this->*c.locks;
        for (loop_index = 1; loop_index <= kItemsPerCategory; ++loop_index) {
            eng::Sprite* item = eng::Sprite::create(numberedName(c.catalogueImage, loop_index));
            items[loop_index] = item;
            item->setScale(c.itemScale * x_factor, c.itemScale * y_factor);
            addChild(item);
            if (eng::Sprite* mark = addLockMark(item, loop_index, kLockMarkAt, kLockMarkZ)) {
                locks[loop_index] = mark;
            }
        }
        const CategoryRow& parked = makeupSlides(code).firstParkingY;
        for (loop_index = 1; loop_index <= kItemsPerCategory; ++loop_index) {
            items[loop_index]->setPosition(designPoint(kParkedX, parked[loop_index - 1]));
        }
    }
}

void Makeup_screen_playarea::addSettingsPanel() {
    if (class Setting_Playarea* panel = Setting_Playarea::create()) addChild(panel, kSettingsZ);
}

void Makeup_screen_playarea::VideoADS_clicked(eng::Ref* /*sender*/) {
    playVideoAd();
    lockInput(kVideoTouchGuard);
}

void Makeup_screen_playarea::onKeyReleased(eng::KeyCode key, eng::Event* /*event*/) {
    if (pressedBack(key)) eng::Director::getInstance()->replaceSceneWith<level_screen>();
}

void Makeup_screen_playarea::lock_open(float /*dt*/) {
    for (int item = 2; item <= kItemsPerCategory; item += 2) {
        for (int code : kMakeupLockPollOrder) {
            const MakeupCategory& c = makeupCategory(code);
            const bool unlocked = hideMarkIfUnlocked(c.unlock, item, (this->*c.locks)[item]);
            if (unlocked && code == kLensCode) eng::logf("makeuplens OPEN %d", item);
        }
    }
}

// Every hit test runs for every touch: one touch can turn the tool bar, flip
// the page, open a category and choose items all at once.
bool Makeup_screen_playarea::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    const eng::Vec2 p = withBannerOffset(touchLocation(touch));

    if (tool_next_button->boundingBox().containsPoint(p)) {
        playEffect("click.mp3");
        ++tool_page;
        turnToolBar(kToolBarNextTurns, int(std::size(kToolBarNextTurns)));
    }
    if (tool_back_button->boundingBox().containsPoint(p)) {
        playEffect("click.mp3");
        --tool_page;
        turnToolBar(kToolBarBackTurns, int(std::size(kToolBarBackTurns)));
    }
    if (next_arrow->boundingBox().containsPoint(p)) nextPage();
    if (prev_arrow->boundingBox().containsPoint(p)) previousPage();

    for (int code : kMakeupToolTouchOrder) {
        const MakeupCategory& c = makeupCategory(code);
        if (this->*c.open == 0 && (this->*c.tool)->boundingBox().containsPoint(p)) {
            openCategory(c);
        }
    }

    // Parked items are off-screen; sliding ones take part where they are.
    for (int code : kMakeupItemTouchOrder) {
        const MakeupCategory& c = makeupCategory(code);
        for (loop_index = 1; loop_index <= kItemsPerCategory; ++loop_index) {
            if (itemsOf(this, c)[loop_index]->boundingBox().containsPoint(p)) {
                chooseItem(c, loop_index);
            }
        }
    }
    return true;
}

// A tool page outside 1 to 3 moves nothing until the buttons bring it back.
void Makeup_screen_playarea::turnToolBar(const ToolBarTurn* turns, int count) {
    for (int t = 0; t < count; ++t) {
        const ToolBarTurn& turn = turns[t];
        if (turn.toPage != tool_page) continue;
        (this->*turn.button)->setPosition(designPoint(turn.buttonAt.x, turn.buttonAt.y));
        const ToolBarPage& leaving = toolBarPage(turn.fromPage);
        for (int k = 0; k < kToolsPerPage; ++k) {
            eng::Sprite* tool = this->*makeupCategory(leaving.codes[k]).tool;
            tool->setPosition(designPoint(turn.awayTo[k].x, turn.awayTo[k].y));
        }
        const ToolBarPage& arriving = toolBarPage(turn.toPage);
        for (int k = 0; k < kToolsPerPage; ++k) {
            eng::Sprite* tool = this->*makeupCategory(arriving.codes[k]).tool;
            tool->setPosition(designPoint(arriving.places[k].x, arriving.places[k].y));
        }
    }
}

// Items 6-10 of the category opened stay where they are, already parked.
void Makeup_screen_playarea::openCategory(const MakeupCategory& category) {
    for (const MakeupCategory& c : kMakeupCategories) {
        this->*c.open = &c == &category ? 1 : 0;
    }
    page = 0;
    lockInput(kOpenTouchGuard);
    playEffect(category.openingSound);

    slideTo(side_panel, kPanelSlideSeconds, designPoint(kPanelOpen.x, kPanelOpen.y));
    slideTo(next_arrow, kPanelSlideSeconds, designPoint(kNextArrowOpen.x, kNextArrowOpen.y));
    slideTo(prev_arrow, kPanelSlideSeconds, designPoint(kPrevArrowOpen.x, kPrevArrowOpen.y));

    const int opened = category.unlock.number;
    eng::Sprite** shown = itemsOf(this, category);
    const PageRow& slots = makeupSlides(opened).openY;
    for (int item = 1; item <= kItemsPerPage; ++item) {
        slideTo(shown[item], kItemSlideSeconds, designPoint(kShownX, slots[item - 1]));
    }

    for (int code : kMakeupToolOrder) {
        if (code == opened) continue;
        const ParkingRow& parking = parkingFor(code, opened);
        eng::Sprite** items = itemsOf(this, makeupCategory(code));
        for (int item = 1; item <= kItemsPerCategory; ++item) {
            const eng::Vec2 to = designPoint(kParkedX, parking.y[item - 1]);
            if (parking.jump) {
                jumpTo(items[item], to);
            } else {
                slideTo(items[item], kItemSlideSeconds, to);
            }
        }
    }
}

// The arrows react whatever the panel shows; a page outside 0 and 1 shows and
// hides nothing until the other arrow brings it back.
void Makeup_screen_playarea::nextPage() {
    slideTo(next_arrow, kPanelSlideSeconds, designPoint(kNextArrowOut.x, kNextArrowOut.y));
    slideTo(prev_arrow, kPanelSlideSeconds, designPoint(kPrevArrowIn.x, kPrevArrowIn.y));
    ++page;
    playEffect("click.mp3");
    if (page != 1) return;
    for (const MakeupCategory& c : kMakeupCategories) {
        if (this->*c.open != 1) continue;
        const MakeupSlides& slides = makeupSlides(c.unlock.number);
        eng::Sprite** items = itemsOf(this, c);
        for (int k = 0; k < kItemsPerPage; ++k) {
            slideTo(items[kItemsPerPage + 1 + k], kItemSlideSeconds,
                    designPoint(kShownX, slides.nextShownY[k]));
            slideTo(items[1 + k], kItemSlideSeconds, designPoint(kParkedX, slides.nextParkedY[k]));
        }
    }
}

void Makeup_screen_playarea::previousPage() {
    slideTo(prev_arrow, kPanelSlideSeconds, designPoint(kPrevArrowOut.x, kPrevArrowOut.y));
    slideTo(next_arrow, kPanelSlideSeconds, designPoint(kNextArrowIn.x, kNextArrowIn.y));
    --page;
    playEffect("click.mp3");
    if (page != 0) return;
    for (const MakeupCategory& c : kMakeupCategories) {
        if (this->*c.open != 1) continue;
        const MakeupSlides& slides = makeupSlides(c.unlock.number);
        eng::Sprite** items = itemsOf(this, c);
        for (int k = 0; k < kItemsPerPage; ++k) {
            slideTo(items[1 + k], kItemSlideSeconds,
                    designPoint(kShownX, slides.previousShownY[k]));
            slideTo(items[kItemsPerPage + 1 + k], kItemSlideSeconds,
                    designPoint(slides.previousParkedX, slides.previousParkedY[k]));
        }
    }
}

void Makeup_screen_playarea::chooseItem(const MakeupCategory& category, int item) {
    rememberTouchedItem(category.unlock, item);
    if (!itemMayBeWorn(category.unlock, item)) return;

    playEffect("texture_change.mp3");
    const PulseStep press[] = {{category.pressScale, kPressSeconds},
                               {category.pressedScale, kPressSeconds}};
    pressPulse(itemsOf(this, category)[item], buttonScale(), press);
    wearItem(this->*category.worn, category.wornImage, *category.unlock.count);
    finel_particle(kCheerDt);
}

// The same place over her face whatever was chosen.
void Makeup_screen_playarea::finel_particle(float /*dt*/) {
    lockInput(kCheerTouchGuard);
    cheer_particle = startRandomCheer();
    if (!cheer_particle) return;
    cheer_particle->setPosition(designPoint(kCheerAt.x, kCheerAt.y));
    cheer_particle->setScale(x_factor, y_factor);
    addChild(cheer_particle, kCheerZ);
}

void Makeup_screen_playarea::remove_finished_particles(float /*dt*/) {
    removeFinishedParticles(this, cheer_particle);
}
