#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/director/director.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/testing/harness.h"
#include "engine/textures/texture.h"
#include "engine/textures/texture_cache.h"
#include "tests/engine/support/test_images.h"

namespace eng {
namespace {

using eng::testing::pixelAt;
using eng::testing::TempFolder;
using eng::testing::writePng;

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

void expectColor(SDL_Surface* shot, int x, int y, Color4B expected) {
    const Color4B c = pixelAt(shot, x, y);
    EXPECT_NEAR(c.r, expected.r, 3) << "at " << x << "," << y;
    EXPECT_NEAR(c.g, expected.g, 3) << "at " << x << "," << y;
    EXPECT_NEAR(c.b, expected.b, 3) << "at " << x << "," << y;
}

// The design space (768 x 1024) drawn onto 192 x 256 pixels: a quarter.
TEST(Screenshot, ASmallSceneRendersOffscreenWithEachSpriteWhereItBelongs) {
    TempFolder folder;
    ASSERT_TRUE(writePng(folder.file("split.png"), 40, 40, kRed, kGreen));
    ASSERT_TRUE(writePng(folder.file("white.png"), 40, 40, Color4B{255, 255, 255, 255}));
    Harness::Options options;
    options.frameSize = Size(192, 256);
    options.assetDir = folder.path();
    Harness harness(options);

    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(kBlue));
    Sprite* upright = Sprite::create("split.png");
    upright->setPosition(Vec2(200, 800));  // pixel centre (50, 56), 10 x 10 pixels
    scene->addChild(upright);
    Sprite* turned = Sprite::create("split.png");
    turned->setPosition(Vec2(600, 200));  // pixel centre (150, 206)
    turned->setRotation(90);              // clockwise: the red half ends up on top
    scene->addChild(turned);
    Sprite* tinted = Sprite::create("white.png");
    tinted->setPosition(Vec2(384, 512));  // pixel centre (96, 128)
    tinted->setColor(Color3B{255, 255, 0});
    tinted->setOpacity(128);
    scene->addChild(tinted);
    Sprite* hidden = Sprite::create("white.png");
    hidden->setPosition(Vec2(100, 100));
    hidden->setVisible(false);
    scene->addChild(hidden);
    harness.runScene(scene);
    harness.frame();

    const std::string file = folder.file("shot.png");
    ASSERT_TRUE(harness.screenshot(file));
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 192);
    EXPECT_EQ(shot->h, 256);

    expectColor(shot, 47, 56, kRed);
    expectColor(shot, 52, 56, kGreen);
    expectColor(shot, 43, 56, kBlue);  // just outside
    expectColor(shot, 56, 56, kBlue);
    expectColor(shot, 50, 50, kBlue);

    expectColor(shot, 150, 203, kRed);
    expectColor(shot, 150, 209, kGreen);
    expectColor(shot, 146, 203, kRed);  // left of centre, upper half
    expectColor(shot, 156, 206, kBlue);

    expectColor(shot, 96, 128, Color4B{128, 128, 127, 255});  // half of yellow over blue
    expectColor(shot, 25, 231, kBlue);                        // the hidden sprite
    if (const char* keep = std::getenv("QUORIMBEL_KEEP_SHOT")) IMG_SavePNG(shot, keep);
    SDL_FreeSurface(shot);
}

// Quarters of a w x h image: red, green on top; blue, white below.
bool writeQuartersPng(const std::string& path, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const Color4B colors[4] = {kRed, kGreen, kBlue, Color4B{255, 255, 255, 255}};
    for (int i = 0; i < 4; ++i) {
        const SDL_Rect quarter{(i % 2) * w / 2, (i / 2) * h / 2, w / 2, h / 2};
        SDL_FillRect(s, &quarter,
                     SDL_MapRGBA(s->format, colors[i].r, colors[i].g, colors[i].b, 255));
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// An image drawn as a bare mesh of two triangles, its corners listed row by
// row: no picture copy can take it, so SDL rasterises it.
class MeshImage : public Node {
public:
    static MeshImage* create(const std::string& file) {
        auto* node = new MeshImage();
        node->texture_ = Director::getInstance()->getTextureCache()->addImage(file);
        if (node->texture_) node->texture_->retain();
        node->autorelease();
        return node;
    }
    void draw(Renderer& renderer, const AffineTransform& toWorld) override {
        if (!texture_) return;
        const float w = float(texture_->pixelsWide()) / 2, h = float(texture_->pixelsHigh()) / 2;
        const Vertex corners[4] = {{toWorld.apply({-w, h}), {}, 0, 0},
                                   {toWorld.apply({w, h}), {}, 1, 0},
                                   {toWorld.apply({-w, -h}), {}, 0, 1},
                                   {toWorld.apply({w, -h}), {}, 1, 1}};
        static constexpr int kIndices[6] = {0, 1, 2, 1, 3, 2};
        renderer.drawTriangles(texture_, corners, kIndices, BlendMode::Normal);
    }

private:
    ~MeshImage() override {
        if (texture_) texture_->release();
    }

    Texture* texture_ = nullptr;  // retained, as a sprite holds its image
};

// A full-screen image at full size is past what SDL's software rasteriser
// takes in one triangle. Upright it is copied as a rectangle, a square one
// turned a quarter round is copied turned, and as a bare mesh it goes through
// the rasteriser in cut-up triangles. Every way it must come out whole, every
// pixel from its own quarter, with no seam.
TEST(Screenshot, AFullScreenImageAtFullSizeIsDrawnWhole) {
    const Color4B white{255, 255, 255, 255};
    struct Case {
        int width, height;
        float degrees;
        bool mesh;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {768, 1024, 0, false, kRed, kGreen, kBlue, white},
        {1024, 1024, 90, false, kBlue, kRed, white, kGreen},  // clockwise
        {1024, 1024, 90, true, kBlue, kRed, white, kGreen},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        ASSERT_TRUE(writeQuartersPng(folder.file("quarters.png"), c.width, c.height));
        Harness::Options options;
        options.assetDir = folder.path();
        Harness harness(options);
        ASSERT_EQ(options.frameSize.width, 768);
        ASSERT_EQ(options.frameSize.height, 1024);

        Scene* scene = Scene::create();
        Node* image = c.mesh ? static_cast<Node*>(MeshImage::create("quarters.png"))
                             : Sprite::create("quarters.png");
        image->setPosition(Vec2(384, 512));
        image->setRotation(c.degrees);
        scene->addChild(image);
        harness.runScene(scene);
        harness.frame();

        const std::string file = folder.file("shot.png");
        ASSERT_TRUE(harness.screenshot(file));
        SDL_Surface* shot = IMG_Load(file.c_str());
        ASSERT_NE(shot, nullptr);
        ASSERT_EQ(shot->w, 768);
        ASSERT_EQ(shot->h, 1024);
        const Color4B quarters[4] = {c.topLeft, c.topRight, c.bottomLeft, c.bottomRight};
        int wrong = 0;
        for (int y = 0; y < 1024; ++y) {
            for (int x = 0; x < 768; ++x) {
                const Color4B want = quarters[(x < 384 ? 0 : 1) + (y < 512 ? 0 : 2)];
                const Color4B got = pixelAt(shot, x, y);
                if (got.r != want.r || got.g != want.g || got.b != want.b) {
                    if (wrong++ < 5) ADD_FAILURE() << "at " << x << "," << y;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << c.degrees << " degrees" << (c.mesh ? ", as a mesh" : "");
        SDL_FreeSurface(shot);
    }
}

// A stretched picture is stretched by the engine before SDL blends it: into
// a scratch texture on its first frame, and from its second frame on (it
// stays put) from a copy stretched once. Both show it where SDL would, tint
// and transparency included, and the same up to where a column or row of
// texels turns over.
TEST(Screenshot, AStretchedPictureLooksTheSameDrawnFromItsStretchedCopy) {
    TempFolder folder;
    ASSERT_TRUE(writePng(folder.file("split.png"), 40, 40, kRed, kGreen));
    Harness::Options options;
    options.assetDir = folder.path();
    Harness harness(options);
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(kBlue));
    Sprite* stretched = Sprite::create("split.png");
    stretched->setPosition(Vec2(300.3f, 500.6f));
    stretched->setScale(2.7f, 1.45f);
    stretched->setColor(Color3B{255, 255, 128});
    stretched->setOpacity(200);
    scene->addChild(stretched);
    harness.runScene(scene);

    SDL_Surface* shots[2] = {};
    for (int i = 0; i < 2; ++i) {
        harness.frame();
        const std::string file = folder.file("shot" + std::to_string(i) + ".png");
        ASSERT_TRUE(harness.screenshot(file));
        shots[i] = IMG_Load(file.c_str());
        ASSERT_NE(shots[i], nullptr);
    }
    int differ = 0;
    for (int y = 400; y < 600; ++y) {
        for (int x = 200; x < 400; ++x) {
            const Color4B a = pixelAt(shots[0], x, y), b = pixelAt(shots[1], x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 6) ++differ;
        }
    }
    // 108 x 58 pixels of picture: at most its edges and middle column.
    EXPECT_LE(differ, 2 * 108 + 3 * 58);
    // 40 x 40 texels stretched to 108 x 58 pixels from (246, 494), y down.
    const Color4B red{200, 0, 55, 255}, green{0, 200, 55, 255};  // tinted, over blue
    for (SDL_Surface* shot : shots) {
        expectColor(shot, 244, 523, kBlue);
        expectColor(shot, 247, 523, red);
        expectColor(shot, 299, 523, red);
        expectColor(shot, 301, 523, green);
        expectColor(shot, 352, 523, green);
        expectColor(shot, 355, 523, kBlue);
        expectColor(shot, 270, 492, kBlue);
        expectColor(shot, 270, 495, red);
        expectColor(shot, 270, 550, red);
        expectColor(shot, 270, 553, kBlue);
    }
    for (SDL_Surface* shot : shots)
        SDL_FreeSurface(shot);
}

// A plain colour added to what is below it: drawn upright it could go as a
// rectangle fill, which SDL would blend normally instead.
class AddedColour : public Node {
public:
    static AddedColour* create() {
        auto* node = new AddedColour();
        node->autorelease();
        return node;
    }
    void draw(Renderer& renderer, const AffineTransform& toWorld) override {
        renderer.drawQuad(nullptr, Rect(0, 0, 200, 200), Rect(0, 0, 1, 1), toWorld,
                          Color4B{0, 100, 0, 255}, BlendMode::Additive);
    }
};

TEST(Screenshot, APlainColourAddedUprightIsAddedToWhatIsBelow) {
    Harness harness;
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B{100, 0, 0, 255}));
    AddedColour* added = AddedColour::create();
    added->setPosition(Vec2(100, 100));
    scene->addChild(added);
    harness.runScene(scene);
    harness.frame();
    TempFolder folder;
    const std::string file = folder.file("shot.png");
    ASSERT_TRUE(harness.screenshot(file));
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    expectColor(shot, 200, 824, Color4B{100, 100, 0, 255});
    expectColor(shot, 50, 50, Color4B{100, 0, 0, 255});
    SDL_FreeSurface(shot);
}

TEST(Screenshot, ASaveThatCannotBeWrittenFailsWithALogLine) {
    Harness harness;
    harness.runScene(Scene::create());
    EXPECT_FALSE(harness.screenshot("no-such-folder/at/all/shot.png"));
    ASSERT_EQ(harness.logs().size(), 1u);
    EXPECT_NE(harness.logs()[0].find("no-such-folder/at/all/shot.png"), std::string::npos);
}

}  // namespace
}  // namespace eng
