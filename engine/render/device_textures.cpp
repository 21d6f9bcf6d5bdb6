/*
 * Keeps one SDL texture per image id, uploading it on demand and stamping it with the frame of
 * each request. The sweep for unused copies compares those stamps with its own frame number, so
 * both must come from the same counter.
 */
#include "engine/render/device_textures.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/textures/texture.h"

namespace eng {

SDL_Texture* DeviceTextures::get(const Texture& texture, uint64_t frame) {
    Copy& copy = copies_[texture.id()];
    copy.lastFrame = frame;
    // Null when the upload failed before: not retried (nor logged) every frame.
    if (copy.generation == texture.generation()) return copy.texture;
    if (copy.texture) SDL_DestroyTexture(copy.texture);
    copy.texture = SDL_CreateTextureFromSurface(renderer_, texture.surface());
    // Recorded before the result is checked, so a failed upload is tried again only once the
    // image's generation changes.
    copy.generation = texture.generation();
    if (!copy.texture) {
        logTagged(LogLevel::Error, "render", "Cannot upload image \"%s\": %s",
                  texture.name().c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(copy.texture, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return copy.texture;
}

void DeviceTextures::forget(uint64_t textureId) {
    auto it = copies_.find(textureId);
    if (it == copies_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    copies_.erase(it);
}

void DeviceTextures::forgetUnused(uint64_t frame) {
    if (frame % kForgetAfterFrames != 0) return;
    for (auto it = copies_.begin(); it != copies_.end();) {
        // At frame 360 a copy last drawn at 170 goes, as 350 < 360, but one from 180 stays until
        // 540.
        if (it->second.lastFrame + kForgetAfterFrames < frame) {
            SDL_DestroyTexture(it->second.texture);
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}

void DeviceTextures::clear() {
    for (auto& entry : copies_)
        SDL_DestroyTexture(entry.second.texture);
    copies_.clear();
}

}  // namespace eng
