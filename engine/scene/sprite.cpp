/*
 * Shows a rectangle of a retained texture as one quad. Images named by file come through the
 * director's texture cache and end in one of two paths: setDisplayFrame takes the new image's
 * whole rectangle and size, while setTexture keeps the rectangle already shown. At draw time that
 * rectangle is clipped to the current image.
 */
#include "engine/scene/sprite.h"

#include <algorithm>

#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/render/renderer.h"
#include "engine/textures/texture.h"
#include "engine/textures/texture_cache.h"

namespace eng {

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = createObject<Sprite>();
    if (sprite) sprite->initWithFile(file);
    return sprite;
}

Sprite* Sprite::create() {
    return createObject<Sprite>();
}

bool Sprite::initWithFile(const std::string& file) {
    file_ = file;
    setDisplayFrame(Director::getInstance()->getTextureCache()->addImage(file));
    return true;
}

void Sprite::setTexture(const std::string& file) {
    file_ = file;
    setTexture(Director::getInstance()->getTextureCache()->addImage(file));
}

void Sprite::setTexture(Texture* texture) {
    // An empty sprite has no rectangle worth keeping: it takes the image's.
    if (!texture_ || textureRect_.size == Size()) {
        setDisplayFrame(texture);
        return;
    }
    // Null keeps the current image, although setTexture(file) has already stored the new name;
    // imageFile() still reports the texture shown.
    if (texture == texture_ || !texture) return;
    texture->retain();
    texture_->release();
    texture_ = texture;
}

void Sprite::setDisplayFrame(Texture* texture) {
    // Retain comes before release because the same texture may be passed in, and releasing first
    // could drop its last reference.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    const Size size = texture ? texture->getContentSize() : Size();
    setTextureRect(Rect(0, 0, size.width, size.height));
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

std::string Sprite::imageFile() const {
    return texture_ ? texture_->name() : file_;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (!texture_ || getOpacity() == 0) return;
    const float texW = float(texture_->pixelsWide());
    const float texH = float(texture_->pixelsHigh());
    const Size size = getContentSize();
    if (texW <= 0 || texH <= 0 || textureRect_.size.width <= 0 || textureRect_.size.height <= 0) {
        return;
    }
    // Texture rects are in image pixels, y down. A rect kept from a larger
    // image may reach past this one: only the part inside is drawn.
    const float x0 = std::max(textureRect_.minX(), 0.f);
    const float x1 = std::min(textureRect_.maxX(), texW);
    const float y0 = std::max(textureRect_.minY(), 0.f);
    const float y1 = std::min(textureRect_.maxY(), texH);
    if (x1 <= x0 || y1 <= y0) return;
    const float kx = size.width / textureRect_.size.width;
    const float ky = size.height / textureRect_.size.height;
    // Local y points up, so the offset is measured from the rectangle's bottom edge. An unscaled
    // 100x100 rectangle on an image 60 high gives y 40 and height 60: the visible part stays at
    // the top.
    const Rect local((x0 - textureRect_.minX()) * kx, (textureRect_.maxY() - y1) * ky,
                     (x1 - x0) * kx, (y1 - y0) * ky);
    Rect uv(x0 / texW, y0 / texH, (x1 - x0) / texW, (y1 - y0) / texH);
    // A flip starts at the far edge and runs backwards: origin 0.25 with width 0.5 becomes 0.75
    // with width -0.5.
    if (flippedX_) {
        uv.origin.x += uv.size.width;
        uv.size.width = -uv.size.width;
    }
    if (flippedY_) {
        uv.origin.y += uv.size.height;
        uv.size.height = -uv.size.height;
    }
    const Color3B c = getColor();
    renderer.drawQuad(texture_, local, uv, toWorld, Color4B{c.r, c.g, c.b, getOpacity()});
}

}  // namespace eng
