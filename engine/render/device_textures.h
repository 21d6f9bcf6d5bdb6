#pragma once
// A renderer's copies of images on its device: made the first time an image
// is drawn and again when it changes, kept for later frames, dropped once
// not drawn for a while or when the image is gone.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Texture;

class DeviceTextures {
public:
    // Copies not drawn for this many frames are dropped.
    static constexpr uint64_t kForgetAfterFrames = 180;

    DeviceTextures(SDL_Renderer* renderer, bool smooth) : renderer_(renderer), smooth_(smooth) {}
    ~DeviceTextures() { clear(); }
    DeviceTextures(const DeviceTextures&) = delete;
    DeviceTextures& operator=(const DeviceTextures&) = delete;

    // The copy of `texture` drawn in `frame`; null when it cannot be made.
    SDL_Texture* get(const Texture& texture, uint64_t frame);
    void forget(uint64_t textureId);
    // Every kForgetAfterFrames frames, drops those not drawn in as many.
    void forgetUnused(uint64_t frame);
    // Before the renderer goes: its textures go with it.
    void clear();
    size_t size() const { return copies_.size(); }

private:
    struct Copy {
        SDL_Texture* texture = nullptr;
        uint64_t generation = 0;
        uint64_t lastFrame = 0;
    };
    SDL_Renderer* renderer_;
    bool smooth_;
    std::unordered_map<uint64_t, Copy> copies_;
};

}  // namespace eng
