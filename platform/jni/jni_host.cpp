#include "platform/jni/jni_host.h"

#include <string>

#include "engine/base/log.h"
#include "platform/jni/thread_attachment.h"

namespace jni_bridge {

namespace {

constexpr const char* kTag = "jni";
constexpr float kNoAnswer = 1.0f;

// Name of the method found last on this thread, for the exception log.
thread_local std::string t_methodName;

jclass classOf(const host::MethodInfo& info) {
    return static_cast<jclass>(info.classRef);
}
jmethodID methodOf(const host::MethodInfo& info) {
    return static_cast<jmethodID>(info.methodId);
}

// True when the host method threw; the exception is gone afterwards.
bool clearThrown(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    eng::logTagged(eng::LogLevel::Warning, kTag, "Java exception in host method %s, ignored",
                   t_methodName.c_str());
    return true;
}

}  // namespace

bool JniHost::getStaticMethodInfo(host::MethodInfo& info, const char* classPath,
                                  const char* methodName, const char* signature) {
    JNIEnv* env = beginCall(vm_);
    if (!env) return false;
    jclass cls = env->FindClass(classPath);
    if (!cls) {
        env->ExceptionClear();  // NoClassDefFoundError: the host has no such class
        endCall(vm_);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    if (!method) {
        env->ExceptionClear();  // NoSuchMethodError: the call is left out
        env->DeleteLocalRef(cls);
        endCall(vm_);
        return false;
    }
    info.classRef = cls;
    info.methodId = method;
    t_methodName = methodName;
    return true;
}

void JniHost::callStaticVoidMethod(const host::MethodInfo& info) {
    JNIEnv* env = currentEnv(vm_);
    if (!env) return;
    env->CallStaticVoidMethod(classOf(info), methodOf(info));
    clearThrown(env);
}

float JniHost::callStaticFloatMethod(const host::MethodInfo& info) {
    JNIEnv* env = currentEnv(vm_);
    if (!env) return kNoAnswer;
    const jfloat answer = env->CallStaticFloatMethod(classOf(info), methodOf(info));
    return clearThrown(env) ? kNoAnswer : answer;
}

void JniHost::deleteLocalRef(void* classRef) {
    JNIEnv* env = currentEnv(vm_);
    if (!env) return;
    if (classRef) env->DeleteLocalRef(static_cast<jobject>(classRef));
    endCall(vm_);
}

}  // namespace jni_bridge
