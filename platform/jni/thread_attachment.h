#pragma once
// The calling thread's JNI environment for one host call. A call spans the
// lookup, the call itself and the release of the class reference, so a
// thread the JVM does not know yet is attached when the call begins and
// detached when it ends: native threads leave nothing behind in the JVM, and
// the class reference stays valid for the whole call. Calls may nest (a host
// method calling back into the game); the thread is detached after the
// outermost one.

#include <jni.h>

namespace jni_bridge {

// Null when the thread could not be attached (nothing to end then).
JNIEnv* beginCall(JavaVM* vm);
// The environment of a call in progress, or null when the thread is not
// attached.
JNIEnv* currentEnv(JavaVM* vm);
void endCall(JavaVM* vm);

}  // namespace jni_bridge
