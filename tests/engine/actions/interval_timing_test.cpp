#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/base/create.h"
#include "tests/engine/actions/frame_test.h"

namespace eng {
namespace {

using IntervalTiming = FrameTest;

struct EndCase {
    const char* name;
    std::function<Action*()> make;
    int frames;  // at 60 fps
    std::function<void(Node*)> expect;
};

TEST_F(IntervalTiming, ActionsEndOnTheirLastFrameInTheirEndState) {
    const std::vector<EndCase> cases = {
        {"move to", [] { return MoveTo::create(1, Vec2(100, -50)); }, 60,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(100, -50)); }},
        {"move by", [] { return MoveBy::create(0.5f, Vec2(30, 40)); }, 30,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(40, 60)); }},
        {"jump by lands on its offset", [] { return JumpBy::create(1, Vec2(100, 0), 50, 3); }, 60,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(110, 20)); }},
        {"scale to", [] { return ScaleTo::create(0.25f, 2); }, 15,
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 2.f);
             EXPECT_EQ(n->getScaleY(), 2.f);
         }},
        {"scale to per axis", [] { return ScaleTo::create(0.25f, 0.5f, 3); }, 15,
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 0.5f);
             EXPECT_EQ(n->getScaleY(), 3.f);
         }},
        {"rotate by", [] { return RotateBy::create(1, 450); }, 60,
         [](Node* n) { EXPECT_EQ(n->getRotation(), 460.f); }},
        {"fade to", [] { return FadeTo::create(1, 0); }, 60,
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"delay", [] { return DelayTime::create(2); }, 120,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10, 20)); }},
        {"hide", [] { return Hide::create(); }, 1, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"sequence",
         [] {
             return Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), DelayTime::create(0.25f),
                                     MoveBy::create(0.25f, Vec2(0, 10)), Hide::create());
         },
         60,
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), Vec2(20, 30));
             EXPECT_FALSE(n->isVisible());
         }},
        {"sequence of a zero delay and an eased move",
         [] {
             return Sequence::create(DelayTime::create(0),
                                     EaseBackOut::create(MoveBy::create(1.3f, Vec2(480, 0))));
         },
         78, [](Node* n) { EXPECT_FLOAT_EQ(n->getPositionX(), 490); }},
        {"ease back in-out", [] { return EaseBackInOut::create(MoveBy::create(1, Vec2(-768, 0))); },
         60, [](Node* n) { EXPECT_FLOAT_EQ(n->getPositionX(), -758); }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode(Vec2(10, 20));
        node->setRotation(10);
        EXPECT_EQ(runToEnd(c.make(), node), c.frames);
        c.expect(node);
    }
}

// Records every progress value it is given.
class ProgressProbe : public ActionInterval {
public:
    static ProgressProbe* create(float duration, std::vector<float>* seen) {
        auto* probe = createObject<ProgressProbe>();
        probe->initWithDuration(duration);
        probe->seen_ = seen;
        return probe;
    }
    void update(float t) override { seen_->push_back(t); }
    Action* clone() const override { return create(duration_, seen_); }

private:
    std::vector<float>* seen_ = nullptr;
};

TEST_F(IntervalTiming, FinalUpdateIsAppliedExactlyOnce) {
    std::vector<float> first, second;
    Node* node = addNode();
    Action* sequence =
        Sequence::create(ProgressProbe::create(0.5f, &first), ProgressProbe::create(0.5f, &second));
    sequence->startWithTarget(node);
    for (int i = 0; i < 60; ++i)
        sequence->step(kFrame);
    EXPECT_TRUE(sequence->isDone());
    const size_t firstSeen = first.size(), secondSeen = second.size();
    for (int i = 0; i < 20; ++i)
        sequence->step(kFrame);
    EXPECT_EQ(first.size(), firstSeen);
    EXPECT_EQ(second.size(), secondSeen);
    for (const std::vector<float>* seen : {&first, &second}) {
        ASSERT_FALSE(seen->empty());
        EXPECT_EQ(seen->back(), 1.f);
        EXPECT_EQ(std::count(seen->begin(), seen->end(), 1.f), 1);
        EXPECT_TRUE(std::is_sorted(seen->begin(), seen->end()));
    }
}

TEST_F(IntervalTiming, LeftoverTimeCarriesIntoTheNextActionOfASequence) {
    Node* node = addNode();
    Action* sequence =
        Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(0, 10)));
    sequence->startWithTarget(node);
    const Vec2 expected[] = {{6, 0}, {10, 2}, {10, 8}, {10, 10}};
    for (const Vec2& at : expected) {
        sequence->step(0.3f);
        EXPECT_NEAR(node->getPositionX(), at.x, 1e-4);
        EXPECT_NEAR(node->getPositionY(), at.y, 1e-4);
    }
    EXPECT_TRUE(sequence->isDone());
}

// Scale of a repeated pulse (0.8 in 0.5 s, back to 1.0 in 0.5 s) at time t.
float pulseAt(double t) {
    const double phase = std::fmod(t, 1.0);
    return float(phase < 0.5 ? 1.0 - 0.4 * phase : 0.8 + 0.4 * (phase - 0.5));
}

Action* pulse() {
    return RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 0.8f), ScaleTo::create(0.5f, 1)));
}

TEST_F(IntervalTiming, RepeatCarriesLeftoverIntoTheNextRound) {
    Node* node = addNode();
    Action* repeat = pulse();
    repeat->startWithTarget(node);
    double time = 0;
    for (int i = 1; i <= 40; ++i) {
        repeat->step(0.3f);
        time += 0.3f;
        EXPECT_NEAR(node->getScale(), pulseAt(time), 1e-4) << "after " << i << " steps";
    }
}

TEST_F(IntervalTiming, RepeatedPulseStaysInPhaseForAnHour) {
    Node* node = addNode();
    Action* repeat = pulse();
    repeat->startWithTarget(node);
    for (int i = 0; i < 60 * 3600; ++i)
        repeat->step(kFrame);
    EXPECT_NEAR(node->getScale(), 1.f, 2e-3);
    for (int i = 0; i < 30; ++i)
        repeat->step(kFrame);
    EXPECT_NEAR(node->getScale(), 0.8f, 2e-3);
}

TEST_F(IntervalTiming, RotateToTurnsTheShortWayAndEndsOnTheAngleAskedFor) {
    struct Case {
        float from, to, halfway;
    };
    const Case cases[] = {{0, 90, 45},   {350, 10, 0},     {10, 350, 0}, {0, 270, 315},
                          {750, 60, 45}, {-170, 170, 180}, {90, -90, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Node* node = addNode();
        node->setRotation(c.from);
        Action* rotate = RotateTo::create(1, c.to);
        rotate->startWithTarget(node);
        for (int i = 0; i < 30; ++i)
            rotate->step(kFrame);
        const float seen = std::fmod(std::fmod(node->getRotation(), 360.f) + 360.f, 360.f);
        EXPECT_NEAR(std::remainder(seen - c.halfway, 360.f), 0, 1e-3);
        for (int i = 0; i < 30; ++i)
            rotate->step(kFrame);
        EXPECT_TRUE(rotate->isDone());
        EXPECT_EQ(node->getRotation(), c.to);
    }
}

}  // namespace
}  // namespace eng
