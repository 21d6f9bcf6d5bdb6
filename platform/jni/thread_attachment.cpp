#include "platform/jni/thread_attachment.h"

namespace jni_bridge {

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

struct CallState {
    int depth = 0;
    bool attachedHere = false;  // detach when depth falls back to 0
};
thread_local CallState t_call;

}  // namespace

JNIEnv* currentEnv(JavaVM* vm) {
    JNIEnv* env = nullptr;
    if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) return nullptr;
    return env;
}

JNIEnv* beginCall(JavaVM* vm) {
    JNIEnv* env = currentEnv(vm);
    if (!env) {
        if (!vm || vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
            return nullptr;
        }
        t_call.attachedHere = true;
    }
    ++t_call.depth;
    return env;
}

void endCall(JavaVM* vm) {
    if (t_call.depth == 0) return;
    if (--t_call.depth == 0 && t_call.attachedHere) {
        t_call.attachedHere = false;
        vm->DetachCurrentThread();
    }
}

}  // namespace jni_bridge
