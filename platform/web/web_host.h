#pragma once
// The browser's host application layer, behind the interface AdmobHelper
// calls: the page answers the banner scale and shows the exit dialog, the
// rewarded video and, past a parental gate, rating, sharing and more games.
// A watched video reports its reward from a browser timer on the main
// thread (there are no threads here).

#include <set>
#include <string>

#include "platform/host.h"

namespace web {

class WebHost : public host::Host {
public:
    bool getStaticMethodInfo(host::MethodInfo& info, const char* classPath, const char* methodName,
                             const char* signature) override;
    void callStaticVoidMethod(const host::MethodInfo& info) override;
    float callStaticFloatMethod(const host::MethodInfo& info) override;
    void deleteLocalRef(void* /*classRef*/) override {}

private:
    int classToken_ = 0;             // its address stands for the class reference
    std::set<std::string> unknown_;  // already logged
};

}  // namespace web
