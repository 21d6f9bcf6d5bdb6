// The Java side reports an earned rewarded video through this native method
// of its activity class; any of its threads may call it.

#include <jni.h>

#include "game/app/reward_callback.h"

extern "C" JNIEXPORT void JNICALL
Java_com_zephyrinestudio_quorimbel_AppActivity_callCppMethod(JNIEnv* /*env*/, jobject /*self*/) {
    callCppMethod();
}
