/*
 * Sends the back key through the harness and compares what a layer heard, as a list of strings.
 * The fixture puts one KeyLayer in a running scene with its keypad still off, so each test decides
 * when to switch it on. A key gets through when the layer is enabled, its scene is running and the
 * dispatcher is on; the tests take these away one at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/testing/harness.h"
#include "tests/engine/support/harness_fixture.h"

namespace eng {
namespace {

class KeyLayer : public Layer {
public:
    // The list is borrowed from the fixture and must outlive any key delivery.
    explicit KeyLayer(std::vector<std::string>* heard) : heard_(heard) {}
    void onKeyPressed(KeyCode key, Event*) override {
        heard_->push_back("pressed " + std::to_string(int(key)));
    }
    void onKeyReleased(KeyCode key, Event*) override {
        heard_->push_back("released " + std::to_string(int(key)));
    }

private:
    std::vector<std::string>* heard_;
};

class KeypadTest : public testing::HarnessFixture {
protected:
    void SetUp() override {
        harness();
        scene_ = Scene::create();
        layer_ = createObject<KeyLayer>(&heard_);
        scene_->addChild(layer_);
        harness().runScene(scene_);
    }
    EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }
    Scene* scene_ = nullptr;
    KeyLayer* layer_ = nullptr;
    std::vector<std::string> heard_;
};

using Heard = std::vector<std::string>;

TEST_F(KeypadTest, TheBackKeyArrivesAsCodeSixOnReleaseOnceEnabled) {
    harness().back();
    EXPECT_TRUE(heard_.empty());
    layer_->setKeypadEnabled(true);
    layer_->setKeypadEnabled(true);  // a second switch-on adds nothing
    harness().back();
    EXPECT_EQ(heard_, (Heard{"pressed 6", "released 6"}));
    heard_.clear();
    layer_->setKeypadEnabled(false);
    harness().back();
    EXPECT_TRUE(heard_.empty());
}

TEST_F(KeypadTest, KeysAreDroppedWhileInputIsOffNotDelayed) {
    layer_->setKeypadEnabled(true);
    dispatcher().setEnabled(false);
    harness().back();
    dispatcher().setEnabled(true);
    // The extra frame gives a queued key its chance to arrive, so an empty list means it was
    // dropped.
    harness().frame();
    EXPECT_TRUE(heard_.empty());
}

TEST_F(KeypadTest, OnlyARunningLayerHearsKeys) {
    KeyLayer* offstage = createObject<KeyLayer>(&heard_);
    // No parent holds this layer, so the test keeps its own reference until the release below.
    offstage->retain();
    offstage->setKeypadEnabled(true);
    harness().back();
    EXPECT_TRUE(heard_.empty());
    offstage->release();
}

TEST_F(KeypadTest, AReplacedScenesLayerStopsHearingKeys) {
    layer_->setKeypadEnabled(true);
    Director::getInstance()->replaceScene(Scene::create());
    // A frame runs so that the new scene is in place before the key is sent; layer_ is not touched
    // after this.
    harness().frame();
    harness().back();
    EXPECT_TRUE(heard_.empty());
}

}  // namespace
}  // namespace eng
