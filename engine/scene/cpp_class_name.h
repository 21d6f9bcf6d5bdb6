#pragma once
#include <string>
#include <typeinfo>

namespace eng {

class Node;

// The C++ class as written in the code ("eng::Sprite", "HelloWorld"), or the
// compiler's own name for it where that cannot be read back.
std::string cppClassName(const std::type_info& type);
std::string cppClassName(const Node& node);

}  // namespace eng
