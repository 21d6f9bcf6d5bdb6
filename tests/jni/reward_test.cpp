// The host's reward callback arriving on a Java thread of its own.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/director/director.h"
#include "engine/store/key_value_store.h"
#include "game/app/shared_state.h"
#include "tests/jni/java_test_host.h"
#include "tests/jni/jni_fixture.h"

namespace jni_test {
namespace {

constexpr float kFrame = 1.f / 60;

// The store lives in a fresh temporary folder; this thread runs the game's
// frames.
class JniReward : public JniFixture {
protected:
    void SetUp() override {
        JniFixture::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "quorimbel-jni-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        eng::KeyValueStore::setFolder(folder_);
        eng::KeyValueStore::resetInstance();
        eng::Director::getInstance()->setMainThread();
    }
    void TearDown() override {
        eng::KeyValueStore::resetInstance();
        std::filesystem::remove_all(folder_);
        JniFixture::TearDown();
    }
    static eng::KeyValueStore& store() { return *eng::KeyValueStore::getInstance(); }

    std::string folder_;
};

TEST_F(JniReward, UnlocksTheLastTouchedItemsOnTheNextFrame) {
    Makeup_item_clicked = 1;
    Makeup_eye_lens_count = 4;
    Dressup_item_clicked = 4;
    Dressup_neckless_count = 6;

    JavaTestHost::rewardFromJavaThread();
    // Handed over to the main thread: nothing is written off it.
    EXPECT_FALSE(store().hasKey("makeuplens[4]"));
    EXPECT_EQ(logged("get_free_item_video callRewardedVideo"), 0u);

    eng::Director::getInstance()->mainLoop(kFrame);
    EXPECT_TRUE(store().getBoolForKey("makeuplens[4]"));
    EXPECT_TRUE(store().getBoolForKey("neckless[6]"));
    EXPECT_EQ(logged("get_free_item_video callRewardedVideo"), 1u);
    // Flushed: the next run of the app reads them.
    eng::KeyValueStore nextRun(store().filePath());
    EXPECT_TRUE(nextRun.getBoolForKey("makeuplens[4]"));
    EXPECT_TRUE(nextRun.getBoolForKey("neckless[6]"));
}

TEST_F(JniReward, BeforeAnyTouchOnlyLogs) {
    JavaTestHost::rewardFromJavaThread();
    eng::Director::getInstance()->mainLoop(kFrame);
    EXPECT_EQ(logged("get_free_item_video callRewardedVideo"), 1u);
    EXPECT_FALSE(std::filesystem::exists(store().filePath()));
}

}  // namespace
}  // namespace jni_test
