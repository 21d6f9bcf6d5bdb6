#include "tests/jni/java_test_host.h"

#include <gtest/gtest.h>
#include <jni.h>

#include "tests/jni/java_session.h"

namespace jni_test {

namespace {

constexpr const char* kRecorderClass = "com/zephyrinestudio/quorimbel/HostRecorder";

// One static method of the recorder, found on construction; a Java exception
// anywhere fails the test rather than the process.
class RecorderMethod {
public:
    RecorderMethod(const char* name, const char* signature) : env_(JavaSession::env()) {
        class_ = env_->FindClass(kRecorderClass);
        if (class_) method_ = env_->GetStaticMethodID(class_, name, signature);
        check(name);
    }
    ~RecorderMethod() {
        if (class_) env_->DeleteLocalRef(class_);
    }
    RecorderMethod(const RecorderMethod&) = delete;
    RecorderMethod& operator=(const RecorderMethod&) = delete;

    template <class... Args>
    void callVoid(Args... args) {
        if (method_) env_->CallStaticVoidMethod(class_, method_, args...);
        check("the call");
    }
    jobject callObject() {
        jobject result = method_ ? env_->CallStaticObjectMethod(class_, method_) : nullptr;
        check("the call");
        return result;
    }
    JNIEnv* env() const { return env_; }

private:
    void check(const char* what) {
        if (!env_->ExceptionCheck()) return;
        env_->ExceptionDescribe();
        env_->ExceptionClear();
        ADD_FAILURE() << "Java exception in the test host at " << what;
    }

    JNIEnv* env_ = nullptr;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
};

}  // namespace

void JavaTestHost::reset() {
    RecorderMethod("reset", "()V").callVoid();
}

void JavaTestHost::setScaleLevel(float level) {
    RecorderMethod("setScaleLevel", "(F)V").callVoid(static_cast<jfloat>(level));
}

void JavaTestHost::setThrowing(const std::string& method) {
    RecorderMethod setter("setThrowing", "(Ljava/lang/String;)V");
    jstring name = setter.env()->NewStringUTF(method.c_str());
    setter.callVoid(name);
    setter.env()->DeleteLocalRef(name);
}

std::vector<std::string> JavaTestHost::calls() {
    RecorderMethod getter("calls", "()[Ljava/lang/String;");
    JNIEnv* env = getter.env();
    auto array = static_cast<jobjectArray>(getter.callObject());
    std::vector<std::string> result;
    if (!array) return result;
    for (jsize i = 0; i < env->GetArrayLength(array); ++i) {
        auto name = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        const char* chars = env->GetStringUTFChars(name, nullptr);
        result.emplace_back(chars);
        env->ReleaseStringUTFChars(name, chars);
        env->DeleteLocalRef(name);
    }
    env->DeleteLocalRef(array);
    return result;
}

void JavaTestHost::rewardFromJavaThread() {
    RecorderMethod("rewardFromJavaThread", "()V").callVoid();
}

}  // namespace jni_test
