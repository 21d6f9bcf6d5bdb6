/*
 * Feeds plist text to the particle loader and checks the definition that comes out, together with
 * the number and level of the log lines written on the way. Input comes either from files in the
 * fixture directory or from small plists built in memory with PlistBuilder and handed to parse().
 * A load that is refused yields an empty optional, so tests assert on the result before they read
 * its fields. Where log lines matter, a LogCapture is created before the load, since it sees only
 * what is logged during its lifetime.
 */
#include <fstream>
#include <iterator>

#include "particle_test_support.h"

namespace eng::test {
namespace {

struct FixtureCase {
    const char* file;
    EmitterMode mode;
    BlendMode blend;
    bool embedded;  // texture comes from the embedded data, not a file
};

// GoogleTest finds this overload by argument-dependent lookup and prints the file name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.file;
}

class FixtureLoads : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(FixtureLoads, WithItsModeBlendAndTexture) {
    const FixtureCase& c = GetParam();
    LogCapture log;
    const auto d = loadParticleDefinition(fixture(c.file));
    ASSERT_TRUE(d) << c.file;
    // Only errors are ruled out. Warnings are allowed because degenerate_values.plist, one of the
    // cases, loads with one.
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    EXPECT_EQ(d->mode, c.mode);
    EXPECT_EQ(d->blendMode, c.blend);
    EXPECT_GT(d->maxParticles, 0);
    if (c.embedded) {
        EXPECT_TRUE(d->texturePath.empty());
        EXPECT_FALSE(d->embeddedImage.empty());
    } else {
        // The texture path comes out joined to the directory of the plist, so the expected value
        // is the full fixture path and not the bare file name.
        EXPECT_EQ(d->texturePath, fixture("drop.png"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, FixtureLoads,
    ::testing::Values(
        FixtureCase{"burst_embedded_png.plist", EmitterMode::Gravity, BlendMode::Additive, true},
        FixtureCase{"degenerate_values.plist", EmitterMode::Gravity, BlendMode::Normal, false},
        FixtureCase{"premultiplied_wild_variance.plist", EmitterMode::Gravity, BlendMode::Normal,
                    false},
        FixtureCase{"radius_spiral_embedded_tiff.plist", EmitterMode::Radius, BlendMode::Normal,
                    true},
        FixtureCase{"spray_external_texture.plist", EmitterMode::Gravity, BlendMode::Normal, false},
        FixtureCase{"vortex_zlib_wrapped.plist", EmitterMode::Gravity, BlendMode::Additive, true}));

TEST(ParticleLoader, ReadsAwkwardValuesOfTheDegenerateFixture) {
    LogCapture log;
    const auto d = loadParticleDefinition(fixture("degenerate_values.plist"));
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(d->startSize, 12);  // repeated key: the last one wins
    EXPECT_FLOAT_EQ(d->speed, 150.5f);  // a number written as a string
    EXPECT_FLOAT_EQ(d->yFlip, 1);       // the nested metaData dict is skipped
    EXPECT_FLOAT_EQ(d->gravity.y, -120);
    EXPECT_FLOAT_EQ(d->gravity.x, 0);     // missing: 0
    EXPECT_FLOAT_EQ(d->emissionRate, 0);  // lifespan 0: no infinite rate
    EXPECT_EQ(d->blendSource, 770);       // no blend pair: normal, with a warning
    EXPECT_EQ(d->blendDestination, 771);
    // The one warning belongs to the blend pair, so the repeated key, the number in a string, the
    // nested dict and the zero lifespan must all pass silently.
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
}

// Each row pastes a whole value element under the speed key, which singleParticle() leaves unset,
// so the tag and its text are the only things that vary. Text is trimmed before it is read,
// booleans count as 1 and 0, and what gives no finite number becomes 0. The dict row must give 0
// and not 5: a number nested inside a value may not leak out to the key around it.
TEST(ParticleLoader, ValuesInAnyTag) {
    struct Case {
        const char* xml;
        float expected;
    };
    const Case cases[] = {
        {"<integer>42</integer>", 42},
        {"<real>-1.5e1</real>", -15},
        {"<string> 7.25 </string>", 7.25f},
        {"<string>+3</string>", 3},
        {"<true/>", 1},
        {"<false/>", 0},
        {"<string>true</string>", 1},
        {"<string>abc</string>", 0},
        {"<real>nan</real>", 0},
        {"<dict><key>x</key><real>5</real></dict>", 0},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const auto d = parse(singleParticle().raw("speed", c.xml).str());
        ASSERT_TRUE(d) << c.xml;
        EXPECT_FLOAT_EQ(d->speed, c.expected) << c.xml;
    }
}

// Each row sets one key but checks all three fields, so it also proves that the other two keep
// their defaults: Gravity, Free and 1. An unknown number, such as emitterType 5, falls back to
// that default with a warning and does not refuse the file.
TEST(ParticleLoader, IntegerKeysAndTheirFallbacks) {
    struct Case {
        const char* key;
        double value;
        EmitterMode mode;
        ParticlePositionType position;
        float yFlip;
        bool warns;
    };
    const Case cases[] = {
        {"emitterType", 1, EmitterMode::Radius, ParticlePositionType::Free, 1, false},
        {"emitterType", 5, EmitterMode::Gravity, ParticlePositionType::Free, 1, true},
        {"positionType", 1, EmitterMode::Gravity, ParticlePositionType::Relative, 1, false},
        {"positionType", 2, EmitterMode::Gravity, ParticlePositionType::Grouped, 1, false},
        {"positionType", 7, EmitterMode::Gravity, ParticlePositionType::Free, 1, true},
        {"yCoordFlipped", -1, EmitterMode::Gravity, ParticlePositionType::Free, -1, false},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const auto d = parse(singleParticle().real(c.key, c.value).str());
        ASSERT_TRUE(d);
        EXPECT_EQ(d->mode, c.mode) << c.key << " " << c.value;
        EXPECT_EQ(d->positionType, c.position) << c.key << " " << c.value;
        EXPECT_EQ(d->yFlip, c.yFlip) << c.key << " " << c.value;
        // The white-dot warning is always there: no texture in these files.
        EXPECT_EQ(log.count(LogLevel::Warning), c.warns ? 2u : 1u) << c.key << " " << c.value;
    }
}

// Without a usable rate the loader derives one that keeps the system full: 100 particles living 2
// s need 100 / 2 = 50 per second. A positive rate in the file is kept, here 10. A lifespan of 0 or
// below gives rate 0, which avoids the division.
TEST(ParticleLoader, EmissionRate) {
    struct Case {
        double max, life, rate;  // rate < 0: key absent
        float expected;
    };
    const Case cases[] = {
        {100, 2, -1, 50}, {100, 2, 10, 10}, {100, 2, 0, 50}, {100, 0, -1, 0}, {100, -3, -1, 0},
    };
    for (const Case& c : cases) {
        PlistBuilder b;
        b.real("maxParticles", c.max).real("particleLifespan", c.life);
        // A rate of 0 is still written to the file, so the third row tests an explicit zero, which
        // is treated like an absent key.
        if (c.rate >= 0) b.real("emissionRate", c.rate);
        const auto d = parse(b.str());
        ASSERT_TRUE(d);
        EXPECT_FLOAT_EQ(d->emissionRate, c.expected) << c.max << " " << c.life << " " << c.rate;
    }
}

// There are two limits. Above kMaxParticlesCap the count is lowered to the cap and the file still
// loads; above kMaxParticlesRefused the file is refused, and the limit itself still loads. 1e300
// fits no integer type, so the range has to be checked on the floating-point value before any
// conversion. A negative count loads as 0.
TEST(ParticleLoader, ParticleCountsAreCappedOrRefused) {
    struct Case {
        double count;
        bool loads;
        int expected;
    };
    const Case cases[] = {{500, true, 500},
                          {20000, true, ParticleDefinition::kMaxParticlesCap},
                          {kMaxParticlesRefused, true, ParticleDefinition::kMaxParticlesCap},
                          {kMaxParticlesRefused + 1, false, 0},
                          {1e300, false, 0},
                          {-5, true, 0}};
    for (const Case& c : cases) {
        LogCapture log;
        // singleParticle() already holds a maxParticles of 1. This adds a second entry for the
        // key, and it takes effect because the last one wins.
        const auto d = parse(singleParticle().real("maxParticles", c.count).str());
        ASSERT_EQ(bool(d), c.loads) << c.count;
        if (!d) continue;
        EXPECT_EQ(d->maxParticles, c.expected) << c.count;
        // A changed count must be reported. One warning is there anyway because the file has no
        // texture, hence at least two.
        if (c.expected != c.count) {
            EXPECT_GE(log.count(LogLevel::Warning), 2u) << c.count;
        }
    }
}

TEST(ParticleLoader, BlendPairsMapToTheNearestMode) {
    struct Case {
        int source, destination;
        BlendMode mode;
    };
    const Case cases[] = {
        {770, 771, BlendMode::Normal}, {1, 771, BlendMode::Normal},   {770, 1, BlendMode::Additive},
        {1, 1, BlendMode::Additive},   {774, 0, BlendMode::Multiply}, {0, 768, BlendMode::Multiply},
        {1, 0, BlendMode::None},       {772, 773, BlendMode::Normal},
    };
    // The mapping is called directly here, without a plist. The last row, 772/773, shows that an
    // unusual pair still gets a mode, Normal.
    for (const Case& c : cases)
        EXPECT_EQ(blendModeForFactors(c.source, c.destination), c.mode)
            << c.source << "/" << c.destination;

    LogCapture log;
    // Both keys are present with value 0, unlike in the degenerate fixture, where the pair is
    // missing. The loader replaces the pair as a whole with 770/771.
    const auto zero = parse(PlistBuilder()
                                .real("blendFuncSource", 0)
                                .real("blendFuncDestination", 0)
                                .raw("textureImageData", "<string></string>")
                                .str());
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->blendSource, 770);  // 0/0 would draw nothing
    EXPECT_EQ(zero->blendDestination, 771);
}

// Returns the base64 text of a fixture exactly as it stands in the file, white space included. It
// searches for literal tags, so the file must contain the key followed by a plain string element;
// the 8 is the length of the opening tag.
std::string embeddedDataOf(const std::string& file) {
    std::ifstream in(fixture(file));
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const size_t key = text.find("<key>textureImageData</key>");
    const size_t open = text.find("<string>", key) + 8;
    return text.substr(open, text.find("</string>", open) - open);
}

TEST(ParticleLoader, MalformedFilesGiveOneErrorLineNamingThem) {
    const std::vector<std::string> files = {
        "malformed/absurd_count.plist",      "malformed/bad_base64.plist",
        "malformed/binary_plist.plist",      "malformed/not_xml.plist",
        "malformed/texture_not_image.plist", "malformed/truncated.plist",
        "malformed/no_such_file.plist"};
    for (const std::string& file : files) {
        LogCapture log;
        EXPECT_FALSE(loadParticleDefinition(fixture(file))) << file;
        // Counts lines of all levels, so a refused file may not leave a warning beside its error.
        // It has to be an assertion because lines[0] is read next.
        ASSERT_EQ(log.lines.size(), 1u) << file;
        EXPECT_EQ(log.lines[0].first, LogLevel::Error);
        // The searched name includes the malformed/ directory, so the message has to carry the
        // path and not just the base name.
        EXPECT_NE(log.lines[0].second.find(file), std::string::npos) << log.lines[0].second;
    }
}

// Every case must be refused with one error; warnings are not counted here. Taken without white
// space, 101 base64 characters are 25 groups of four plus one stray character, so decoding itself
// fails. 120 characters are 30 whole groups, which decode to 90 bytes, and the failure comes
// later, when the stream inside ends early. The last case differs from a file with no texture
// keys, which loads with a warning: a texture that is named must exist.
TEST(ParticleLoader, RefusesBrokenStructureAndTextures) {
    const std::string png = embeddedDataOf("burst_embedded_png.plist");
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"key without value", "<plist><dict><key>speed</key></dict></plist>"},
        {"value without key", "<plist><dict><real>1</real></dict></plist>"},
        {"no dict", "<plist><array/></plist>"},
        {"empty", ""},
        {"cut-off base64",
         singleParticle()
             .raw("textureImageData", "<string>" + png.substr(0, 101) + "</string>")
             .str()},
        {"cut-off stream",
         singleParticle()
             .raw("textureImageData", "<string>" + png.substr(0, 120) + "</string>")
             .str()},
        {"texture named but nowhere",
         singleParticle().raw("textureFileName", "<string>missing.png</string>").str()},
    };
    for (const auto& [what, text] : cases) {
        LogCapture log;
        EXPECT_FALSE(parse(text, "broken.plist")) << what;
        ASSERT_EQ(log.count(LogLevel::Error), 1u) << what;
    }
}

TEST(ParticleLoader, EmbeddedDataAcceptsWhitespaceAndBothStreamKinds) {
    for (const char* file : {"burst_embedded_png.plist", "vortex_zlib_wrapped.plist"}) {
        std::string data = embeddedDataOf(file);
        // Each insertion adds three characters and the index moves on by 17, so 14 original
        // characters lie between two breaks. As 14 is no multiple of four, breaks also fall inside
        // base64 groups. The step is larger than the insertion, so the loop ends although the
        // string grows.
        for (size_t i = data.size() / 3; i < data.size(); i += 17)
            data.insert(i, "\n\t ");
        const auto d =
            parse(singleParticle().raw("textureImageData", "<string>" + data + "</string>").str());
        ASSERT_TRUE(d) << file;
        // Both files must unpack to the same length, which would show bytes lost or added at the
        // inserted breaks.
        EXPECT_EQ(d->embeddedImage.size(), 294u) << file;
    }
}

}  // namespace
}  // namespace eng::test
