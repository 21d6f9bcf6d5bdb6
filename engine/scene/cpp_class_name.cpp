#include "engine/scene/cpp_class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/node.h"

namespace eng {

std::string cppClassName(const std::type_info& type) {
    const char* raw = type.name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(raw, nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(raw);
}

std::string cppClassName(const Node& node) {
    return cppClassName(typeid(node));
}

}  // namespace eng
