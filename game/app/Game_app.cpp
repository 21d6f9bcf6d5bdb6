#include "game/app/Game_app.h"

#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/store/key_value_store.h"
#include "game/app/design_space.h"
#include "game/app/shared_state.h"
#include "game/front/Loading_Screen.h"

namespace {

// Even-numbered items of every category start locked: their keys are written
// false once, on the first run. Odd-numbered items are never stored. A key
// that exists is kept: a saved game that lost its marker keeps its unlocks.
void seedItemLocks(eng::KeyValueStore* store) {
    for (int item = 2; item <= kItemsPerCategory; item += 2) {
        for (const ItemCategory& category : kItemCategories) {
            store->addBoolForKey(itemKey(category, item), false);
        }
    }
}

}  // namespace

void Game_app::initGLContextAttrs() {
    setSurfaceAttributes({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

bool Game_app::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    eng::View* view = director->getOpenGLView();
    if (!view) {
        view = eng::View::create("quorimbel");
        director->setOpenGLView(view);
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, eng::ResolutionPolicy::ExactFit);

    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->playBackgroundMusic("QuillowSound.mp3", true);
    audio->setBackgroundMusicVolume(0.5f);
    audio->setEffectsVolume(1.0f);

    set_language = eng::KeyValueStore::getInstance();
    if (set_language->getIntegerForKey("temp2") != 1) {
        temp_lang = eng::KeyValueStore::getInstance();
        temp_lang->setIntegerForKey("temp2", 1);
        temp_lang->flush();
    }
    chack_lock = eng::KeyValueStore::getInstance();
    if (chack_lock->getIntegerForKey("temp") != 1) {
        temp = eng::KeyValueStore::getInstance();
        // The marker and the seeding in one flush: a launch cut short
        // leaves either none of it or all of it, and the next one finishes.
        temp->setIntegerForKey("temp", 1);
        seedItemLocks(temp);
        temp->flush();
    }

    director->runWithScene(Loading_Screen::createScene());
    return true;
}

void Game_app::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    eng::AudioEngine::getInstance()->pauseBackgroundMusic();
    // A save that failed gets one more try at once: in the background the
    // app may be ended without another word.
    eng::KeyValueStore::getInstance()->flush();
}

void Game_app::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    eng::AudioEngine::getInstance()->resumeBackgroundMusic();
}
