#include "tests/jni/java_session.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace jni_test {

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
constexpr const char* kRecorderClass = "com/zephyrinestudio/quorimbel/HostRecorder";

JavaVM* g_vm = nullptr;

std::mutex g_outputMutex;
std::string g_pendingLine;
std::vector<std::string> g_warnings;

// Everything the JVM itself prints passes through here: echoed to stderr,
// with the JNI checker's warnings kept for the tests.
jint JNICALL captureJvmOutput(FILE* stream, const char* format, va_list args) {
    char text[2048];
    const int length = std::vsnprintf(text, sizeof text, format, args);
    std::fputs(text, stream);
    std::lock_guard lock(g_outputMutex);
    g_pendingLine += text;
    for (size_t end; (end = g_pendingLine.find('\n')) != std::string::npos;) {
        std::string line = g_pendingLine.substr(0, end);
        g_pendingLine.erase(0, end + 1);
        if (line.find("WARNING") != std::string::npos) g_warnings.push_back(line);
    }
    return length;
}

bool failed(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    std::fprintf(stderr, "%s failed\n", what);
    return true;
}

bool loadLibrary(JNIEnv* env, const std::string& library) {
    jclass recorder = env->FindClass(kRecorderClass);
    if (failed(env, "Finding the test host classes")) return false;
    jmethodID load = env->GetStaticMethodID(recorder, "loadLibrary", "(Ljava/lang/String;)V");
    if (failed(env, "Finding HostRecorder.loadLibrary")) return false;
    jstring path = env->NewStringUTF(library.c_str());
    env->CallStaticVoidMethod(recorder, load, path);
    env->DeleteLocalRef(path);
    env->DeleteLocalRef(recorder);
    return !failed(env, "Loading the native library");
}

}  // namespace

bool JavaSession::start(const std::string& hostClasses, const std::string& library) {
    std::string classPath = "-Djava.class.path=" + hostClasses;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureJvmOutput)},
    };
    JavaVMInitArgs args{};
    args.version = kJniVersion;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        std::fprintf(stderr, "Could not create the JVM\n");
        return false;
    }
    return loadLibrary(env, library);
}

JavaVM* JavaSession::vm() {
    return g_vm;
}

JNIEnv* JavaSession::env() {
    JNIEnv* env = nullptr;
    g_vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
    return env;
}

std::vector<std::string> JavaSession::jniWarnings() {
    std::lock_guard lock(g_outputMutex);
    return g_warnings;
}

void JavaSession::clearJniWarnings() {
    std::lock_guard lock(g_outputMutex);
    g_warnings.clear();
}

}  // namespace jni_test
