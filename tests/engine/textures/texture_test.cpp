#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/director/director.h"
#include "engine/scene/sprite.h"
#include "engine/testing/harness.h"
#include "engine/textures/texture.h"
#include "engine/textures/texture_cache.h"
#include "tests/engine/support/harness_fixture.h"
#include "tests/engine/support/test_images.h"

namespace eng {
namespace {

using eng::testing::TempFolder;
using eng::testing::writePng;

class TextureTest : public testing::HarnessFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(writePng(folder_.file("wide.png"), 37, 21, Color4B{255, 0, 0, 255}));
        ASSERT_TRUE(writePng(folder_.file("big.png"), 80, 60, Color4B{0, 0, 255, 255}));
        std::ofstream(folder_.file("broken.png")) << "not an image at all";
        options.assetDir = folder_.path();
        harness();
    }
    TextureCache& cache() { return *Director::getInstance()->getTextureCache(); }

    TempFolder folder_;
};

TEST_F(TextureTest, ImageSizesAreKnownWithoutAnyWindowAndEachImageLoadsOnce) {
    Sprite* sprite = Sprite::create("wide.png");
    EXPECT_EQ(sprite->getContentSize(), Size(37, 21));
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture()->pixelsWide(), 37);
    EXPECT_EQ(sprite->getTexture()->pixelsHigh(), 21);
    EXPECT_EQ(sprite->imageFile(), "wide.png");
    EXPECT_EQ(Sprite::create("wide.png")->getTexture(), sprite->getTexture());
    EXPECT_EQ(cache().size(), 1u);
    // Hit tests rest on these sizes.
    sprite->setPosition(Vec2(100, 100));
    EXPECT_EQ(sprite->boundingBox(), Rect(81.5f, 89.5f, 37, 21));
}

TEST_F(TextureTest, AMissingOrUnreadableImageGivesAnEmptySpriteAndOneLogLine) {
    for (const char* file : {"missing.png", "broken.png"}) {
        harness().clearLogs();
        for (int i = 0; i < 3; ++i) {
            Sprite* sprite = Sprite::create(file);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->getTexture(), nullptr);
            EXPECT_EQ(sprite->getContentSize(), Size());
            EXPECT_EQ(sprite->imageFile(), file);  // finders still see what was asked for
        }
        ASSERT_EQ(harness().logs().size(), 1u) << file;
        EXPECT_NE(harness().logs()[0].find(file), std::string::npos) << harness().logs()[0];
    }
    harness().frames(2);  // drawing and freeing empty sprites is harmless
}

// With the asset build's size list beside the images, a missing or unreadable
// one stands in at its recorded size: plain to see, and the size of the real
// thing for hit tests.
TEST_F(TextureTest, AMissingImageListedInTheManifestStandsInAtItsRecordedSize) {
    std::ofstream(folder_.file("manifest.txt")) << "missing.png\t30\t20\nbroken.png\t12\t8\n";
    for (auto [file, size] :
         {std::pair{"missing.png", Size(30, 20)}, {"broken.png", Size(12, 8)}}) {
        harness().clearLogs();
        Sprite* sprite = Sprite::create(file);
        EXPECT_EQ(sprite->getContentSize(), size) << file;
        ASSERT_NE(sprite->getTexture(), nullptr);
        EXPECT_EQ(sprite->imageFile(), file);
        EXPECT_EQ(Sprite::create(file)->getTexture(), sprite->getTexture());
        EXPECT_EQ(harness().logs().size(), 1u) << file;
        SDL_Surface* pixels = sprite->getTexture()->surface();
        Uint8 r, g, b, a;
        SDL_GetRGBA(static_cast<Uint32*>(pixels->pixels)[pixels->w / 2], pixels->format, &r, &g, &b,
                    &a);
        EXPECT_EQ(a, 255);  // opaque: nothing about it is hidden
    }
    // Not listed: an empty sprite as before.
    EXPECT_EQ(Sprite::create("unlisted.png")->getContentSize(), Size());
}

TEST_F(TextureTest, SwappingTheImageKeepsTheDisplayedRectangle) {
    Sprite* sprite = Sprite::create("wide.png");
    sprite->setTexture("big.png");
    EXPECT_EQ(sprite->getTexture()->pixelsWide(), 80);
    EXPECT_EQ(sprite->getContentSize(), Size(37, 21));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 37, 21));
    EXPECT_EQ(sprite->imageFile(), "big.png");

    // A frame change shows the whole new image instead.
    sprite->setDisplayFrame(cache().addImage("big.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(80, 60));

    // An empty sprite has no rectangle to keep and takes the image's.
    Sprite* empty = Sprite::create("missing.png");
    empty->setTexture("wide.png");
    EXPECT_EQ(empty->getContentSize(), Size(37, 21));
}

TEST_F(TextureTest, ImageDataIsCachedUnderItsKey) {
    std::vector<unsigned char> bytes;
    {
        std::ifstream in(folder_.file("wide.png"), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    Texture* texture = cache().addImageData("embedded", bytes);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(37, 21));
    EXPECT_EQ(cache().find("embedded"), texture);
    EXPECT_EQ(cache().addImageData("garbage", {1, 2, 3}), nullptr);
}

}  // namespace
}  // namespace eng
