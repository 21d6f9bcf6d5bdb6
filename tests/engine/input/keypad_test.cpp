#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/testing/harness.h"

namespace eng {
namespace {

class KeyLayer : public Layer {
public:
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

class KeypadTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = Scene::create();
        layer_ = createObject<KeyLayer>(&heard_);
        scene_->addChild(layer_);
        harness_.runScene(scene_);
    }
    EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }
    Harness harness_;
    Scene* scene_ = nullptr;
    KeyLayer* layer_ = nullptr;
    std::vector<std::string> heard_;
};

using Heard = std::vector<std::string>;

TEST_F(KeypadTest, TheBackKeyArrivesAsCodeSixOnReleaseOnceEnabled) {
    harness_.back();
    EXPECT_TRUE(heard_.empty());
    layer_->setKeypadEnabled(true);
    layer_->setKeypadEnabled(true);  // a second switch-on adds nothing
    harness_.back();
    EXPECT_EQ(heard_, (Heard{"pressed 6", "released 6"}));
    heard_.clear();
    layer_->setKeypadEnabled(false);
    harness_.back();
    EXPECT_TRUE(heard_.empty());
}

TEST_F(KeypadTest, KeysAreDroppedWhileInputIsOffNotDelayed) {
    layer_->setKeypadEnabled(true);
    dispatcher().setEnabled(false);
    harness_.back();
    dispatcher().setEnabled(true);
    harness_.frame();
    EXPECT_TRUE(heard_.empty());
}

TEST_F(KeypadTest, OnlyARunningLayerHearsKeys) {
    KeyLayer* offstage = createObject<KeyLayer>(&heard_);
    offstage->retain();
    offstage->setKeypadEnabled(true);
    harness_.back();
    EXPECT_TRUE(heard_.empty());
    offstage->release();
}

TEST_F(KeypadTest, AReplacedScenesLayerStopsHearingKeys) {
    layer_->setKeypadEnabled(true);
    Director::getInstance()->replaceScene(Scene::create());
    harness_.frame();
    harness_.back();
    EXPECT_TRUE(heard_.empty());
}

}  // namespace
}  // namespace eng
