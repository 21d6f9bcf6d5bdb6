#pragma once

// The host application layer as the game reaches it: static methods of a
// class, looked up by class path, name and signature, the way a native-method
// interface offers them. The phone's implementation is JNI; the desktop and
// tests have their own.
namespace host {

struct MethodInfo {
    void* classRef = nullptr;  // local reference to the class; release after the call
    void* methodId = nullptr;
};

class Host {
public:
    virtual ~Host() = default;
    // True and `info` filled when the class has a static method of that name
    // and signature; false (nothing to release) otherwise.
    virtual bool getStaticMethodInfo(MethodInfo& info, const char* classPath,
                                     const char* methodName, const char* signature) = 0;
    virtual void callStaticVoidMethod(const MethodInfo& info) = 0;
    virtual float callStaticFloatMethod(const MethodInfo& info) = 0;
    virtual void deleteLocalRef(void* classRef) = 0;
};

// The host in use (null: every lookup fails, as with a host that has none of
// the methods). Not owned.
Host* currentHost();
void setCurrentHost(Host* host);

}  // namespace host
