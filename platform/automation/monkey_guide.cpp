/*
 * Steers the running game to a wanted screen by looking, acting and looking again. Each public
 * function loops: it checks which layer runs, makes one move through the harness, lets simulated
 * time pass and starts over, so it needs no memory of the way taken. openPlayArea and
 * reachMainMenu go through reachLevelScreen first when they start elsewhere. All three give up
 * when the game ends or the limit runs out.
 */
#include "platform/automation/monkey_guide.h"

#include "engine/director/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game/front/HelloWorld.h"
#include "game/front/LanguageSelection.h"
#include "game/front/Loading_Screen.h"
#include "game/level/Rate_Us_Popup_screen.h"
#include "game/level/level_screen.h"
#include "game/makeup/Makeup_screen_playarea.h"
#include "game/spa/spa_screen_playarea.h"
#include "game/wardrobe/Dressup_playarea.h"
#include "platform/automation/headless_runner.h"
#include "platform/automation/screen_census.h"
#include "platform/automation/touchable_spots.h"

namespace automation {

namespace {

constexpr double kStep = 0.5;
// A play area opens 1 s (spa, makeup) or 3 s (wardrobe) after its button.
constexpr double kAreaOpening = 3.2;

// Takes the scene's first child as the screen. Null for no scene or an empty one, which the casts
// in running() pass on as "not this screen".
eng::Node* runningLayer() {
    const eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    return scene && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
}

template <class T>
T* running() {
    return dynamic_cast<T*>(runningLayer());
}

template <class T>
T* openOverlay(const eng::Node* layer) {
    // A child of the right class counts only while isOpenOverlay accepts it.
    for (eng::Node* child : layer->getChildren()) {
        if (T* overlay = dynamic_cast<T*>(child); overlay && isOpenOverlay(overlay)) return overlay;
    }
    return nullptr;
}

bool areaRuns(PlayAreaChoice area) {
    switch (area) {
        case PlayAreaChoice::Spa:
            return running<spa_screen_playarea>();
        case PlayAreaChoice::Makeup:
            return running<Makeup_screen_playarea>();
        case PlayAreaChoice::Wardrobe:
            return running<Dressup_playarea>();
    }
    return false;
}

eng::Sprite* buttonOf(const level_screen& level, PlayAreaChoice area) {
    switch (area) {
        case PlayAreaChoice::Spa:
            return level.spa_button;
        case PlayAreaChoice::Makeup:
            return level.makeup_button;
        case PlayAreaChoice::Wardrobe:
            return level.dressup_button;
    }
    return nullptr;
}

}  // namespace

bool reachLevelScreen(HeadlessRunner& game, double limit) {
    const double end = game.time() + limit;
    while (!game.ended()) {
        // Arrival is tested before the clock, so reaching the screen on the very last step still
        // succeeds.
        if (running<level_screen>()) return true;
        if (game.time() >= end) return false;
        if (HelloWorld* menu = running<HelloWorld>()) {
            // The overlay comes first: play is tapped only once no language overlay is open.
            if (LanguageSelection* overlay = openOverlay<LanguageSelection>(menu)) {
                game.harness().tap(centreOnScreen(overlay->close_button));
            } else if (menu->play_button) {
                game.harness().tap(centreOnScreen(menu->play_button));
            }
        } else if (!running<Loading_Screen>()) {
            game.harness().back();
        }
        game.harness().advance(kStep);
    }
    return false;
}

bool openPlayArea(HeadlessRunner& game, PlayAreaChoice area, double limit) {
    const double end = game.time() + limit;
    while (!game.ended()) {
        if (areaRuns(area)) return true;
        if (game.time() >= end) return false;
        level_screen* level = running<level_screen>();
        if (!level) {
            // Passes on the time left, not a new limit: with 30 s given and 12 used, 18 remain.
            if (!reachLevelScreen(game, end - game.time())) return false;
            continue;
        }
        if (Rate_Us_Popup_screen* popup = openOverlay<Rate_Us_Popup_screen>(level)) {
            game.harness().tap(centreOnScreen(popup->rate_item));
            game.harness().advance(kStep);
        } else {
            game.harness().tap(centreOnScreen(buttonOf(*level, area)));
            // Waits past the slowest opening, so the area is not tapped again while it is still on
            // its way. If the popup came up instead, the next lap finds it.
            game.harness().advance(kAreaOpening);
        }
    }
    return false;
}

bool reachMainMenu(HeadlessRunner& game, double limit) {
    const double end = game.time() + limit;
    while (!game.ended()) {
        if (running<HelloWorld>()) return true;
        if (game.time() >= end) return false;
        // Back is pressed on the level screen alone; from elsewhere the way leads there first.
        if (running<level_screen>()) {
            game.harness().back();
            game.harness().advance(kStep);
        } else if (!reachLevelScreen(game, end - game.time())) {
            return false;
        }
    }
    return false;
}

}  // namespace automation
