#pragma once
// The host on a phone: static methods of the app's Java classes, reached
// through JNI. Any thread may call; one that is not attached to the JVM is
// attached for the call. A method or class that cannot be found fails the
// lookup quietly. A Java exception thrown by a host method is printed, logged
// on one line and cleared, so it never reaches the game.

#include <jni.h>

#include "platform/host.h"

namespace jni_bridge {

class JniHost : public host::Host {
public:
    explicit JniHost(JavaVM* vm) : vm_(vm) {}

    bool getStaticMethodInfo(host::MethodInfo& info, const char* classPath, const char* methodName,
                             const char* signature) override;
    void callStaticVoidMethod(const host::MethodInfo& info) override;
    // A host method that throws answers 1.0, the "no value yet" of the
    // banner scale, so the game asks again instead of using a made-up 0.
    float callStaticFloatMethod(const host::MethodInfo& info) override;
    // Ends the call begun by the lookup.
    void deleteLocalRef(void* classRef) override;

private:
    JavaVM* vm_ = nullptr;  // the process's one JVM, never released
};

}  // namespace jni_bridge
