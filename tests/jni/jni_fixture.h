#pragma once
// Each test starts from a fresh run's game state, an empty log, a test host
// that answers 1.0 and throws nothing, and no JNI warnings; each ends with no
// Java exception left pending and no new JNI warning from the JVM's checks.

#include <gtest/gtest.h>

#include <string>

namespace jni_test {

class JniFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static size_t logged(const std::string& text);
};

}  // namespace jni_test
