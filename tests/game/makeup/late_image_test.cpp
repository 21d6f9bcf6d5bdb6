// The makeup table opened while one of its pictures is still on its way (a
// slow network): nothing stands in for it under its name, and once its file
// is in the table shows the real picture, at once and on the next visit.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/scene/sprite.h"
#include "engine/textures/texture.h"
#include "game/level/level_screen.h"
#include "game/makeup/Makeup_screen_playarea.h"
#include "tests/engine/support/held_assets.h"
#include "tests/game/support/game_fixture.h"
#include "tests/game/support/linked_assets.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameFixture;
using testing_support::LinkedAssets;

constexpr const char* kLate = "Eye-Brow-1_Use.png";

// Whether the texture holds the same pixels as the file decodes to.
bool samePixels(const eng::Texture* texture, const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* real =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    const SDL_Surface* got = texture ? texture->surface() : nullptr;
    bool same = real && got && real->w == got->w && real->h == got->h;
    for (int y = 0; same && y < real->h; ++y) {
        same = std::memcmp(static_cast<const char*>(real->pixels) + y * real->pitch,
                           static_cast<const char*>(got->pixels) + y * got->pitch,
                           size_t(real->w) * 4) == 0;
    }
    SDL_FreeSurface(real);
    return same;
}

class LateImageTest : public GameFixture {
protected:
    const eng::Texture* lateTexture() {
        for (eng::Node* node : harness().findByImage(kLate)) {
            if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) return sprite->getTexture();
        }
        return nullptr;
    }

    const fs::path built = fs::path(eng::Harness::defaultAssetDir()) / kLate;
    LinkedAssets assets{
        [](const fs::path& file, const fs::path&) { return file.filename() == kLate; }};
    eng::testing::HeldAssets held;
};

TEST_F(LateImageTest, APictureAskedForOnItsWayShowsOnceItsFileIsIn) {
    options.assetDir = assets.path().string();
    options.render = true;
    held.holdFile(kLate);
    launch();
    harness().clearLogs();
    ASSERT_NE(show<Makeup_screen_playarea>(), nullptr);
    frames(2);
    const eng::Texture* waiting = lateTexture();
    ASSERT_NE(waiting, nullptr);
    for (const std::string& line : harness().logs())
        EXPECT_EQ(line.find(kLate), std::string::npos) << line;
    // Clear, at the picture's own size, while it comes.
    SDL_Surface* real = IMG_Load(built.c_str());
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(waiting->pixelsWide(), real->w);
    EXPECT_EQ(waiting->pixelsHigh(), real->h);
    SDL_FreeSurface(real);
    EXPECT_FALSE(waiting->opaque());
    EXPECT_FALSE(samePixels(waiting, built));

    fs::create_symlink(built, assets.path() / kLate);
    held.releaseAll();
    frames(1);
    EXPECT_EQ(lateTexture(), waiting);  // the sprites hold the same texture, now real
    EXPECT_TRUE(samePixels(lateTexture(), built));

    ASSERT_NE(show<level_screen>(), nullptr);
    ASSERT_NE(show<Makeup_screen_playarea>(), nullptr);
    frames(1);
    EXPECT_TRUE(samePixels(lateTexture(), built));
    for (const std::string& line : harness().logs())
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
}

}  // namespace
