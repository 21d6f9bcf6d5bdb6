#pragma once
// The test host's Java side as the tests steer it: what its static methods
// answer, which one throws, and which of them were called. Called from the
// thread that started the JVM.

#include <string>
#include <vector>

namespace jni_test {

class JavaTestHost {
public:
    // No calls, "getScaleLevel" answers 1.0, nothing throws.
    static void reset();
    static void setScaleLevel(float level);
    // That host method (Java name) throws after recording its call.
    static void setThrowing(const std::string& method);
    // Host methods called, by Java name, in order.
    static std::vector<std::string> calls();
    // A Java thread of the host's own calls callCppMethod; returns once it
    // has.
    static void rewardFromJavaThread();
};

}  // namespace jni_test
