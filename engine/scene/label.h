#pragma once
#include <string>

#include "engine/scene/node.h"

namespace eng {

class Texture;

// One line (or more, split on '\n') of text from a TTF font. Its content size
// is the rendered text's size, known without a window. A missing font logs
// one line and gives an empty label.
class Label : public Node {
public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize);
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Colour of the glyphs (Node::setColor tints the same way).
    void setTextColor(Color4B color);
    float getFontSize() const { return fontSize_; }

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;
    const char* typeName() const override { return "Label"; }
    ~Label() override;

private:
    void rebuild();
    std::string text_;
    std::string fontFile_;
    float fontSize_ = 0;
    Color4B textColor_;
    Texture* texture_ = nullptr;  // owned (retained), re-rendered on change
};

}  // namespace eng
