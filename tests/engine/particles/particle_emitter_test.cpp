/*
 * Steps particle emitters frame by frame and compares their particles with values worked out by
 * hand. Definitions come either from text put together with a builder or from fixture files, and
 * both helpers turn them into an emitter. The motion tests use a single particle without variance,
 * so the result is exact; the others seed the random numbers or check limits that hold for any
 * draw. Later tests cover the life of a whole system: emitting, ending, stopping, resetting,
 * repeating under a seed and surviving a huge step.
 */
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/base/random.h"
#include "particle_test_support.h"

namespace eng::test {
namespace {

ParticleEmitter emitterFor(const std::string& text) {
    auto d = parse(text);
    // ASSERT cannot be used in a function that returns a value. A failed parse is therefore
    // recorded and an empty definition stands in, so that nothing is read from a missing result.
    EXPECT_TRUE(d);
    return ParticleEmitter(d ? std::move(*d) : ParticleDefinition{});
}

ParticleEmitter emitterForFixture(const std::string& file) {
    auto d = loadParticleDefinition(fixture(file));
    EXPECT_TRUE(d) << file;
    return ParticleEmitter(d ? std::move(*d) : ParticleDefinition{});
}

// After one second at 1/60 s (semi-implicit Euler, the particle moves in the
// frame it is born): n*dt = 1 and dt^2 * n(n+1)/2 = 61/120.
struct GravityCase {
    const char* name;
    float angle, speed, gravityX, gravityY, radial, tangential, yFlip;
    // Relative to the particle's origin, not to the world: the emitter stands at (500, 500) in the
    // test, yet "straight_right" expects (100, 0).
    Vec2 expected;
};

// gtest finds this by argument type and prints the name; without it a failing case would be shown
// as raw bytes.
void PrintTo(const GravityCase& c, std::ostream* os) {
    *os << c.name;
}

class GravityMotion : public ::testing::TestWithParam<GravityCase> {};

TEST_P(GravityMotion, FollowsSpeedAngleAndGravity) {
    const GravityCase& c = GetParam();
    auto emitter = emitterFor(singleParticle()
                                  .real("angle", c.angle)
                                  .real("speed", c.speed)
                                  .real("gravityx", c.gravityX)
                                  .real("gravityy", c.gravityY)
                                  .real("radialAcceleration", c.radial)
                                  .real("tangentialAcceleration", c.tangential)
                                  .real("yCoordFlipped", c.yFlip)
                                  .str());
    run(emitter, 60, {500, 500});
    // Must stop here if the particle is missing, since the next line takes the first element.
    ASSERT_EQ(emitter.count(), 1);
    const Particle& p = emitter.particles()[0];
    EXPECT_NEAR(p.position.x, c.expected.x, 1e-3);
    EXPECT_NEAR(p.position.y, c.expected.y, 1e-3);
    // The emitter's place is kept apart from the position, which is why the offsets above stay
    // small.
    EXPECT_EQ(p.origin, Vec2(500, 500));
}

// In "up_against_gravity" the particle climbs 50 and falls 100 * 61/120 = 50.83, ending at -0.83.
// In "radial_push" the first frame has no direction to push in, so 59 frames count: 59 * 60 / 2 /
// 3600 = 59/120, giving 10 + 9.83 = 19.83.
INSTANTIATE_TEST_SUITE_P(
    Exact, GravityMotion,
    ::testing::Values(
        GravityCase{"straight_right", 0, 100, 0, 0, 0, 0, 1, {100, 0}},
        GravityCase{"up_against_gravity", 90, 50, 0, -100, 0, 0, 1, {0, 50 - 100 * 61.f / 120}},
        GravityCase{"left_braked", 180, 60, 30, 0, 0, 0, 1, {-60 + 30 * 61.f / 120, 0}},
        GravityCase{
            "diagonal", 45, 100 * std::sqrt(2.f), 0, -10, 0, 0, 1, {100, 100 - 10 * 61.f / 120}},
        GravityCase{"flipped", 90, 50, 0, -100, 0, 0, -1, {0, -(50 - 100 * 61.f / 120)}},
        // Radial acceleration starts only once the particle has left the origin.
        GravityCase{"radial_push", 0, 10, 0, 0, 20, 0, 1, {10 + 20 * 59.f / 120, 0}},
        GravityCase{"at_origin_no_direction", 0, 0, 0, 0, 50, 50, 1, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParticleEmitter, TangentialSwirlsCounterClockwiseAndNegativeRadialPullsIn) {
    auto swirl =
        emitterFor(singleParticle().real("speed", 100).real("tangentialAcceleration", 200).str());
    auto pull =
        emitterFor(singleParticle().real("speed", 100).real("radialAcceleration", -200).str());
    // Half a second at speed 100 would end at (50, 0) without the extra acceleration. The checks
    // ask just for a clear shift up and a clear shift back, because the direction of the push
    // changes as the particle moves.
    run(swirl, 30);
    run(pull, 30);
    EXPECT_GT(swirl.particles()[0].position.y, 1);
    EXPECT_LT(pull.particles()[0].position.x, 50 - 1);
}

struct RadiusCase {
    const char* name;
    // A minRadius of -1 keeps the starting radius for the whole life; any other value here is the
    // radius reached at its end.
    float angle, maxRadius, minRadius, degreesPerSecond, yFlip;
    Vec2 expected;
};

void PrintTo(const RadiusCase& c, std::ostream* os) {
    *os << c.name;
}

class RadiusMotion : public ::testing::TestWithParam<RadiusCase> {};

TEST_P(RadiusMotion, CirclesTheOrigin) {
    const RadiusCase& c = GetParam();
    auto emitter = emitterFor(singleParticle()
                                  .real("emitterType", 1)
                                  .real("particleLifespan", 2)
                                  .real("angle", c.angle)
                                  .real("maxRadius", c.maxRadius)
                                  .real("minRadius", c.minRadius)
                                  .real("rotatePerSecond", c.degreesPerSecond)
                                  .real("yCoordFlipped", c.yFlip)
                                  .real("sourcePositionVariancex", 50)  // gravity mode only
                                  .str());
    // One second is half of the two-second life, so a changing radius is halfway between its ends.
    run(emitter, 60);
    ASSERT_EQ(emitter.count(), 1);
    EXPECT_NEAR(emitter.particles()[0].position.x, c.expected.x, 1e-2);
    EXPECT_NEAR(emitter.particles()[0].position.y, c.expected.y, 1e-2);
}

// The particle sits opposite its angle, at minus cosine and minus sine times the radius.
// "quarter_turn" goes from 0 to 90 degrees and ends at (0, -100); "shrinking" is halfway from 100
// to 20, so at (-60, 0). A flip of -1 mirrors y alone.
INSTANTIATE_TEST_SUITE_P(Exact, RadiusMotion,
                         ::testing::Values(RadiusCase{"quarter_turn", 0, 100, -1, 90, 1, {0, -100}},
                                           RadiusCase{"shrinking", 0, 100, 20, 0, 1, {-60, 0}},
                                           RadiusCase{"clockwise", 90, 50, -1, -90, 1, {-50, 0}},
                                           RadiusCase{"flipped", 0, 100, -1, 90, -1, {0, 100}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParticleEmitter, RadiusModeParticlesStayBetweenTheirRadii) {
    struct Case {
        std::string text;
        float inner, outer;
    };
    std::ifstream in(fixture("radius_spiral_embedded_tiff.plist"));
    const std::string spiral((std::istreambuf_iterator<char>(in)), {});
    PlistBuilder shrinking;
    shrinking.real("emitterType", 1)
        .real("maxParticles", 200)
        .real("particleLifespan", 1.5)
        .real("particleLifespanVariance", 0.5)
        .real("angleVariance", 180)
        .real("maxRadius", 100)
        .real("maxRadiusVariance", 10)
        .real("minRadius", 20)
        .real("minRadiusVariance", 5)
        .real("rotatePerSecond", 120)
        .real("rotatePerSecondVariance", 60)
        .real("duration", -1);
    // The bounds for the built case follow from its variances: at most 100 + 10 = 110 at birth and
    // at least 20 - 5 = 15 at death.
    const Case cases[] = {{spiral, 110, 130}, {shrinking.str(), 15, 110}};
    for (const Case& c : cases) {
        // Seeding inside the loop gives each case the same draws whatever ran before it.
        seedRandom(3);
        auto emitter = emitterFor(c.text);
        int seen = 0;
        for (int frame = 0; frame < 300; ++frame) {
            // The emitter stays at the zero point, so the length of a position is its radius.
            emitter.update(kFrame, {});
            for (const Particle& p : emitter.particles()) {
                const float r = p.position.length();
                ASSERT_GE(r, c.inner - 1e-3f);
                ASSERT_LE(r, c.outer + 1e-3f);
                ++seen;
            }
        }
        // Guards against passing with nothing checked: an emitter that produced no particles would
        // satisfy the loop above.
        EXPECT_GT(seen, 1000);
    }
}

TEST(ParticleEmitter, ColourSizeAndSpinMoveLinearlyOverTheLife) {
    auto emitter = emitterFor(singleParticle()
                                  .real("particleLifespan", 2)
                                  .real("startColorRed", 1)
                                  .real("startColorGreen", 0.2)
                                  .real("startColorVarianceGreen", 5)  // clamped into [0, 1]
                                  .real("finishColorBlue", 1)
                                  .real("finishColorAlpha", 0)
                                  .real("startParticleSize", 10)
                                  .real("finishParticleSize", 30)
                                  .real("rotationStart", 0)
                                  .real("rotationEnd", 90)
                                  .str());
    // One second of a two-second life, so each value should be midway: red from 1 to 0, blue from
    // 0 to 1, size from 10 to 30, rotation from 0 to 90.
    run(emitter, 60);
    const Particle& p = emitter.particles()[0];
    EXPECT_NEAR(p.color.r, 0.5, 1e-4);
    EXPECT_NEAR(p.color.b, 0.5, 1e-4);
    EXPECT_NEAR(p.color.a, 0.5, 1e-4);
    // A variance of 5 around 0.2 could draw far outside the range, so green has no exact value and
    // just its limits are checked.
    EXPECT_GE(p.color.g, 0);
    EXPECT_LE(p.color.g, 1);
    EXPECT_NEAR(p.size, 20, 1e-3);
    EXPECT_NEAR(p.rotation, 45, 1e-3);

    // finishParticleSize -1 keeps the start size; sizes never go negative.
    auto keep = emitterFor(singleParticle().real("startParticleSize", 10).str());
    auto shrink = emitterFor(
        singleParticle().real("startParticleSize", 5).real("finishParticleSize", -40).str());
    run(keep, 60);
    run(shrink, 60);
    EXPECT_FLOAT_EQ(keep.particles()[0].size, 10);
    // A tenth of the life has passed. Heading for 0 the size loses 0.5 of its 5; heading for -40
    // it would have lost 4.5.
    EXPECT_NEAR(shrink.particles()[0].size, 5 - 0.5f, 1e-4);  // towards 0, not -40
}

TEST(ParticleEmitter, RotationIsDirFacesTheVelocity) {
    auto emitter = emitterFor(
        singleParticle().real("angle", 30).real("speed", 10).raw("rotationIsDir", "<true/>").str());
    // One frame is enough, as the rotation follows the velocity at once. It has the opposite sign
    // to the angle: 30 becomes -30.
    run(emitter, 1);
    EXPECT_NEAR(emitter.particles()[0].rotation, -30, 1e-3);
}

struct Ending {
    const char* file;
    // Whether the file describes a system that keeps emitting. The test takes this from the table
    // and not from the definition, so a misread duration shows up.
    bool endless;
    float longestLife;  // life + variance
};

void PrintTo(const Ending& c, std::ostream* os) {
    *os << c.file;
}

class FixtureRuns : public ::testing::TestWithParam<Ending> {};

// A finite system stops emitting after its duration and finishes when its
// last particle dies; an endless one keeps a steady count and never does.
TEST_P(FixtureRuns, EmitsThenEndsOrKeepsSteady) {
    const Ending& c = GetParam();
    // The files use variance, so a fixed seed keeps the counts below repeatable.
    seedRandom(11);
    auto emitter = emitterForFixture(c.file);
    const ParticleDefinition& d = emitter.definition();
    // The minimum starts at the pool size, the highest count there can be, so the first warm frame
    // can lower it.
    int most = 0, leastWhenWarm = d.maxParticles;
    float t = 0;
    // Twenty seconds is the way out for endless systems; finite ones must finish by themselves
    // before that.
    for (; t < 20 && !emitter.isFinished(); t += kFrame) {
        emitter.update(kFrame, {});
        most = std::max(most, emitter.count());
        ASSERT_LE(emitter.count(), d.maxParticles);
        // A particle that ran out of life must be gone by the end of the same update, not left for
        // the next one.
        for (const Particle& p : emitter.particles())
            ASSERT_GT(p.life, 0);
        // A negative duration means endless, so it is left out. t is the time before the update
        // just made, and the extra frame allows for rounding in the summed steps.
        if (d.duration >= 0 && t > d.duration + kFrame) {
            EXPECT_FALSE(emitter.isActive());
        }
        // Three seconds is longer than the longest life among the endless files, 2 s, so by then
        // births and deaths have settled.
        if (t > 3) leastWhenWarm = std::min(leastWhenWarm, emitter.count());
    }
    if (c.endless) {
        EXPECT_FALSE(emitter.isFinished());
        EXPECT_TRUE(emitter.isActive());
        // The count moves with the random lives, so four fifths of the pool is accepted as steady.
        EXPECT_GE(leastWhenWarm, d.maxParticles * 8 / 10) << c.file;
    } else {
        EXPECT_TRUE(emitter.isFinished());
        EXPECT_EQ(emitter.count(), 0);
        // The last particle can be born right at the end of the duration and live its full time.
        // Two frames cover the step in which it dies and rounding.
        EXPECT_LE(t, d.duration + c.longestLife + 2 * kFrame);
    }
    // Every file emits, except the one whose particles are born without life.
    if (c.longestLife > 0) {
        EXPECT_GT(most, 0) << c.file;
    }
}

// No name function is given, so gtest numbers these cases and the file name shows up through
// PrintTo.
INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureRuns,
                         ::testing::Values(Ending{"burst_embedded_png.plist", false, 1.2f},
                                           Ending{"degenerate_values.plist", false, 0},
                                           Ending{"premultiplied_wild_variance.plist", false, 12},
                                           Ending{"radius_spiral_embedded_tiff.plist", true, 2},
                                           Ending{"spray_external_texture.plist", true, 1.5f},
                                           Ending{"vortex_zlib_wrapped.plist", true, 0.8f}));

TEST(ParticleEmitter, StopAndReset) {
    auto emitter = emitterForFixture("spray_external_texture.plist");
    run(emitter, 60);
    emitter.stop();
    EXPECT_FALSE(emitter.isFinished());  // particles still alive
    // Two seconds outlast the longest life in this file, 1.5 s, so the particles left at the stop
    // have died by the end.
    run(emitter, 120);
    EXPECT_TRUE(emitter.isFinished());
    // A reset must also undo the stop; otherwise the emitter would stay empty in the frames that
    // follow.
    emitter.reset();
    EXPECT_TRUE(emitter.isActive());
    run(emitter, 10);
    EXPECT_GT(emitter.count(), 0);
}

TEST(ParticleEmitter, RepeatsUnderTheSameSeed) {
    auto runSeeded = [](uint64_t seed) {
        // The seed is set before the emitter exists, so draws made at any point of its life are
        // covered.
        seedRandom(seed);
        auto emitter = emitterForFixture("burst_embedded_png.plist");
        run(emitter, 30);
        // Copied out because the emitter, and its particles with it, ends with this call.
        return std::vector<Particle>(emitter.particles().begin(), emitter.particles().end());
    };
    const auto a = runSeeded(5), b = runSeeded(5), c = runSeeded(6);
    // Equal sizes are required before the loop, which uses one index for both lists.
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].life, b[i].life);
    }
    EXPECT_NE(a[0].position, c[0].position);
}

TEST(ParticleEmitter, HugeStepsStayBoundedByThePool) {
    auto emitter = emitterForFixture("vortex_zlib_wrapped.plist");
    // A step of a million seconds would call for a vast number of births. The emitter must get
    // through it without outgrowing its pool or looping for ages.
    emitter.update(1e6f, {});
    EXPECT_EQ(emitter.count(), 0);  // all born and dead in the same step
    // Back to the file's rate at once, not a refill owed for the long step.
    emitter.update(kFrame, {});
    EXPECT_GT(emitter.count(), 0);
    // The one extra allows for the fraction of a particle carried between frames: a rate of 90,
    // for example, is 1.5 a frame, which truncates to 1 but may give 2.
    EXPECT_LE(emitter.count(), int(emitter.definition().emissionRate * kFrame) + 1);
}

}  // namespace
}  // namespace eng::test
