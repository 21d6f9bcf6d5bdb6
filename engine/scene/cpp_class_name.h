#pragma once
#include <string>

namespace eng {

class Node;

// The node's C++ class as written in the code ("eng::Sprite", "HelloWorld"),
// or the compiler's own name for it where that cannot be read back.
std::string cppClassName(const Node& node);

}  // namespace eng
