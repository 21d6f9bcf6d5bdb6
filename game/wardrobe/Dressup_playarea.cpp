#include "game/wardrobe/Dressup_playarea.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/menu.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "game/app/numbered_names.h"
#include "game/level/level_screen.h"
#include "game/playarea/catalogue_choice.h"
#include "game/playarea/catalogue_locks.h"
#include "game/playarea/finished_particles.h"
#include "game/playarea/random_cheer.h"
#include "game/playarea/video_ads_button.h"
#include "game/settings/Setting_Playarea.h"
#include "game/settings/settings_panel_parts.h"
#include "game/wardrobe/dressup_categories.h"

namespace {

// Layer units, without the design factors.
constexpr BubbleLane kBubbleLanes[] = {
    {{80, -300}, {150, 1500}, 0.9f, 0.5f},  {{150, -350}, {200, 1500}, 0.8f, 0.5f},
    {{300, -350}, {400, 1500}, 0.8f, 0.5f}, {{400, -350}, {500, 1500}, 0.7f, 0.5f},
    {{700, -350}, {600, 1500}, 0.8f, 1.0f},
};

// The make-up she always wears here; the makeup table's choices stay there.
struct FaceSprite {
    eng::Sprite* Dressup_playarea::*field;
    const char* image;
    eng::Vec2 at;
    float scale;  // times the design scale
};
constexpr FaceSprite kFace[] = {
    {&Dressup_playarea::eyebrow_sprite, "Eye-Brow-1_Use.png", {412.952057f, 840.46051f}, 0.23f},
    {&Dressup_playarea::eyeshadow_sprite,
     "Eye-Shadow-8_Use.png",
     {413.950409f, 827.481873f},
     0.23f},
    {&Dressup_playarea::eyelash_sprite, "Eye Lash 1_Use.png", {411.953674f, 827.481873f}, 0.23f},
    {&Dressup_playarea::blusher_sprite, "Blusher 1_Use.png", {411.953674f, 799.52771f}, 0.23f},
    {&Dressup_playarea::eyes_sprite, "Dressupeyes_Use.png", {412.952057f, 826.483459f}, 1.f},
    {&Dressup_playarea::lips_sprite, "Dressuplips_Use.png", {411.953674f, 788.545776f}, 1.f},
};

// Items k and k + 5 share slot k.
constexpr eng::Vec2 kSlots[] = {{715, 755}, {715, 650}, {715, 530}, {715, 400}, {715, 280}};
constexpr int kItemsPerPage = 5;
constexpr eng::Vec2 slotOf(int item) {
    return kSlots[(item - 1) % kItemsPerPage];
}

// The side panel and its arrows start off-screen to the right.
constexpr eng::Vec2 kPanelStart{1500, 520};
constexpr eng::Vec2 kPanelOpen{700, 500};
constexpr float kPanelScale = 1.2f;
constexpr eng::Vec2 kNextArrowStart{1500, 150};
constexpr float kNextArrowX = 726.437134f;
constexpr eng::Vec2 kNextArrowIn{kNextArrowX, 171.559189f};
constexpr eng::Vec2 kNextArrowOut{1500, 170};
constexpr eng::Vec2 kPrevArrowStart{1500, 905};
constexpr eng::Vec2 kPrevArrowIn{716, 839.46051f};
constexpr eng::Vec2 kPrevArrowOut{1500, 820};
constexpr eng::Vec2 kVideoMenuAt{200, 820};

constexpr float kMoveSeconds = 0.5f;  // buttons, panel, arrows, item scaling
constexpr float kOpenItemsDelay = 0.8f;
constexpr float kHideItemsDelay = 0.5f;
constexpr float kPageItemsDelay = 0.5f;
constexpr float kPressSeconds = 0.2f;
constexpr float kSpinDegrees = -360.f;
constexpr float kCheerDt = 0.1f;

constexpr int kCharacterZ = 10;
constexpr int kPanelZ = 10;
constexpr int kCatalogueZ = 10;
constexpr int kLockMarkZ = 10;
constexpr int kCheerZ = 25;
constexpr int kSettingsZ = 550;

void playEffect(const char* file) {
    eng::AudioEngine::getInstance()->playEffect(file);
}

eng::Sprite* const* itemsOf(const Dressup_playarea* scene, const DressupCategory& c) {
    return scene->*c.items;
}

}  // namespace

bool Dressup_playarea::init() {
    if (!Layer::init()) return false;
    enableBackKey();
    setAnchorPoint({0.5f, 1.f});
    readVisibleSize();
    eng::logf("Main Dressup");

    addCharacter();
    addCategoryButtons();
    eng::logf("D4");
    addSidePanel();
    eng::logf("D5");

    eng::logf("Main panel");
    addCatalogues();
    eng::logf("D6");
    addVideoButton(this, buttonScale(), designPoint(kVideoMenuAt.x, kVideoMenuAt.y));
    eng::logf("D7");
    addSettingsPanel();
    eng::logf("D8");

    startViewScale();
    schedule(&Dressup_playarea::lock_open);
    schedule(&Dressup_playarea::tag_genarate, kBubbleInterval);
    schedule(&Dressup_playarea::remove_finished_particles, kBubbleInterval);
    eng::logf("D9");

    registerTouchListener();
    eng::logf("D10");
    enableBackKey();
    eng::logf("D11");
    eng::logf("D15");
    return true;
}

void Dressup_playarea::addCharacter() {
    background = makeSprite("Dressup_bg.png", 384, 512);
    addChild(background, 0);
    eng::logf("D1");
    character = makeSprite("dress_Character.png", 408.958588f, 685.714722f);
    addChild(character, kCharacterZ);
    eng::logf("D2");

    for (const FaceSprite& face : kFace) {
        eng::Sprite* sprite = makeSprite(face.image, face.at.x, face.at.y);
        sprite->setScale(face.scale * x_factor, face.scale * y_factor);
        this->*face.field = sprite;
        addChild(sprite, kCharacterZ);
    }
    eng::logf("Main lash");

    // Item 1 of every category; choosing swaps only the texture later.
    for (int code : kDressupWornOrder) {
        const DressupCategory& c = dressupCategory(code);
        eng::Sprite* worn = makeSprite(numberedName(c.wornImage, 1), c.wornAt.x, c.wornAt.y);
        this->*c.worn = worn;
        addChild(worn, kCharacterZ);
    }
    eng::logf("Main useitem");
    eng::logf("D3");
}

void Dressup_playarea::addCategoryButtons() {
    for (int code : kDressupButtonOrder) {
        const DressupCategory& c = dressupCategory(code);
        eng::Sprite* button = makeSprite(c.buttonImage, c.buttonStart.x, c.buttonStart.y);
        button->runAction(
            eng::MoveTo::create(kMoveSeconds, designPoint(c.buttonPlace.x, c.buttonPlace.y)));
        this->*c.button = button;
        addChild(button, c.buttonZ);
    }
}

void Dressup_playarea::addSidePanel() {
    side_panel = makeSprite("Side-Penal.png", kPanelStart.x, kPanelStart.y);
    side_panel->setScale(kPanelScale * x_factor, kPanelScale * y_factor);
    addChild(side_panel, kPanelZ);
    next_arrow = makeSprite("Next_Arrow.png", kNextArrowStart.x, kNextArrowStart.y);
    addChild(next_arrow, kPanelZ);
    prev_arrow = makeSprite("Prew_Arrow.png", kPrevArrowStart.x, kPrevArrowStart.y);
    addChild(prev_arrow, kPanelZ);
}

// Every item waits in its slot at scale 0; the marks start visible whatever
// the store holds, and lock_open hides the unlocked ones on the first frame.
void Dressup_playarea::addCatalogues() {
    for (int code : kDressupBuildOrder) {
        const DressupCategory& c = dressupCategory(code);
        ItemArray& items = this->*c.items;
        LockArray& locks = this->*c.locks;
        for (loop_index = 1; loop_index <= kItemsPerCategory; ++loop_index) {
            eng::Sprite* item = eng::Sprite::create(numberedName(c.catalogueImage, loop_index));
            items[loop_index] = item;
            item->setScale(x_factor * 0, y_factor * 0);
            addChild(item, kCatalogueZ);
            if (eng::Sprite* mark = addLockMark(item, loop_index, c.lockMark, kLockMarkZ)) {
                locks[loop_index] = mark;
            }
        }
        for (loop_index = 1; loop_index <= kItemsPerCategory; ++loop_index) {
            const eng::Vec2 slot = slotOf(loop_index);
            items[loop_index]->setPosition(designPoint(slot.x, slot.y));
        }
    }
}

void Dressup_playarea::addSettingsPanel() {
    eng::logf("Main Setting_Playarea");
    if (class Setting_Playarea* panel = Setting_Playarea::create()) addChild(panel, kSettingsZ);
}

void Dressup_playarea::VideoADS_clicked(eng::Ref* /*sender*/) {
    playVideoAd();
    lockInput(kVideoTouchGuard);
}

void Dressup_playarea::onKeyReleased(eng::KeyCode key, eng::Event* /*event*/) {
    if (pressedBack(key)) eng::Director::getInstance()->replaceSceneWith<level_screen>();
}

void Dressup_playarea::lock_open(float /*dt*/) {
    for (int item = 2; item <= kItemsPerCategory; item += 2) {
        for (int code : kDressupLockPollOrder) {
            const DressupCategory& c = dressupCategory(code);
            hideMarkIfUnlocked(c.unlock, item, (this->*c.locks)[item]);
        }
    }
}

// Every hit test runs for every touch: one touch can pop bubbles, flip the
// page, open a category and choose items all at once.
bool Dressup_playarea::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    const eng::Vec2 p = withBannerOffset(touchLocation(touch));
    eng::logf("onTouchBegan pressed back button");

    bubble_field.popAt(p);
    if (next_arrow->boundingBox().containsPoint(p)) nextPage();
    if (prev_arrow->boundingBox().containsPoint(p)) previousPage();

    for (int code : kDressupButtonTouchOrder) {
        const DressupCategory& c = dressupCategory(code);
        if (this->*c.open == 0 && (this->*c.button)->boundingBox().containsPoint(p)) {
            openCategory(c);
        }
    }

    // Growing and shrinking items take part; hidden ones, at scale 0, do not.
    for (int code : kDressupItemTouchOrder) {
        const DressupCategory& c = dressupCategory(code);
        for (loop_index = 1; loop_index <= kItemsPerCategory; ++loop_index) {
            if (cardTouched(itemsOf(this, c)[loop_index], p)) {
                chooseItem(c, loop_index);
            }
        }
    }
    return true;
}

void Dressup_playarea::scaleItems(const DressupCategory& category, int first, int last, float delay,
                                  float scale) {
    for (int item = first; item <= last; ++item) {
        itemsOf(this, category)[item]->runAction(eng::Sequence::create(
            eng::DelayTime::create(delay), eng::ScaleTo::create(kMoveSeconds, scale)));
    }
}

const DressupCategory* Dressup_playarea::shownCategory() const {
    for (const DressupCategory& c : kDressupCategories) {
        if (this->*c.open == 1) return &c;
    }
    return nullptr;
}

// Items 6-10 of the category opened are already at 0: every opening hides all
// items of the others.
void Dressup_playarea::openCategory(const DressupCategory& category) {
    eng::logf("%s", category.buttonLog);
    for (const DressupCategory& c : kDressupCategories) {
        this->*c.open = &c == &category ? 1 : 0;
    }
    lockInput(kOpenTouchGuard);
    playEffect("tap_sound.mp3");
    (this->*category.button)->runAction(eng::RotateBy::create(kMoveSeconds, kSpinDegrees));
    page = 0;

    side_panel->runAction(
        eng::MoveTo::create(kMoveSeconds, designPoint(kPanelOpen.x, kPanelOpen.y)));
    next_arrow->runAction(
        eng::MoveTo::create(kMoveSeconds, designPoint(kNextArrowX, category.nextArrowY)));
    prev_arrow->runAction(
        eng::MoveTo::create(kMoveSeconds, designPoint(kPrevArrowOut.x, kPrevArrowOut.y)));

    scaleItems(category, 1, kItemsPerPage, kOpenItemsDelay, category.openScale);
    for (const DressupCategory& c : kDressupCategories) {
        if (&c != &category) scaleItems(c, 1, kItemsPerCategory, kHideItemsDelay, 0.f);
    }
}

// The arrows react whatever the panel shows; a page outside 0 and 1 shows and
// hides nothing until the other arrow brings it back.
void Dressup_playarea::nextPage() {
    next_arrow->runAction(
        eng::MoveTo::create(kMoveSeconds, designPoint(kNextArrowOut.x, kNextArrowOut.y)));
    prev_arrow->runAction(
        eng::MoveTo::create(kMoveSeconds, designPoint(kPrevArrowIn.x, kPrevArrowIn.y)));
    ++page;
    playEffect("click.mp3");
    const DressupCategory* c = shownCategory();
    if (c && page == 1) {
        scaleItems(*c, kItemsPerPage + 1, kItemsPerCategory, kPageItemsDelay, c->pagingScale);
        scaleItems(*c, 1, kItemsPerPage, kPageItemsDelay, 0.f);
    }
}

void Dressup_playarea::previousPage() {
    prev_arrow->runAction(
        eng::MoveTo::create(kMoveSeconds, designPoint(kPrevArrowOut.x, kPrevArrowOut.y)));
    next_arrow->runAction(
        eng::MoveTo::create(kMoveSeconds, designPoint(kNextArrowIn.x, kNextArrowIn.y)));
    --page;
    playEffect("tap_sound.mp3");
    const DressupCategory* c = shownCategory();
    if (c && page == 0) {
        scaleItems(*c, 1, kItemsPerPage, kPageItemsDelay, c->pagingScale);
        scaleItems(*c, kItemsPerPage + 1, kItemsPerCategory, kPageItemsDelay, 0.f);
    }
}

void Dressup_playarea::chooseItem(const DressupCategory& category, int item) {
    if (category.chooseLog) eng::logf("%s", category.chooseLog);
    rememberTouchedItem(category.unlock, item);
    eng::Sprite* worn = this->*category.worn;
    cheer_x = int(worn->getPositionX());
    cheer_y = int(worn->getPositionY());
    if (!itemMayBeWorn(category.unlock, item)) return;

    playEffect("texture_change.mp3");
    const PulseStep press[] = {{category.pressScale, kPressSeconds},
                               {category.pressedScale, kPressSeconds}};
    pressPulse(itemsOf(this, category)[item], buttonScale(), press);
    wearItem(worn, category.wornImage, *category.unlock.count);
    finel_particle(kCheerDt);
}

void Dressup_playarea::finel_particle(float /*dt*/) {
    lockInput(kCheerTouchGuard);
    cheer_particle = startRandomCheer();
    if (!cheer_particle) return;
    // Layer units: the worn sprite's position already carries the factors.
    cheer_particle->setPosition(float(cheer_x), float(cheer_y));
    cheer_particle->setScale(x_factor, y_factor);
    addChild(cheer_particle, kCheerZ);
}

void Dressup_playarea::tag_genarate(float /*dt*/) {
    bubble_field.spawn(kBubbleLanes);
}

void Dressup_playarea::remove_finished_particles(float /*dt*/) {
    removeFinishedParticles(this, cheer_particle);
}
