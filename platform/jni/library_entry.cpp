// What the JVM calls when the app's Java side loads and unloads this library.
// Loading is the native start of the app: the host is put in place first, so
// that the game can reach it from its first frame on, then the app object is
// created.

#include <jni.h>

#include "engine/base/main_thread.h"
#include "platform/app_start.h"
#include "platform/host.h"
#include "platform/jni/jni_host.h"

namespace {
constexpr jint kJniVersion = JNI_VERSION_1_6;
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) return JNI_ERR;
    // A process has one JVM and loads this library once.
    static jni_bridge::JniHost jniHost(vm);
    host::setCurrentHost(&jniHost);
    // The thread that loads the library is the one that goes on to run the
    // frames; pinned now, before any Java thread can report a reward.
    eng::pinMainThread();
    quorimbel_native_start(env);
    return kJniVersion;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* /*vm*/, void* /*reserved*/) {
    host::setCurrentHost(nullptr);
}
