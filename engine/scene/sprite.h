#pragma once
#include <string>

#include "engine/scene/node.h"

namespace eng {

class Texture;

// An image on screen, anchored at its centre by default. Content size is the
// displayed rectangle of the texture (its whole image when created).
class Sprite : public Node {
public:
    // A missing or unreadable file logs one line naming it and gives an empty
    // sprite (no texture, size 0): never null, never fatal.
    static Sprite* create(const std::string& file);
    static Sprite* create();
    bool initWithFile(const std::string& file);

    // Swaps the image through the texture cache and keeps the displayed
    // rectangle (content size and texture rect) as it was.
    void setTexture(const std::string& file);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }
    // Shows the whole of another image and takes its size (frame animation).
    void setDisplayFrame(Texture* texture);
    Rect getTextureRect() const { return textureRect_; }
    void setTextureRect(const Rect& rect);

    void setFlippedX(bool f) { flippedX_ = f; }
    void setFlippedY(bool f) { flippedY_ = f; }

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;
    const char* typeName() const override { return "Sprite"; }
    std::string imageFile() const override;

    Sprite();
    ~Sprite() override;

private:
    Texture* texture_ = nullptr;  // retained
    std::string file_;            // as asked for, also when it failed to load
    Rect textureRect_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace eng
