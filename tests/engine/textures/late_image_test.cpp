// An image asked for while its file is on its way is drawn as nothing, then
// as itself from the frame after the file comes; only a file that came and
// is no image, or never came, is drawn as the stand-in, with one line.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/testing/harness.h"
#include "engine/textures/texture_cache.h"
#include "tests/engine/support/held_assets.h"
#include "tests/engine/support/test_images.h"

namespace eng {
namespace {

using testing::pixelAt;
using testing::TempFolder;

constexpr Color4B kLeft{200, 10, 30, 255};
constexpr Color4B kRight{0, 90, 250, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

class LateImageTest : public ::testing::Test {
protected:
    // The image is asked for on its way: a sprite shows it at the centre.
    void start() {
        held_.holdFile("late.png");
        std::ofstream(folder_.file("manifest.txt"), std::ios::binary) << "late.png\t20\t10\n";
        Harness::Options options;
        options.assetDir = folder_.path();
        options.render = true;
        harness_ = std::make_unique<Harness>(options);
        Scene* scene = Scene::create();
        Sprite* sprite = Sprite::create("late.png");
        sprite->setPosition(Vec2(384, 512));
        scene->addChild(sprite);
        harness_->runScene(scene);
    }
    // The screen's pixel `dx` left of the sprite's centre.
    Color4B shown(int dx) {
        const std::string shot = folder_.file("shot.png");
        if (!harness_->screenshot(shot)) return {};
        SDL_Surface* picture = IMG_Load(shot.c_str());
        const Color4B color = picture ? pixelAt(picture, 384 - dx, 512) : Color4B{};
        SDL_FreeSurface(picture);
        return color;
    }
    size_t linesNaming(const std::string& file) {
        size_t n = 0;
        for (const std::string& line : harness_->logs())
            n += line.find(file) != std::string::npos;
        return n;
    }

    testing::HeldAssets held_;
    TempFolder folder_;
    std::unique_ptr<Harness> harness_;
};

TEST_F(LateImageTest, TheRealPictureShowsTheFrameAfterItsFileComes) {
    start();
    harness_->frame();
    EXPECT_EQ(shown(5), kBlack);
    EXPECT_EQ(linesNaming("late.png"), 0u);

    ASSERT_TRUE(testing::writePng(folder_.file("late.png"), 20, 10, kLeft, kRight));
    held_.releaseAll();
    harness_->frame();
    EXPECT_EQ(shown(5), kLeft);
    EXPECT_EQ(shown(-5), kRight);
    EXPECT_EQ(linesNaming("late.png"), 0u);
}

// Came and no image, or said to be in but found nowhere: missing for good.
TEST_F(LateImageTest, AFileThatComesUnreadableOrNeverIsDrawnAsTheStandInWithOneLine) {
    const struct {
        const char* name;
        const char* contents;  // null: never written
        const char* line;
    } cases[] = {{"unreadable", "not an image", "could not be read"},
                 {"never there", nullptr, "not found"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        harness_->frame();
        if (c.contents) std::ofstream(folder_.file("late.png"), std::ios::binary) << c.contents;
        held_.releaseAll();
        harness_->frames(2);
        EXPECT_NE(shown(5), kBlack);
        ASSERT_EQ(linesNaming("late.png"), 1u);
        EXPECT_NE(harness_->logs().back().find(c.line), std::string::npos)
            << harness_->logs().back();
        Director::getInstance()->getTextureCache()->addImage("late.png");
        EXPECT_EQ(linesNaming("late.png"), 1u);
        harness_.reset();
        std::filesystem::remove(folder_.file("late.png"));
    }
}

}  // namespace
}  // namespace eng
