#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/base/autorelease_pool.h"
#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/testing/harness.h"
#include "engine/textures/texture.h"
#include "engine/textures/texture_cache.h"
#include "tests/engine/support/held_assets.h"
#include "tests/engine/support/test_images.h"

namespace eng {
namespace {

using eng::testing::pixelAt;
using eng::testing::TempFolder;
using eng::testing::writePng;

constexpr Color4B kLeft{200, 10, 30, 255};
constexpr Color4B kRight{0, 90, 250, 128};
constexpr size_t kImageBytes = 20 * 10 * 4;

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class TexturePrefetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a.png", "b.png", "c.png"})
            ASSERT_TRUE(writePng(folder_.file(name), 20, 10, kLeft, kRight));
        writeText(folder_.file("bad.png"), "not an image");
        writeText(folder_.file("manifest.txt"),
                  "a.png\t20\t10\nb.png\t20\t10\nc.png\t20\t10\nbad.png\t8\t4\n"
                  "missing.png\t6\t3\n");
    }
    void start() {
        Harness::Options options;
        options.assetDir = folder_.path();
        harness_ = std::make_unique<Harness>(options);
    }
    TextureCache& cache() { return *Director::getInstance()->getTextureCache(); }
    // Decoding runs on other threads: wait (without timing anything) until
    // the cache holds what it was asked to decode.
    bool waitForPrefetched(size_t bytes) {
        for (int i = 0; i < 2000 && cache().prefetchedBytes() != bytes; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return cache().prefetchedBytes() == bytes;
    }

    TempFolder folder_;
    std::unique_ptr<Harness> harness_;
};

// The prefetched pixels are the image: once decoded, the file is not read
// again (it is gone), and the texture has the file's size and colours.
TEST_F(TexturePrefetchTest, AddImageTakesThePrefetchedPixelsWithoutReadingAgain) {
    start();
    cache().prefetch({"a.png", "b.png"});
    ASSERT_TRUE(waitForPrefetched(2 * kImageBytes));
    std::filesystem::remove(folder_.file("a.png"));

    Texture* texture = cache().addImage("a.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->pixelsWide(), 20);
    EXPECT_EQ(texture->pixelsHigh(), 10);
    EXPECT_EQ(pixelAt(texture->surface(), 2, 5), kLeft);
    EXPECT_EQ(pixelAt(texture->surface(), 17, 5), kRight);
    EXPECT_FALSE(texture->opaque());
    EXPECT_EQ(cache().prefetchedBytes(), kImageBytes);  // b waits for its turn
    EXPECT_EQ(cache().addImage("a.png"), texture);
    EXPECT_TRUE(harness_->logs().empty());
}

// Prefetched or not, a file that is missing or no image logs one line and
// is drawn as the stand-in of its recorded size, every time it is asked for.
TEST_F(TexturePrefetchTest, MissingAndUnreadableImagesStillLogOnceWithAStandIn) {
    start();
    cache().prefetch({"missing.png", "bad.png", "a.png"});
    ASSERT_TRUE(waitForPrefetched(kImageBytes));  // the bad one decoded to nothing
    for (int round = 0; round < 2; ++round) {
        Texture* missing = cache().addImage("missing.png");
        Texture* bad = cache().addImage("bad.png");
        ASSERT_NE(missing, nullptr);
        ASSERT_NE(bad, nullptr);
        EXPECT_EQ(missing->pixelsWide(), 6);
        EXPECT_EQ(bad->pixelsWide(), 8);
    }
    ASSERT_EQ(harness_->logs().size(), 2u);
    EXPECT_NE(harness_->logs()[0].find("missing.png\" not found"), std::string::npos);
    EXPECT_NE(harness_->logs()[1].find("bad.png\" could not be read"), std::string::npos);
}

// What is decoded ahead is bounded by its budget and is only what the
// latest call names; cached images it names are kept from eviction.
TEST_F(TexturePrefetchTest, PrefetchKeepsToItsBudgetAndTheLatestList) {
    start();
    cache().setPrefetchBudget(kImageBytes);
    cache().prefetch({"a.png", "b.png"});
    ASSERT_TRUE(waitForPrefetched(kImageBytes));
    cache().prefetch({"b.png"});
    ASSERT_TRUE(waitForPrefetched(kImageBytes));
    std::filesystem::remove(folder_.file("b.png"));
    ASSERT_NE(cache().addImage("b.png"), nullptr);  // b was decoded, a dropped
    EXPECT_TRUE(harness_->logs().empty());

    ASSERT_NE(cache().addImage("c.png"), nullptr);
    cache().setUnusedBudget(0);
    cache().prefetch({"c.png"});
    AutoreleasePool::instance().drain();
    EXPECT_EQ(cache().evictUnused(), 1u);  // b goes, c is wanted next
    EXPECT_NE(cache().find("c.png"), nullptr);
    cache().removeAll();
    EXPECT_EQ(cache().prefetchedBytes(), 0u);
}

class FirstScreen : public Layer {};
class SecondScreen : public Layer {};

// A plan of two screens, the first reading a.png, the second b and c; the
// game started on the first.
class TwoScreenPrefetchTest : public TexturePrefetchTest {
protected:
    void startOnTheFirstScreen() {
        const std::string first = "eng::(anonymous namespace)::FirstScreen";
        const std::string second = "eng::(anonymous namespace)::SecondScreen";
        writeText(folder_.file("scene_images.txt"), "scene " + first + "\nimage a.png\nnext " +
                                                        second + "\nscene " + second +
                                                        "\nimage b.png\nimage c.png\n");
        start();
        Scene* scene = Scene::create();
        scene->addChild(createObject<FirstScreen>());
        scene->addChild(Sprite::create("a.png"));
        harness_->runScene(scene);
    }
};

// With a plan beside the assets, a screen that starts has the next one's
// images decoded ahead: the director needs no help from the screens.
TEST_F(TwoScreenPrefetchTest, AStartingScreenHasTheNextScreensImagesDecodedAhead) {
    startOnTheFirstScreen();
    EXPECT_TRUE(waitForPrefetched(2 * kImageBytes));
}

// The next screen's files often arrive while this one plays: they are
// decoded ahead once they are in, not on the frame that opens that screen.
TEST_F(TwoScreenPrefetchTest, TheNextScreensImagesStillOnTheirWayAreDecodedAheadWhenTheyArrive) {
    testing::HeldAssets held;
    held.holdFile("b.png");
    held.holdFile("c.png");
    startOnTheFirstScreen();
    harness_->frames(3);
    EXPECT_EQ(cache().prefetchedBytes(), 0u);  // nothing there to decode yet

    held.releaseAll();
    harness_->frame();
    ASSERT_TRUE(waitForPrefetched(2 * kImageBytes));
    std::filesystem::remove(folder_.file("b.png"));
    EXPECT_NE(cache().addImage("b.png"), nullptr);
    EXPECT_TRUE(harness_->logs().empty());
}

}  // namespace
}  // namespace eng
