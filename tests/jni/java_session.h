#pragma once
// The one JVM of the test process, created as the app's process has it: the
// test host classes on the class path, JNI checking on, and the game's
// native library loaded by Java code, which runs its load hook.

#include <jni.h>

#include <string>
#include <vector>

namespace jni_test {

class JavaSession {
public:
    // Creates the JVM with `hostClasses` as its class path and loads
    // `library`; false, with the reason on stderr, when either fails.
    static bool start(const std::string& hostClasses, const std::string& library);
    static JavaVM* vm();
    // The calling thread's environment (the thread that started the JVM is
    // attached for good).
    static JNIEnv* env();
    // Warnings of the JVM's JNI checks ("WARNING in native method: ...",
    // "WARNING: JNI local refs: ...").
    static std::vector<std::string> jniWarnings();
    static void clearJniWarnings();
};

}  // namespace jni_test
