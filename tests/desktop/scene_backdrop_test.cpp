// The picture each screen is drawn on, which the page carries out to the
// edges of a screen of another shape.

#include "platform/sdl_shared/scene_backdrop.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/director/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game/front/HelloWorld.h"
#include "game/level/level_screen.h"
#include "game/makeup/Makeup_screen_playarea.h"
#include "game/spa/spa_screen_playarea.h"
#include "game/wardrobe/Dressup_playarea.h"
#include "tests/game/support/game_fixture.h"

namespace {

constexpr eng::Rect kDesign(0, 0, 768, 1024);

class SceneBackdropTest : public testing_support::GameFixture {
protected:
    std::string backdrop() {
        return sdl_shared::sceneBackdrop(eng::Director::getInstance()->getRunningScene(), kDesign);
    }
    template <class T>
    bool showIt() {
        return show<T>() != nullptr;
    }
};

TEST_F(SceneBackdropTest, IsEachScreensOwnBackground) {
    launch();
    frames(1);
    EXPECT_EQ(backdrop(), "Loading_Background.png");
    advance(10.5f);
    ASSERT_NE(running<HelloWorld>(), nullptr);
    EXPECT_EQ(backdrop(), "main_bg.png");
    struct Case {
        const char* screen;
        bool (SceneBackdropTest::*show)();
        const char* image;
    };
    const Case cases[] = {
        {"level", &SceneBackdropTest::showIt<level_screen>, "level_Background.png"},
        {"spa", &SceneBackdropTest::showIt<spa_screen_playarea>, "spa_I Pad Size.png"},
        {"makeup", &SceneBackdropTest::showIt<Makeup_screen_playarea>, "Makeup_Bg.png"},
        {"wardrobe", &SceneBackdropTest::showIt<Dressup_playarea>, "Dressup_bg.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ASSERT_TRUE((this->*c.show)());
        EXPECT_EQ(backdrop(), c.image);
    }
}

TEST_F(SceneBackdropTest, SkipsHiddenPicturesAndThoseThatLeaveAGap) {
    harness();  // the engine first: the nodes below live in its pool
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    harness().runScene(scene);
    frames(1);
    // Drawn first but hidden; then one a quarter too small; then the one.
    eng::Sprite* hidden = eng::Sprite::create("main_bg.png");
    hidden->setPosition({384, 512});
    hidden->setVisible(false);
    eng::Sprite* small = eng::Sprite::create("level_Background.png");
    small->setPosition({384, 512});
    small->setScale(0.75f);
    eng::Sprite* full = eng::Sprite::create("Makeup_Bg.png");
    full->setPosition({384, 512});
    layer->addChild(full, 0);
    layer->addChild(small, -1);
    layer->addChild(hidden, -2);
    EXPECT_EQ(backdrop(), "Makeup_Bg.png");
    full->setOpacity(0);
    EXPECT_EQ(backdrop(), "");
    // Drawn first by its z order, though added last.
    full->setOpacity(255);
    hidden->setVisible(true);
    EXPECT_EQ(backdrop(), "main_bg.png");
}

}  // namespace
