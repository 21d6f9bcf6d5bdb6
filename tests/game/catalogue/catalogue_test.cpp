// What the wardrobe and the makeup table do alike, category by category: a
// fresh install's lock marks, a free item worn at once with its press pulse
// and cheer, and a locked item that asks for a video and opens with its
// reward. One test over both areas, with each area's expectations written
// out below.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/store/key_value_store.h"
#include "tests/game/makeup/makeup_fixture.h"
#include "tests/game/wardrobe/dressup_fixture.h"

namespace {

using dressup_testing::DressupFixture;
using makeup_testing::MakeupFixture;
using testing_support::inputOn;

struct Category {
    int code;
    const char* worn;  // its worn image, item number as %d
    // The chosen item's press pulse: the scale it shrinks to, then the one it keeps.
    float pressScale;
    float pressedScale;
    float markY;  // the lock mark's height in its item
};

struct Area {
    const char* name;
    std::atomic<int>* clicked;  // the category touched last
    std::vector<Category> categories;
    int freshMarks;
    int markZ;
    float flyIn;        // seconds until a new scene takes touches where it stops
    int chosen;         // the free item a test chooses
    float restSeconds;  // input stays off this long after a choice
    int cheerZ;
    bool cheerOverWorn;    // the cheer bursts where the worn sprite stands ...
    eng::Vec2 cheerPoint;  // ... or here
};

std::string numbered(const char* format, int n) {
    char name[96];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

template <class Fixture>
const Area& expected();

template <>
const Area& expected<DressupFixture>() {
    using namespace dressup_testing;
    static const Area area{
        .name = "wardrobe",
        .clicked = &Dressup_item_clicked,
        .categories = {{kTop, "Top %d_Use.png", 0.5f, 0.6f, 30},
                       {kEarrings, "Dressupearings %d_Use.png", 0.5f, 0.6f, 30},
                       {kHair, "DressupHair %d_Use.png", 0.5f, 0.6f, 50},
                       {kNecklace, "DressupNecklace %d_Use.png", 0.5f, 0.6f, 30},
                       {kBracelet, "Braclate %d_Use.png", 0.5f, 0.6f, 30},
                       {kProp, "Prop %d_Use.png", 0.5f, 0.6f, 70},
                       {kTail, "Tail %d_Use.png", 0.4f, 0.5f, 70}},
        .freshMarks = 35,
        .markZ = 10,
        .flyIn = 0.6f,
        .chosen = 3,
        .restSeconds = 1.0f,
        .cheerZ = 25,
        .cheerOverWorn = true,
        .cheerPoint = {},
    };
    return area;
}

template <>
const Area& expected<MakeupFixture>() {
    using namespace makeup_testing;
    static const Area area{
        .name = "makeup table",
        .clicked = &Makeup_item_clicked,
        .categories = {{kLens, "Lence %d_Use.png", 0.8f, 1.0f, 30},
                       {kEyelash, "Eye Lash %d_Use.png", 0.5f, 0.8f, 30},
                       {kEyeShadow, "Eye-Shadow-%d_Use.png", 0.5f, 0.7f, 30},
                       {kHair, "makeupHair %d_Use.png", 0.5f, 0.6f, 30},
                       {kLips, "Lips-%d_Use.png", 0.5f, 1.0f, 30},
                       {kBlush, "Blusher %d_Use.png", 0.5f, 1.0f, 30},
                       {kEyebrow, "Eye-Brow-%d_Use.png", 0.5f, 0.7f, 30},
                       {kEarrings, "Earing %d_Use.png", 0.5f, 0.7f, 30},
                       {kNecklace, "Neckless %d_Use.png", 0.3f, 0.5f, 30}},
        .freshMarks = 45,
        .markZ = 1,
        .flyIn = 0,
        .chosen = 5,
        .restSeconds = 0.7f,
        .cheerZ = 5,
        .cheerOverWorn = false,
        .cheerPoint = {358, 560},
    };
    return area;
}

template <class Fixture>
class CatalogueTest : public Fixture {
protected:
    const Area& area() const { return expected<Fixture>(); }

    // A new scene of the area, taking touches.
    ::testing::AssertionResult showArea() {
        ::testing::AssertionResult shown = this->showScene();
        if (shown) this->advance(area().flyIn);
        return shown;
    }
    ::testing::AssertionResult open(int code) {
        if constexpr (std::is_void_v<decltype(this->openCategory(code))>) {
            this->openCategory(code);
        } else if (::testing::AssertionResult opened = this->openCategory(code); !opened) {
            return opened;
        }
        if (this->openFlag(code) == 1) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "category " << code << " does not open";
    }
    // Effects started, without the bubbles popped on the way.
    std::vector<std::string> sounds() {
        std::vector<std::string> all = this->effects();
        std::erase(all, "Bubble_pop.mp3");
        return all;
    }
    // Follows a press pulse frame by frame for 0.5 s: every pulse shrinks the
    // item below both its start and its end, so the smallest scale seen is
    // the first target and the last one the second.
    std::pair<float, float> followPulse(const eng::Sprite* sprite) {
        float smallest = sprite->getScaleX(), last = smallest;
        for (int f = 0; f < 30; ++f) {
            this->frames(1);
            last = sprite->getScaleX();
            smallest = std::min(smallest, last);
        }
        return {smallest, last};
    }
};

struct AreaNames {
    template <class Fixture>
    static std::string GetName(int) {
        return std::is_same_v<Fixture, DressupFixture> ? "Wardrobe" : "Makeup";
    }
};

using Areas = ::testing::Types<DressupFixture, MakeupFixture>;
TYPED_TEST_SUITE(CatalogueTest, Areas, AreaNames);

TYPED_TEST(CatalogueTest, AFreshInstallLocksTheEvenItemsOfEveryCategory) {
    ASSERT_TRUE(this->enter());
    this->frames(1);
    int marks = 0;
    for (const Category& c : this->area().categories) {
        for (int n = 1; n <= 10; ++n) {
            SCOPED_TRACE(::testing::Message() << "category " << c.code << " item " << n);
            eng::Sprite* mark = this->lockMark(c.code, n);
            if (n % 2 == 1) {
                EXPECT_EQ(mark, nullptr);
                continue;
            }
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->getParent(), this->item(c.code, n));
            EXPECT_EQ(mark->imageFile(), "getitem_free_1.png");
            EXPECT_EQ(mark->getLocalZOrder(), this->area().markZ);
            EXPECT_FLOAT_EQ(mark->getScaleX(), 1.f);
            EXPECT_NEAR(mark->getPositionX(), 40, 1e-3);
            EXPECT_NEAR(mark->getPositionY(), c.markY, 1e-3);
            marks += mark->isVisible();
        }
    }
    EXPECT_EQ(marks, this->area().freshMarks);
    EXPECT_EQ(this->visibleMarks(), this->area().freshMarks);
}

TYPED_TEST(CatalogueTest, AFreeItemIsWornAtOnceWithItsPulseSoundCheerAndRest) {
    const Area& area = this->area();
    const int n = area.chosen;
    this->launch();
    for (const Category& c : area.categories) {
        SCOPED_TRACE(numbered(c.worn, n));
        ASSERT_TRUE(this->showArea());
        ASSERT_TRUE(this->open(c.code));
        eng::Sprite* worn = this->worn(c.code);
        ASSERT_NE(worn, nullptr);
        const eng::Vec2 at = worn->getPosition();
        const eng::Size canvas = worn->getContentSize();
        const float neighbour = this->item(c.code, n - 1)->getScaleX();
        this->harness().clearLogs();
        this->clearSounds();

        this->tap(this->slotPoint(n));
        EXPECT_EQ(*area.clicked, c.code);
        EXPECT_EQ(*this->category(c.code).count, n);
        EXPECT_EQ(this->wornImage(c.code), numbered(c.worn, n));
        // Only the texture changes: the same place, the canvas of item one.
        EXPECT_EQ(worn->getPosition(), at);
        EXPECT_EQ(worn->getContentSize(), canvas);
        const std::vector<std::string> lines = this->cheers();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(this->sounds(),
                  (std::vector<std::string>{"texture_change.mp3", this->cheerSound(lines[0])}));

        eng::ParticleSystem* cheer = this->scene->cheer_particle;
        ASSERT_NE(cheer, nullptr);
        EXPECT_EQ(cheer->getParent(), this->scene);
        EXPECT_EQ(cheer->getLocalZOrder(), area.cheerZ);
        const eng::Vec2 burst =
            area.cheerOverWorn ? eng::Vec2(float(int(at.x)), float(int(at.y))) : area.cheerPoint;
        EXPECT_NEAR(cheer->getPositionX(), burst.x, 1e-3);
        EXPECT_NEAR(cheer->getPositionY(), burst.y, 1e-3);

        EXPECT_FALSE(inputOn());
        const auto [smallest, last] = this->followPulse(this->item(c.code, n));
        EXPECT_NEAR(smallest, c.pressScale, 1e-3);
        EXPECT_NEAR(last, c.pressedScale, 1e-4);
        EXPECT_EQ(this->item(c.code, n - 1)->getScaleX(), neighbour);  // only that item
        this->advance(area.restSeconds - 0.55f);
        EXPECT_FALSE(inputOn());
        this->advance(0.1f);
        EXPECT_TRUE(inputOn());
    }
}

TYPED_TEST(CatalogueTest, ALockedItemAsksForAVideoAndItsRewardUnlocksItForTheNextTouch) {
    const Area& area = this->area();
    this->launch();
    int marks = area.freshMarks;
    size_t asked = 0;
    for (const Category& c : area.categories) {
        SCOPED_TRACE(numbered(c.worn, 2));
        ASSERT_TRUE(this->showArea());
        ASSERT_TRUE(this->open(c.code));
        const std::string before = this->wornImage(c.code);
        this->harness().clearLogs();
        this->clearSounds();

        this->tap(this->slotPoint(2));
        EXPECT_EQ(*area.clicked, c.code);
        EXPECT_EQ(*this->category(c.code).count, 2);
        EXPECT_TRUE(this->logged("videos2"));
        EXPECT_EQ(this->host.callCount("callRewardedVideo"), ++asked);
        EXPECT_TRUE(this->sounds().empty());
        EXPECT_TRUE(this->cheers().empty());
        EXPECT_EQ(this->wornImage(c.code), before);
        EXPECT_TRUE(inputOn());

        this->deliverReward();
        EXPECT_TRUE(this->lockMark(c.code, 2)->isVisible());  // until the next frame
        this->frames(1);
        EXPECT_TRUE(this->store().getBoolForKey(this->unlockKey(c.code, 2)));
        EXPECT_FALSE(this->lockMark(c.code, 2)->isVisible());
        EXPECT_EQ(this->visibleMarks(), --marks);
        EXPECT_EQ(this->wornImage(c.code), before);  // not until touched

        this->advance(0.5f);
        this->clearSounds();
        this->tap(this->slotPoint(2));
        EXPECT_EQ(this->wornImage(c.code), numbered(c.worn, 2));
        ASSERT_FALSE(this->sounds().empty());
        EXPECT_EQ(this->sounds().front(), "texture_change.mp3");
        EXPECT_EQ(this->host.callCount("callRewardedVideo"), asked);
        this->advance(area.restSeconds + 0.1f);
    }
}

}  // namespace
