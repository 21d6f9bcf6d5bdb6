#include "engine/scene/label.h"

#include <SDL.h>

#include <cmath>

#include "engine/base/create.h"
#include "engine/render/renderer.h"
#include "engine/scene/text_lines.h"
#include "engine/textures/texture.h"

namespace eng {

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    Label* label = createObject<Label>();
    if (label) label->initWithTTF(text, fontFile, fontSize);
    return label;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    text_ = text;
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    rebuild();
    return true;
}

Label::~Label() {
    if (texture_) texture_->release();
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    rebuild();
}

void Label::setTextColor(Color4B color) {
    textColor_ = color;
}

void Label::rebuild() {
    const int points = fontSize_ >= 1.f ? int(std::lround(fontSize_)) : 1;
    // White glyphs; colour and opacity are applied when drawn.
    SDL_Surface* surface = renderTextLines(text_, fontFile_, points);
    if (!surface) {
        if (texture_) texture_->release();
        texture_ = nullptr;
        setContentSize(Size());
        return;
    }
    if (texture_) {
        texture_->replaceSurface(surface);
    } else {
        texture_ = Texture::createFromSurface(surface, "label:" + fontFile_);
        if (texture_) texture_->retain();
    }
    setContentSize(texture_ ? texture_->getContentSize() : Size());
}

void Label::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (!texture_ || getOpacity() == 0 || textColor_.a == 0) return;
    const Size size = getContentSize();
    const Color3B tint = getColor();
    const Color4B color{uint8_t(textColor_.r * tint.r / 255), uint8_t(textColor_.g * tint.g / 255),
                        uint8_t(textColor_.b * tint.b / 255),
                        uint8_t(textColor_.a * getOpacity() / 255)};
    renderer.drawQuad(texture_, Rect(0, 0, size.width, size.height), Rect(0, 0, 1, 1), toWorld,
                      color);
}

}  // namespace eng
