/*
 * Pins down how touches travel from the dispatcher to listeners attached to scene nodes. Listeners
 * are asked from the front of the drawing order to the back; one that returns true from
 * onTouchBegan has claimed the touch and hears its moves and end, and one that also swallows keeps
 * it from those behind. Most tests build a small tree with child(), attach named listeners with
 * listen() and compare the list of strings they wrote. The last test uses a fixture of its own to
 * check how window pixels become design points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/testing/harness.h"
#include "tests/engine/support/harness_fixture.h"

namespace eng {
namespace {

class TouchDispatchTest : public testing::HarnessFixture {
protected:
    void SetUp() override {
        harness();
        Scene* scene = Scene::create();
        layer_ = Layer::create();
        scene->addChild(layer_);
        harness().runScene(scene);
    }

    EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

    // A listener on `node` that writes "<name> began|moved|ended" and claims
    // the touches it is offered when `claims` is set.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claims = true,
                                       bool swallows = false) {
        auto* listener = EventListenerTouchOneByOne::create();
        // Swallowing takes effect together with a claim; a listener that declines lets the touch
        // pass even with this set.
        listener->setSwallowTouches(swallows);
        // The name and the claim are captured by value, since the handler runs long after listen()
        // has returned.
        listener->onTouchBegan = [this, name, claims](Touch* touch, Event*) {
            events_.push_back(name + " began");
            lastLocation_ = touch->getLocation();
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) {
            events_.push_back(name + " moved");
        };
        listener->onTouchEnded = [this, name](Touch*, Event*) {
            events_.push_back(name + " ended");
        };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    // Children with a negative z are drawn before their parent and the others after it, which is
    // what decides who is asked first.
    Node* child(Node* parent, int z) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    Layer* layer_ = nullptr;
    std::vector<std::string> events_;
    Vec2 lastLocation_;
};

using Events = std::vector<std::string>;

TEST_F(TouchDispatchTest, TheNodeDrawnInFrontIsAskedFirst) {
    Node* below = child(layer_, -1);  // drawn before the layer itself
    Node* above = child(layer_, 2);
    Node* middle = child(layer_, 1);
    Node* onTopOfMiddle = child(middle, 0);
    listen(layer_, "layer");
    listen(below, "below");
    listen(middle, "middle");
    listen(onTopOfMiddle, "middle child");
    listen(above, "above");
    // Two listeners on one node have no drawing order between them; the one added later is asked
    // first.
    listen(above, "above, added later");

    harness().touchDown(Vec2(10, 10));
    // This is the drawing order reversed: z 2, then the child of the z 1 node before that node
    // itself, then the layer, then z -1. Nobody swallows, so all six are asked.
    EXPECT_EQ(events_, (Events{"above, added later began", "above began", "middle child began",
                               "middle began", "layer began", "below began"}));
    events_.clear();
    harness().touchUp(Vec2(10, 10));
    EXPECT_EQ(events_.front(), "above, added later ended");
    EXPECT_EQ(events_.size(), 6u);
}

TEST_F(TouchDispatchTest, ASwallowingClaimKeepsTheTouchFromThoseBehind) {
    Node* front = child(layer_, 1);
    listen(layer_, "layer");
    EventListenerTouchOneByOne* swallower = listen(front, "front", true, true);
    harness().touchDown(Vec2(5, 5));
    harness().touchMove(Vec2(6, 6));
    harness().touchUp(Vec2(6, 6));
    EXPECT_EQ(events_, (Events{"front began", "front moved", "front ended"}));

    // Not claiming, a swallowing listener lets the touch pass.
    events_.clear();
    // The handler is replaced on a listener that is already registered, and the next touch must
    // use the new one. Its end handler stays silent because the touch was not claimed.
    swallower->onTouchBegan = [this](Touch*, Event*) {
        events_.push_back("front declined");
        return false;
    };
    harness().touchDown(Vec2(5, 5));
    harness().touchUp(Vec2(5, 5));
    EXPECT_EQ(events_, (Events{"front declined", "layer began", "layer ended"}));
}

TEST_F(TouchDispatchTest, OnlyClaimantsHearMovesAndEndsAndOnlyRunningNodesAreAsked) {
    listen(layer_, "layer", false);
    Node* outside = Node::create();  // never added to the scene
    // Without a parent this node needs a reference of its own, given back at the end of the test.
    outside->retain();
    listen(outside, "outside");
    Node* claimer = child(layer_, 1);
    listen(claimer, "claimer");
    harness().touchDown(Vec2(1, 1));
    harness().touchMove(Vec2(2, 2));
    harness().touchUp(Vec2(3, 3));
    // The layer is asked because the claimer does not swallow, but having declined it hears
    // neither the move nor the end.
    EXPECT_EQ(events_, (Events{"claimer began", "layer began", "claimer moved", "claimer ended"}));
    outside->release();
}

TEST_F(TouchDispatchTest, SwitchedOffTheDispatcherDropsTouchesAndNeverDeliversThemLater) {
    listen(layer_, "layer");
    dispatcher().setEnabled(false);
    // The touch begins unseen, so its later move and end have no claimant even though input is
    // back on by then.
    harness().touchDown(Vec2(1, 1), 3);
    dispatcher().setEnabled(true);
    harness().touchMove(Vec2(2, 2), 3);
    harness().touchUp(Vec2(2, 2), 3);
    EXPECT_TRUE(events_.empty());

    // A touch that began while on loses whatever happens while off.
    harness().touchDown(Vec2(1, 1), 4);
    dispatcher().setEnabled(false);
    harness().touchMove(Vec2(2, 2), 4);
    harness().touchUp(Vec2(2, 2), 4);
    dispatcher().setEnabled(true);
    // Input is on again, yet the claim from before must not come back to life: the listener hears
    // neither this move nor a late end.
    harness().touchMove(Vec2(3, 3), 4);
    EXPECT_EQ(events_, (Events{"layer began"}));
}

TEST_F(TouchDispatchTest, AHandlerThatSwitchesInputOffStopsTheRestOfTheTouch) {
    Node* front = child(layer_, 1);
    auto* guard = listen(front, "guard");
    guard->onTouchBegan = [this](Touch*, Event*) {
        events_.push_back("guard began");
        // The switch is thrown in the middle of a dispatch, with the layer still waiting to be
        // asked. The dispatcher must check again between listeners, not just once per touch.
        dispatcher().setEnabled(false);
        return true;
    };
    listen(layer_, "layer");
    harness().touchDown(Vec2(1, 1));
    EXPECT_EQ(events_, (Events{"guard began"}));
}

TEST_F(TouchDispatchTest, AListenerRemovedByAHandlerIsNotCalledAgain) {
    Node* front = child(layer_, 1);
    EventListenerTouchOneByOne* behind = listen(layer_, "layer");
    auto* remover = listen(front, "remover");
    remover->onTouchBegan = [this, behind](Touch*, Event*) {
        events_.push_back("remover began");
        // The removed listener is next in line for this same touch, so the dispatcher must not
        // call it from a list made beforehand. The pointer is not used again here.
        dispatcher().removeEventListener(behind);
        return true;
    };
    harness().touchDown(Vec2(1, 1));
    harness().touchUp(Vec2(1, 1));
    EXPECT_EQ(events_, (Events{"remover began", "remover ended"}));
}

class TouchLocation : public testing::HarnessFixture {
protected:
    std::vector<Vec2> seen_;
};

TEST_F(TouchLocation, ArrivesInDesignSpaceThroughTheView) {
    // The frame size must be set before harness() is first called. At 576 x 768 for a 768 x 1024
    // design, one window pixel is 4/3 design points.
    options.frameSize = Size(576, 768);
    harness();
    Scene* scene = Scene::create();
    harness().runScene(scene);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        seen_.push_back(touch->getLocation());
        // Declining is enough, as only the location at the start is checked.
        return false;
    };
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, scene);

    dispatcher->touchBegan(0, Vec2(0, 0));      // the window's top-left pixel
    dispatcher->touchBegan(1, Vec2(576, 768));  // its bottom-right
    // x is 288 * 4/3 = 384. Window y runs down and design y runs up, so y is (768 - 618) * 4/3 =
    // 200.
    dispatcher->touchBegan(2, Vec2(288, 618));
    harness().touchDown(Vec2(100, 900), 3);  // the harness takes design points
    // Stops here on a wrong count, since the loop below indexes expected by the size of seen_.
    ASSERT_EQ(seen_.size(), 4u);
    const Vec2 expected[] = {{0, 1024}, {768, 0}, {384, 200}, {100, 900}};
    for (size_t i = 0; i < seen_.size(); ++i) {
        EXPECT_NEAR(seen_[i].x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(seen_[i].y, expected[i].y, 1e-3) << i;
    }
}

}  // namespace
}  // namespace eng
