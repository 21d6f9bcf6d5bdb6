// Choosing a free item, beyond what both catalogues do alike
// (tests/game/catalogue): a hair item's pulse, cheer and lock-out in detail,
// and the touches that choose more than one thing.

#include <algorithm>
#include <string>

#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "tests/game/makeup/makeup_fixture.h"

namespace {

using namespace makeup_testing;

class ChoiceTest : public MakeupFixture {
protected:
    // Follows a press pulse frame by frame for its 0.4 s: every pulse shrinks
    // the item below both its start and its end, so the smallest scale seen
    // is the first target and the last one the second.
    struct Pulse {
        float smallest;
        float last;
    };
    Pulse followPulse(const eng::Sprite* sprite) {
        Pulse p{sprite->getScaleX(), sprite->getScaleX()};
        for (int f = 0; f < 30; ++f) {
            frames(1);
            p.last = sprite->getScaleX();
            p.smallest = std::min(p.smallest, p.last);
        }
        return p;
    }
};

TEST_F(ChoiceTest, AHairItemIsWornWithItsPulseSoundCheerAndRest) {
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openCategory(kHair));
    harness().clearLogs();
    clearSounds();

    tap(slotPoint(3));
    EXPECT_EQ(Makeup_item_clicked, 4);
    EXPECT_EQ(Makeup_hair_count, 3);
    EXPECT_EQ(wornImage(kHair), "makeupHair 3_Use.png");
    const std::vector<std::string> lines = cheers();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(effects(), (std::vector<std::string>{"texture_change.mp3", cheerSound(lines[0])}));
    EXPECT_FALSE(logged("Main sidepanel_hair"));

    // Over her face whatever was chosen, under the earrings.
    ASSERT_NE(scene->cheer_particle, nullptr);
    EXPECT_EQ(scene->cheer_particle->getParent(), scene);
    EXPECT_EQ(scene->cheer_particle->getLocalZOrder(), 5);
    EXPECT_AT(scene->cheer_particle, 358, 560);
    EXPECT_EQ(scene->cheer_particle->getScaleX(), 1.f);

    EXPECT_FALSE(inputOn());
    const Pulse pulse = followPulse(item(kHair, 3));  // 0.5 s since the touch
    EXPECT_NEAR(pulse.smallest, 0.5f, 1e-3);
    EXPECT_NEAR(pulse.last, 0.6f, 1e-4);
    advance(0.15f);
    EXPECT_FALSE(inputOn());
    advance(0.1f);
    EXPECT_TRUE(inputOn());
    // The pulse's size stays, also after the page turns away and back.
    tapNextArrow();
    settle();
    tapPrevArrow();
    settle();
    EXPECT_NEAR(item(kHair, 3)->getScaleX(), 0.6f, 1e-4);
    EXPECT_AT(item(kHair, 3), 715, 695);
}

// During a page slide a slot can hold the outgoing and the incoming item; one
// touch chooses both, in item order, so the higher one is worn.
TEST_F(ChoiceTest, ATouchDuringASlideChoosesBothItemsOfTheSlotInItemOrder) {
    ASSERT_TRUE(enter({"makeuplips[8]"}));
    ASSERT_TRUE(openCategory(kLips));
    tapNextArrow();
    advance(0.4f);
    // Lips 3 leaves for y 580 and Lips 8 comes in to 695: find a point in both.
    const eng::Rect out = item(kLips, 3)->boundingBox();
    const eng::Rect in = item(kLips, 8)->boundingBox();
    ASSERT_TRUE(out.intersectsRect(in));
    const eng::Vec2 both{(std::max(out.minX(), in.minX()) + std::min(out.maxX(), in.maxX())) / 2,
                         (std::max(out.minY(), in.minY()) + std::min(out.maxY(), in.maxY())) / 2};
    harness().clearLogs();
    clearSounds();

    tap(both);
    EXPECT_EQ(Makeup_lips_count, 8);
    EXPECT_EQ(wornImage(kLips), "Lips-8_Use.png");
    const std::vector<std::string> lines = cheers();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(effects(), (std::vector<std::string>{"texture_change.mp3", cheerSound(lines[0]),
                                                   "texture_change.mp3", cheerSound(lines[1])}));
}

TEST_F(ChoiceTest, MovingAFingerDoesNothing) {
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openCategory(kLens));
    clearSounds();
    harness().drag({400, 900}, slotPoint(1), 10, 0.3f);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(wornImage(kLens), "Lence 1_Use.png");
    EXPECT_EQ(Makeup_item_clicked, 0);
}

}  // namespace
