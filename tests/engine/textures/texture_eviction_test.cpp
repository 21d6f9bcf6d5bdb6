#include <gtest/gtest.h>

#include <memory>

#include "engine/base/autorelease_pool.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/testing/harness.h"
#include "engine/textures/texture.h"
#include "engine/textures/texture_cache.h"
#include "tests/engine/support/test_images.h"

namespace eng {
namespace {

using eng::testing::TempFolder;
using eng::testing::writePng;

constexpr size_t kImageBytes = 20 * 10 * 4;

class TextureEvictionTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
            ASSERT_TRUE(writePng(folder_.file(name), 20, 10, Color4B{0, 128, 255, 255}));
        Harness::Options options;
        options.assetDir = folder_.path();
        harness_ = std::make_unique<Harness>(options);
    }
    TextureCache& cache() { return *Director::getInstance()->getTextureCache(); }

    TempFolder folder_;
    std::unique_ptr<Harness> harness_;
};

// Held images always stay; of the rest, the most recently asked for stay
// within the budget. An image that went is read again when asked for.
TEST_F(TextureEvictionTest, UnusedImagesBeyondTheBudgetGoOldestFirst) {
    cache().setUnusedBudget(kImageBytes);
    Sprite* held = Sprite::create("a.png");
    held->retain();
    for (const char* name : {"b.png", "c.png", "d.png"})
        ASSERT_NE(cache().addImage(name), nullptr);
    ASSERT_NE(cache().find("b.png"), nullptr);  // b asked for after c: c is the oldest
    AutoreleasePool::instance().drain();        // the cache alone holds b, c and d

    EXPECT_EQ(cache().evictUnused(), 2u);
    EXPECT_EQ(cache().find("a.png"), held->getTexture());
    EXPECT_NE(cache().find("b.png"), nullptr);
    EXPECT_EQ(cache().find("c.png"), nullptr);
    EXPECT_EQ(cache().find("d.png"), nullptr);
    EXPECT_EQ(cache().bytes(), 2 * kImageBytes);
    EXPECT_EQ(cache().evictUnused(), 0u);

    Texture* again = cache().addImage("c.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->pixelsWide(), 20);
    EXPECT_TRUE(harness_->logs().empty());
    held->release();
}

// The director lets a left screen's images go once its nodes are gone.
TEST_F(TextureEvictionTest, AScreenChangeDropsTheLeftScreensImagesBeyondTheBudget) {
    cache().setUnusedBudget(0);
    Scene* first = Scene::create();
    first->addChild(Sprite::create("a.png"));
    first->addChild(Sprite::create("b.png"));
    harness_->runScene(first);
    harness_->frame();
    ASSERT_EQ(cache().size(), 2u);

    Scene* second = Scene::create();
    second->addChild(Sprite::create("c.png"));
    Director::getInstance()->replaceScene(second);
    harness_->frame();
    EXPECT_EQ(cache().find("a.png"), nullptr);
    EXPECT_EQ(cache().find("b.png"), nullptr);
    EXPECT_NE(cache().find("c.png"), nullptr);
}

}  // namespace
}  // namespace eng
