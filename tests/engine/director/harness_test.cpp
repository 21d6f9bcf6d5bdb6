#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/harness.h"

namespace eng {
namespace {

TEST(Harness, RunsWholeFixedFramesAndRecordsWhatTheGameSaysAndPlays) {
    Harness harness;
    harness.runScene(Scene::create());
    harness.advance(10.5f);
    EXPECT_EQ(Director::getInstance()->frameCount(), 630u);
    EXPECT_NEAR(harness.time(), 10.5, 1e-4);
    harness.advance(0.01f);  // less than a frame still runs one
    EXPECT_EQ(Director::getInstance()->frameCount(), 631u);

    logf("x= %f  y = %f", 1.0, 2.0);
    EXPECT_TRUE(harness.logged("x= 1.000000  y = 2.000000"));
    AudioEngine::getInstance()->playEffect("click.mp3");
    EXPECT_EQ(harness.effects(), std::vector<std::string>{"click.mp3"});
    EXPECT_EQ(Application::getCurrentLanguageCode(), "en");
}

TEST(Harness, KeepsTheStoreInAFolderOfItsOwnAndRepeatsItsRandomNumbers) {
    std::string folder;
    uint32_t first = 0;
    {
        Harness harness;
        folder = harness.dataDir();
        ASSERT_FALSE(folder.empty());
        KeyValueStore::getInstance()->setIntegerForKey("temp", 3);
        EXPECT_TRUE(KeyValueStore::getInstance()->flush());
        EXPECT_TRUE(std::filesystem::exists(folder));
        first = arc4random();
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    Harness again;
    EXPECT_NE(again.dataDir(), folder);
    EXPECT_EQ(KeyValueStore::getInstance()->getIntegerForKey("temp"), 0);
    EXPECT_EQ(arc4random(), first);
}

}  // namespace
}  // namespace eng
