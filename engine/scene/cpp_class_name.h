#pragma once
#include <string>
#include <typeinfo>

namespace eng {

class Node;

// The C++ class as written in the code ("eng::Sprite", "HelloWorld"), or the
// compiler's own name for it where it is more than names in namespaces and
// classes (a template, a class inside a function).
std::string cppClassName(const std::type_info& type);
std::string cppClassName(const Node& node);

}  // namespace eng
