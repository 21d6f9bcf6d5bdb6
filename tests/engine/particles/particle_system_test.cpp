/*
 * Runs particle systems inside a live scene and checks what reaches the renderer, the caches and
 * the log. A typical test writes or picks a plist, creates a system from it, adds it to a scene,
 * lets the harness run some frames and then visits the scene with a RecordingRenderer to inspect
 * the vertices. The frames must come before the visit, since particles are born and moved by
 * updates, not by drawing. Textures, parsed definitions and remembered failures outlive a single
 * system and last until the director is reset.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "engine/director/director.h"
#include "engine/particles/particle_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/testing/harness.h"
#include "engine/testing/particle_preview.h"
#include "engine/textures/asset_paths.h"
#include "engine/textures/texture.h"
#include "engine/textures/texture_cache.h"
#include "particle_test_support.h"

namespace eng::test {
namespace {

// Stands in for the real renderer and keeps each draw call for inspection. Vertices arrive already
// transformed, so tests compare them directly with world positions.
struct RecordingRenderer : Renderer {
    struct Draw {
        const Texture* texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        BlendMode blend;
    };
    std::vector<Draw> draws;
    void beginFrame(Color4B) override {}
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices, BlendMode blend) override {
        // The spans only view memory of the caller, so their contents are copied to stay readable
        // after the call. The texture is kept as a plain pointer, not owned, and serves for
        // comparing addresses.
        draws.push_back(
            {texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, blend});
    }
    void endFrame() override {}
};

// Averages the four corners of one quad. Rotation and size cancel out, which leaves the position
// of the particle. The vertex list must hold at least quad * 4 + 4 entries.
Vec2 quadCentre(const std::vector<Vertex>& v, size_t quad) {
    Vec2 sum;
    for (size_t i = 0; i < 4; ++i)
        sum += v[quad * 4 + i].position;
    return sum * 0.25f;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    // Puts a file into the data directory of the harness, replacing one of the same name, and
    // returns its full path. The temporary stream is closed at the end of its statement, so the
    // file is complete on disk before the caller loads it.
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = harness.dataDir() + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    Scene* runEmptyScene() {
        Scene* scene = Scene::create();
        harness.runScene(scene);
        // One frame passes here, so the frames a test counts start with the scene already running.
        harness.frame();
        return scene;
    }
    // GoogleTest builds a new fixture object for each test, so each one gets its own harness.
    Harness harness;
};

struct EmbeddedCase {
    const char* file;
    BlendMode blend;
};

void PrintTo(const EmbeddedCase& c, std::ostream* os) {
    *os << c.file;
}

// The parameter comes in through WithParamInterface because the base class already derives from
// testing::Test; TestWithParam would bring in a second one.
class EmbeddedTexture : public ParticleSystemTest,
                        public ::testing::WithParamInterface<EmbeddedCase> {};

TEST_P(EmbeddedTexture, IsCachedUnderTheDefinitionAndDrawnInOneBatch) {
    const std::string file = fixture(GetParam().file);
    Scene* scene = runEmptyScene();
    ParticleSystem* system = ParticleSystem::create(file);
    ASSERT_TRUE(system);
    scene->addChild(system);
    harness.frames(20);
    // Taken before the visit and compared with the drawn vertices below. No frame may run in
    // between, or particles could be born or die.
    const int count = system->getParticleCount();
    ASSERT_GT(count, 0);

    RecordingRenderer renderer;
    scene->visit(renderer, AffineTransform::identity());
    ASSERT_EQ(renderer.draws.size(), 1u);
    const auto& draw = renderer.draws[0];
    // An embedded image has no file name of its own, so the path of the plist serves as its cache
    // key.
    const Texture* cached = Director::getInstance()->getTextureCache()->find(file);
    ASSERT_TRUE(cached);
    EXPECT_EQ(draw.texture, cached);
    EXPECT_NE(draw.texture, particleDotTexture());
    EXPECT_GT(cached->pixelsWide(), 1);
    EXPECT_EQ(draw.blend, GetParam().blend);
    // A quad has four corners and two triangles: 30 live particles give 120 vertices and 180
    // indices, all in the single draw call.
    EXPECT_EQ(draw.vertices.size(), size_t(count) * 4);
    EXPECT_EQ(draw.indices.size(), size_t(count) * 6);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, EmbeddedTexture,
    ::testing::Values(EmbeddedCase{"burst_embedded_png.plist", BlendMode::Additive},
                      EmbeddedCase{"radius_spiral_embedded_tiff.plist", BlendMode::Normal},
                      EmbeddedCase{"vortex_zlib_wrapped.plist", BlendMode::Additive}));

struct MoveCase {
    const char* name;
    int positionType;
    bool moveParent;  // else the system itself moves
    Vec2 expected;    // where the early particle is drawn afterwards
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class PositionType : public ParticleSystemTest, public ::testing::WithParamInterface<MoveCase> {};

// The parent is scaled by 2, as the game's design scale does: the system's
// origin starts at (200, 100) in the world; moving the system by 50 in its
// parent moves it 100 in the world; moving the parent moves it by (0, 300).
TEST_P(PositionType, DecidesWhetherEarlierParticlesFollowAMove) {
    const MoveCase& c = GetParam();
    const std::string file =
        write("still.plist", singleParticle().real("positionType", c.positionType).str());
    Scene* scene = runEmptyScene();
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    scene->addChild(parent);
    ParticleSystem* system = ParticleSystem::create(file);
    ASSERT_TRUE(system);
    system->setPosition(50, 0);
    parent->addChild(system);
    // The particle is born in the first of these frames, at the old position. The move has to come
    // after that, or there would be no earlier particle to follow it or stay behind.
    harness.frames(2);
    if (c.moveParent)
        parent->setPosition(100, 400);
    else
        system->setPosition(100, 0);
    // The system needs one more update to take in its new position before the scene is drawn.
    harness.frames(1);

    RecordingRenderer renderer;
    scene->visit(renderer, AffineTransform::identity());
    ASSERT_EQ(renderer.draws.size(), 1u);
    const auto& v = renderer.draws[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    const Vec2 centre = quadCentre(v, 0);
    EXPECT_NEAR(centre.x, c.expected.x, 1e-3);
    EXPECT_NEAR(centre.y, c.expected.y, 1e-3);
    // Neighbouring corners are one edge apart, so this is the drawn edge length. It shows that the
    // scale of the parent applies to the size in all position types.
    EXPECT_NEAR((v[1].position - v[0].position).length(), 20, 1e-3);  // size 10, scale 2
}

// Type 0 leaves the particle at (200, 100) whichever node moves. Type 1 ignores a move of the
// system itself but follows the parent to y = 400. Type 2 follows both: with the system at x = 100
// the particle is drawn at 100 + 2 * 100 = 300. The lambda turns the name field into the test
// name, so names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Moves, PositionType,
                         ::testing::Values(MoveCase{"free_system", 0, false, {200, 100}},
                                           MoveCase{"free_parent", 0, true, {200, 100}},
                                           MoveCase{"relative_system", 1, false, {200, 100}},
                                           MoveCase{"relative_parent", 1, true, {200, 400}},
                                           MoveCase{"grouped_system", 2, false, {300, 100}},
                                           MoveCase{"grouped_parent", 2, true, {200, 400}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleSystemTest, MovedSprayLeavesItsEarlierParticlesBehind) {
    Scene* scene = runEmptyScene();
    ParticleSystem* shower = ParticleSystem::create(fixture("spray_external_texture.plist"));
    ASSERT_TRUE(shower);
    shower->setPosition(100, 900);
    scene->addChild(shower);
    harness.frames(30);
    const int early = shower->getParticleCount();
    shower->setPosition(600, 900);
    harness.frames(1);
    RecordingRenderer renderer;
    scene->visit(renderer, AffineTransform::identity());
    ASSERT_EQ(renderer.draws.size(), 1u);
    // The system jumps from x = 100 to x = 600, and 350 is the middle. A quad left of it counts as
    // one that stayed near the old position.
    int behind = 0;
    for (size_t q = 0; q < renderer.draws[0].vertices.size() / 4; ++q)
        behind += quadCentre(renderer.draws[0].vertices, q).x < 350;
    EXPECT_GE(behind, early - 2);  // a few may have died in the last frame
}

// The system stays at the origin of an unscaled scene, so the vertices are offsets from the centre
// of the particle. With size 10 the top-left corner starts at (-5, 5), y pointing up, and a
// quarter turn clockwise takes it to (5, 5). Start and end rotation are equal, so the age of the
// particle does not matter.
TEST_F(ParticleSystemTest, QuadsSpinClockwiseAndCarryTheNodeOpacity) {
    const std::string file = write("spun.plist", singleParticle()
                                                     .real("rotationStart", 90)
                                                     .real("rotationEnd", 90)
                                                     .real("positionType", 2)
                                                     .str());
    Scene* scene = runEmptyScene();
    ParticleSystem* system = ParticleSystem::create(file);
    ASSERT_TRUE(system);
    system->setOpacity(128);
    scene->addChild(system);
    harness.frames(1);
    RecordingRenderer renderer;
    scene->visit(renderer, AffineTransform::identity());
    ASSERT_EQ(renderer.draws.size(), 1u);
    const auto& v = renderer.draws[0].vertices;
    // The image's top-left corner turned a quarter clockwise lands top-right.
    EXPECT_NEAR(v[0].position.x, 5, 1e-3);
    EXPECT_NEAR(v[0].position.y, 5, 1e-3);
    // The texture coordinates show that this is still the top-left corner of the image: the turn
    // moves positions and leaves u and v alone.
    EXPECT_EQ(v[0].u, 0);
    EXPECT_EQ(v[0].v, 0);
    // The particle starts with full alpha, so the opacity of the node, 128, is what remains.
    EXPECT_EQ(v[0].color.a, 128);
}

// No rate is given, so it is derived as 10 / 0.2 = 50 per second. Emission stops after 0.1 s and
// the last particle dies at about 0.3 s. At 0.15 s the system is therefore inactive but still has
// particles, and it must stay in the scene; at 0.45 s it is finished, and only then may it remove
// itself.
TEST_F(ParticleSystemTest, FinishedSystemRemovesItselfWhenAsked) {
    const std::string file = write("pop.plist", PlistBuilder()
                                                    .real("maxParticles", 10)
                                                    .real("particleLifespan", 0.2)
                                                    .real("duration", 0.1)
                                                    .real("startColorAlpha", 1)
                                                    .str());
    for (bool autoRemove : {true, false}) {
        Scene* scene = runEmptyScene();
        ParticleSystem* system = ParticleSystem::create(file);
        ASSERT_TRUE(system);
        system->setAutoRemoveOnFinish(autoRemove);
        scene->addChild(system);
        harness.advance(0.15f);
        EXPECT_GT(system->getParticleCount(), 0);
        EXPECT_FALSE(system->isActive());
        EXPECT_EQ(scene->getChildrenCount(), 1u);
        harness.advance(0.3f);
        EXPECT_EQ(scene->getChildrenCount(), autoRemove ? 0u : 1u);
        // After automatic removal the scene no longer holds the system, so the pointer is read
        // only in the round where it stayed.
        if (!autoRemove) {
            EXPECT_TRUE(system->isFinished());
        }
    }
}

// The one line names the broken file: the definition, or the image file it
// points at (which the texture cache reports).
TEST_F(ParticleSystemTest, BrokenFilesAndTexturesGiveNoSystemAndOneLine) {
    // Lies in the same directory as file_not_image.plist, which names it without a path. It must
    // exist before that definition is loaded, so that the failure is about its content and not
    // about a missing file.
    write("not_image.png", "plain text, not pixels");
    const std::string pngMagicOnly =
        "<string>eJzrDPBz5+WS4srLL1EoSk3MyalUSFQoyEtXSCxRAPKoIgwAnl0iYg==</string>";
    // The second string is what the log line must mention. It is the name of the definition except
    // in the last case, where the image file is to blame.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {fixture("malformed/absurd_count.plist"), "absurd_count.plist"},
        {fixture("malformed/bad_base64.plist"), "bad_base64.plist"},
        {fixture("malformed/binary_plist.plist"), "binary_plist.plist"},
        {fixture("malformed/not_xml.plist"), "not_xml.plist"},
        {fixture("malformed/texture_not_image.plist"), "texture_not_image.plist"},
        {fixture("malformed/truncated.plist"), "truncated.plist"},
        {"no_such_effect.plist", "no_such_effect.plist"},
        {write("png_magic_only.plist",
               singleParticle().raw("textureImageData", pngMagicOnly).str()),
         "png_magic_only.plist"},
        {write("file_not_image.plist",
               singleParticle().raw("textureFileName", "<string>not_image.png</string>").str()),
         "not_image.png"},
    };
    for (const auto& [file, named] : cases) {
        harness.clearLogs();
        EXPECT_FALSE(ParticleSystem::create(file)) << file;
        // Exactly one line, so the loader, the texture cache and the system may not each report
        // the same failure.
        ASSERT_EQ(harness.logs().size(), 1u) << file;
        EXPECT_NE(harness.logs()[0].find(named), std::string::npos) << harness.logs()[0];
    }
}

// Effects started on every touch move must not go back to the disk: the file
// is broken after the first read, yet the system keeps coming, by name or by
// full path, until the director is reset. A failure is logged only once.
TEST_F(ParticleSystemTest, EachFileIsParsedOnceAndEachFailureLoggedOnce) {
    const std::string path = write("puff.plist", singleParticle().str());
    // With the data directory as a search path, the bare name and the full path lead to the same
    // file, which the loop below relies on.
    AssetPaths::setSearchPaths({harness.dataDir()});
    Scene* scene = runEmptyScene();
    // This system is not added to the scene. The call is there to have the definition read once
    // while the file is still good.
    ASSERT_TRUE(ParticleSystem::create("puff.plist"));
    write("puff.plist", "no longer a property list");
    harness.clearLogs();
    // The first read used the bare name, so the second round shows that the full path finds the
    // same stored definition.
    for (const std::string& name : {std::string("puff.plist"), path}) {
        ParticleSystem* again = ParticleSystem::create(name);
        ASSERT_TRUE(again) << name;
        scene->addChild(again);
    }
    harness.frames(1);
    // The scene holds nothing but the two systems added above, which makes the cast valid. One
    // particle in each shows that they run on the definition from before the overwrite.
    for (Node* child : scene->getChildren())
        EXPECT_EQ(static_cast<ParticleSystem*>(child)->getParticleCount(), 1);
    EXPECT_TRUE(harness.logs().empty());

    const std::string pngMagicOnly =
        "<string>eJzrDPBz5+WS4srLL1EoSk3MyalUSFQoyEtXSCxRAPKoIgwAnl0iYg==</string>";
    const std::string brokenImage =
        write("png_magic_only.plist", singleParticle().raw("textureImageData", pngMagicOnly).str());
    // Covers failures at different stages: a file that cannot be found, one that does not parse,
    // and one whose embedded image cannot be used.
    for (const std::string& file :
         {std::string("no_such_puff.plist"), fixture("malformed/not_xml.plist"), brokenImage}) {
        harness.clearLogs();
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(ParticleSystem::create(file)) << file;
        // Three attempts and one line: the failure itself is remembered, so later calls return
        // null without a word.
        EXPECT_EQ(harness.logs().size(), 1u) << file;
    }

    // Drops the stored definitions, so the next call must go back to the disk and fail. The scene
    // and its systems are not used after this point.
    Director::reset();
    harness.clearLogs();
    EXPECT_FALSE(ParticleSystem::create("puff.plist"));
    ASSERT_EQ(harness.logs().size(), 1u);
    EXPECT_NE(harness.logs()[0].find("puff.plist"), std::string::npos) << harness.logs()[0];
}

TEST_F(ParticleSystemTest, PreviewRendersTheEffectAndCountsItsParticles) {
    const std::string png = harness.dataDir() + "/burst.png";
    const int count = previewParticle(fixture("burst_embedded_png.plist"), 0.3f, png);
    EXPECT_GT(count, 20);
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_TRUE(loaded);
    // This format puts red, green, blue and alpha in that byte order on any platform, which the
    // brightness lambda needs. The converted surface is a copy, so the loaded one can be freed at
    // once.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 768);
    EXPECT_EQ(shot->h, 1024);
    // The burst glows around the centre; the corners keep the background.
    auto brightness = [&](int x, int y) {
        // Rows are pitch bytes apart, which can be more than width * 4. The sum of the three
        // colour bytes lies between 0 and 765.
        const auto* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
        return p[0] + p[1] + p[2];
    };
    // The image centre is (384, 512), and the loop scans the 200-pixel square around it. The
    // brightest sample is used because sparks may leave any single pixel dark.
    int brightest = 0;
    for (int y = 412; y < 612; y += 2)
        for (int x = 284; x < 484; x += 2)
            brightest = std::max(brightest, brightness(x, y));
    EXPECT_GT(brightest, brightness(5, 5) + 200);
    SDL_FreeSurface(shot);

    // A definition that does not load gives -1, which keeps it apart from a valid effect with no
    // particles yet, such as the spray at time 0, which gives 0.
    EXPECT_EQ(previewParticle("no_such_effect.plist", 1, png), -1);
    EXPECT_EQ(previewParticle(fixture("spray_external_texture.plist"), 0, png), 0);
}

}  // namespace
}  // namespace eng::test
