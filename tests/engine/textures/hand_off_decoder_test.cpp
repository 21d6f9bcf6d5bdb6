#include "engine/textures/hand_off_decoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/testing/harness.h"
#include "engine/textures/ahead_decoder.h"
#include "engine/textures/texture.h"
#include "engine/textures/texture_cache.h"
#include "tests/engine/support/test_images.h"

namespace eng {
namespace {

using eng::testing::pixelAt;
using eng::testing::TempFolder;
using eng::testing::writePng;

constexpr Color4B kLeft{200, 10, 30, 255};
constexpr Color4B kRight{0, 90, 250, 128};
// What the outside decoder answers with: no pixel of the files has it.
constexpr Color4B kAnswered{7, 200, 90, 255};
constexpr int kW = 20, kH = 10;

// Decodes nothing by itself: the test answers for it, or, when `answerAtOnce`
// says so, it answers within start().
class FakeOutside : public HandOffDecoder::Outside {
public:
    struct Log {
        std::map<int, std::string> started;  // id -> path, still running
        std::vector<std::string> startOrder;
        std::vector<int> cancelled;
        bool answerAtOnce = false;
        HandOffDecoder* decoder = nullptr;
    };
    explicit FakeOutside(Log& log) : log_(log) {}
    void start(int id, const std::string& path) override {
        log_.startOrder.push_back(std::filesystem::path(path).filename().string());
        log_.started[id] = path;
        if (log_.answerAtOnce) log_.decoder->failed(id);
    }
    void cancel(int id) override {
        log_.cancelled.push_back(id);
        log_.started.erase(id);
    }

private:
    Log& log_;
};

// The id under which the file named `name` was started.
int idOf(const FakeOutside::Log& log, const std::string& name) {
    for (const auto& [id, path] : log.started) {
        if (std::filesystem::path(path).filename() == name) return id;
    }
    return 0;
}

bool answer(HandOffDecoder& decoder, int id, int w = kW, int h = kH) {
    unsigned char* pixels = decoder.pixelsFor(id, w, h);
    if (!pixels) return false;
    for (int i = 0; i < w * h; ++i) {
        pixels[i * 4] = kAnswered.r, pixels[i * 4 + 1] = kAnswered.g;
        pixels[i * 4 + 2] = kAnswered.b, pixels[i * 4 + 3] = kAnswered.a;
    }
    decoder.delivered(id);
    return true;
}

class HandOffDecoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
            ASSERT_TRUE(writePng(folder_.file(name), kW, kH, kLeft, kRight));
        std::ofstream(folder_.file("bad.png"), std::ios::binary) << "not an image";
        std::ofstream(folder_.file("manifest.txt"), std::ios::binary)
            << "a.png\t20\t10\nb.png\t20\t10\nc.png\t20\t10\nd.png\t20\t10\nbad.png\t8\t4\n";
    }
    void TearDown() override { useDefaultAheadDecoder(); }
    // A game whose texture cache reads ahead through the fake.
    void start(int mostAtOnce = HandOffDecoder::kMostAtOnce) {
        setAheadDecoderMaker([this, mostAtOnce] {
            auto decoder =
                std::make_unique<HandOffDecoder>(std::make_unique<FakeOutside>(log_), mostAtOnce);
            log_.decoder = decoder.get();
            return decoder;
        });
        Harness::Options options;
        options.assetDir = folder_.path();
        harness_ = std::make_unique<Harness>(options);
    }
    TextureCache& cache() { return *Director::getInstance()->getTextureCache(); }
    HandOffDecoder& decoder() { return *log_.decoder; }

    TempFolder folder_;
    FakeOutside::Log log_;
    std::unique_ptr<Harness> harness_;
};

// Answered pixels are the image: the file is not read again (it is gone),
// and the texture has the answered size and colours.
TEST_F(HandOffDecoderTest, TheCacheTakesThePixelsHandedBack) {
    start();
    cache().prefetch({"a.png", "b.png"});
    ASSERT_EQ(log_.startOrder, (std::vector<std::string>{"a.png", "b.png"}));
    ASSERT_TRUE(answer(decoder(), idOf(log_, "a.png")));
    EXPECT_EQ(cache().prefetchedBytes(), size_t(kW * kH * 4));
    std::filesystem::remove(folder_.file("a.png"));

    Texture* texture = cache().addImage("a.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->pixelsWide(), kW);
    EXPECT_EQ(pixelAt(texture->surface(), 17, 5), kAnswered);
    EXPECT_TRUE(texture->opaque());
    EXPECT_EQ(cache().prefetchedBytes(), 0u);
    EXPECT_EQ(decoder().counts().taken, 1);
    EXPECT_TRUE(harness_->logs().empty());
}

// Needed before its answer: read at once from the file, as without any
// read-ahead; the late answer is refused and nothing is held.
TEST_F(HandOffDecoderTest, AnImageNeededBeforeItsAnswerIsReadAtOnce) {
    start();
    cache().prefetch({"a.png"});
    const int id = idOf(log_, "a.png");
    Texture* texture = cache().addImage("a.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(pixelAt(texture->surface(), 2, 5), kLeft);
    EXPECT_EQ(log_.cancelled, std::vector<int>{id});
    EXPECT_FALSE(answer(decoder(), id));
    EXPECT_EQ(cache().prefetchedBytes(), 0u);
    EXPECT_EQ(decoder().counts().missed, 1);
    EXPECT_EQ(decoder().counts().refused, 1);
}

// A few at a time, most urgent first; a screen that goes away before its
// images came drops them: queued ones never start, running ones are
// cancelled and their answers refused, and pixels already held are freed.
TEST_F(HandOffDecoderTest, WhatTheNextScreensNoLongerNeedIsDropped) {
    start(2);
    cache().prefetch({"a.png", "b.png", "c.png", "d.png"});
    EXPECT_EQ(log_.startOrder, (std::vector<std::string>{"a.png", "b.png"}));
    const int a = idOf(log_, "a.png"), b = idOf(log_, "b.png");
    ASSERT_TRUE(answer(decoder(), a));
    EXPECT_EQ(log_.startOrder.back(), "c.png");

    cache().prefetch({"d.png"});
    EXPECT_EQ(cache().prefetchedBytes(), 0u);  // a's pixels went
    EXPECT_EQ(log_.cancelled.size(), 2u);      // b and c
    EXPECT_EQ(log_.startOrder, (std::vector<std::string>{"a.png", "b.png", "c.png", "d.png"}));
    EXPECT_FALSE(answer(decoder(), b));
    ASSERT_TRUE(answer(decoder(), idOf(log_, "d.png")));
    cache().prefetch({});
    EXPECT_EQ(cache().prefetchedBytes(), 0u);
}

// What the outside decoder cannot decode is read at once: a file SDL reads
// is an image after all; one it cannot read logs one line and is drawn as
// the stand-in of its recorded size, as without any read-ahead. Answers of
// no image's size are refused. Answers may come within start().
TEST_F(HandOffDecoderTest, WhatCannotBeDecodedOutsideIsReadAtOnce) {
    start();
    log_.answerAtOnce = true;
    cache().prefetch({"bad.png", "a.png"});
    log_.answerAtOnce = false;
    cache().prefetch({"bad.png", "a.png", "b.png", "c.png"});
    EXPECT_EQ(log_.startOrder.size(), 4u);  // all started, two running
    EXPECT_EQ(decoder().pixelsFor(idOf(log_, "b.png"), 0, kH), nullptr);
    EXPECT_EQ(decoder().pixelsFor(idOf(log_, "c.png"), 1 << 20, 1), nullptr);
    EXPECT_EQ(decoder().counts().failed, 4);

    for (int round = 0; round < 2; ++round) {
        Texture* a = cache().addImage("a.png");
        Texture* bad = cache().addImage("bad.png");
        ASSERT_NE(a, nullptr);
        ASSERT_NE(bad, nullptr);
        EXPECT_EQ(pixelAt(a->surface(), 2, 5), kLeft);
        EXPECT_EQ(bad->pixelsWide(), 8);
    }
    ASSERT_EQ(harness_->logs().size(), 1u);
    EXPECT_NE(harness_->logs()[0].find("bad.png\" could not be read"), std::string::npos);
    EXPECT_EQ(decoder().counts().missed, 0);
}

}  // namespace
}  // namespace eng
