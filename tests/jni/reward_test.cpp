// The host's reward callback arriving on a Java thread of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/director/current_director.h"
#include "engine/director/director.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/temporary_folder.h"
#include "game/app/shared_state.h"
#include "tests/jni/java_test_host.h"
#include "tests/jni/jni_fixture.h"

namespace jni_test {
namespace {

// The store lives in a fresh temporary folder; this thread runs the game's
// frames.
class JniReward : public JniFixture {
protected:
    void SetUp() override {
        JniFixture::SetUp();
        folder_ = std::make_unique<eng::TemporaryFolder>("quorimbel-jni");
        ASSERT_FALSE(folder_->path().empty());
        eng::KeyValueStore::setFolder(folder_->path());
        eng::KeyValueStore::resetInstance();
    }
    void TearDown() override {
        eng::KeyValueStore::resetInstance();
        folder_.reset();
        JniFixture::TearDown();
    }
    static eng::KeyValueStore& store() { return *eng::KeyValueStore::getInstance(); }

    std::unique_ptr<eng::TemporaryFolder> folder_;
};

TEST_F(JniReward, UnlocksTheLastTouchedItemsOnDiskBeforeTheCallReturns) {
    Makeup_item_clicked = 1;
    Makeup_eye_lens_count = 4;
    Dressup_item_clicked = 4;
    Dressup_neckless_count = 6;

    // No frame runs: the game may be in the background, or not started yet.
    JavaTestHost::rewardFromJavaThread();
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
    EXPECT_EQ(logged("get_free_item_video callRewardedVideo"), 1u);
    EXPECT_FALSE(std::filesystem::exists(store().filePath()));
}

TEST_F(JniReward, BeforeTheDirectorExistsLeavesTheLoadingThreadTheMainThread) {
    eng::Director::reset();
    Dressup_item_clicked = 7;
    Dressup_tail_count = 2;
    JavaTestHost::rewardFromJavaThread();
    EXPECT_TRUE(store().getBoolForKey("tail[2]"));
    // The reward made no director on the Java thread ...
    EXPECT_EQ(eng::currentDirector(), nullptr);
    // ... so the thread that loaded the library runs the frames.
    EXPECT_TRUE(eng::Director::getInstance()->isMainThread());
}

}  // namespace
}  // namespace jni_test
