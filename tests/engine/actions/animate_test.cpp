#include <zlib.h>

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "engine/textures/texture.h"
#include "engine/textures/texture_cache.h"
#include "tests/engine/actions/frame_test.h"

namespace eng {
namespace {

void appendChunk(std::vector<unsigned char>& png, const char* type,
                 const std::vector<unsigned char>& data) {
    auto put32 = [&](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back((v >> shift) & 0xff);
    };
    put32(uint32_t(data.size()));
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    put32(uint32_t(crc32(0, png.data() + start, uInt(png.size() - start))));
}

// A blank RGBA image of the given size, PNG-encoded.
std::vector<unsigned char> blankPng(int width, int height) {
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    for (int v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back((v >> shift) & 0xff);
    }
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    appendChunk(png, "IHDR", header);
    std::vector<unsigned char> rows(size_t(height) * (1 + size_t(width) * 4), 0);
    std::vector<unsigned char> packed(compressBound(uLong(rows.size())));
    uLongf packedSize = uLongf(packed.size());
    compress(packed.data(), &packedSize, rows.data(), uLong(rows.size()));
    packed.resize(packedSize);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}

using FrameAnimation = FrameTest;

TEST_F(FrameAnimation, ShowsEachFrameInTurnSkipsMissingOnesAndKeepsTheLast) {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    Texture* first = cache->addImageData("frame_first.png", blankPng(2, 3));
    Texture* last = cache->addImageData("frame_last.png", blankPng(4, 5));
    ASSERT_TRUE(first && last);
    Sprite* sprite = Sprite::create();
    root_->addChild(sprite);

    sprite->runAction(
        Animate::create({"frame_first.png", "frame_nowhere.png", "frame_last.png"}, 0.05f));
    frame();
    EXPECT_EQ(sprite->getTexture(), first);
    EXPECT_EQ(sprite->getContentSize(), Size(2, 3));
    frames(2);  // 0.05 s: the missing frame takes no time
    EXPECT_EQ(sprite->getTexture(), last);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 5));
    frames(3);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    frames(10);
    EXPECT_EQ(sprite->getTexture(), last);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 5));
}

TEST_F(FrameAnimation, OfOnlyMissingFramesEndsAtOnceAndLeavesTheSpriteAlone) {
    Texture* own =
        Director::getInstance()->getTextureCache()->addImageData("own.png", blankPng(6, 6));
    Sprite* sprite = Sprite::create();
    sprite->setDisplayFrame(own);
    root_->addChild(sprite);
    sprite->runAction(Animate::create({"nowhere_a.png", "nowhere_b.png"}, 0.1f));
    frame();
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getTexture(), own);
}

}  // namespace
}  // namespace eng
