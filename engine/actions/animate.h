#pragma once
#include <string>
#include <vector>

#include "engine/actions/action.h"

namespace eng {

class Sprite;
class Texture;

// Shows a list of images on a sprite, `delayPerFrame` seconds each; the last
// frame stays when it ends. Each frame shows its whole image (size follows).
class Animate : public ActionInterval {
public:
    static Animate* create(const std::vector<std::string>& files, float delayPerFrame);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;
    const char* typeName() const override { return "Animate"; }
    ~Animate() override;

private:
    std::vector<std::string> files_;
    std::vector<Texture*> frames_;  // retained, missing files skipped
    float delay_ = 0;
    int shown_ = -1;
    Sprite* sprite_ = nullptr;  // the target, when it is a sprite
};

}  // namespace eng
