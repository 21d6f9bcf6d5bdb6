#pragma once
#include "engine/scene/node.h"

namespace eng {

// Root of what the director shows. Size is the visible size; its position is
// its bottom-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* typeName() const override { return "Scene"; }
};

}  // namespace eng
