#pragma once
// On the software renderer SDL stretches a picture as it blends it several
// times more slowly than it blends one at its own size, and it tints or fades
// one through its slow general blitter. A picture drawn at the same stretched
// size and tint frame after frame is prepared once, into a copy of that size
// with the tint in its pixels, which is then blended as it is.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Texture;

class StretchedCopies {
public:
    // A part of an image (texels) stretched to a size (pixels), its colour
    // and alpha multiplied by a tint.
    struct Key {
        uint64_t texture = 0, generation = 0;
        int srcX = 0, srcY = 0, srcW = 0, srcH = 0, dstW = 0, dstH = 0;
        uint8_t r = 255, g = 255, b = 255, a = 255;
        bool tinted() const { return (r & g & b & a) != 255; }
        bool operator==(const Key&) const = default;
    };
    static constexpr size_t kBudget = size_t(12) << 20;  // bytes of copies
    static constexpr uint64_t kForgetAfterFrames = 30;

    explicit StretchedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~StretchedCopies();
    StretchedCopies(const StretchedCopies&) = delete;
    StretchedCopies& operator=(const StretchedCopies&) = delete;

    // The copy, made the second frame in a row it is asked for (a picture
    // that changes size every frame is never copied); null until then, or
    // past the budget.
    SDL_Texture* copy(const Texture& texture, const Key& key, uint64_t frame, bool smooth);
    // For a picture that changes size or tint: prepared anew into the top-left of a
    // scratch texture, good for one draw (locking it again waits for that
    // draw); `u`, `v` tell how far across it the picture reaches. Null when
    // it is larger than the scratch texture.
    SDL_Texture* stretchOnce(const Texture& texture, const Key& key, bool smooth, float& u,
                             float& v);
    // Drops copies not asked for lately, and those of images that are gone.
    void forgetUnused(uint64_t frame);
    void forgetTexture(uint64_t textureId);

private:
    struct Hash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: seen once, not copied yet
        uint64_t lastFrame = 0;
        size_t bytes = 0;
    };
    static constexpr int kScratchSide = 1024;  // a power of two: exact fractions
    SDL_Renderer* renderer_;
    SDL_Texture* scratch_ = nullptr;
    std::unordered_map<Key, Entry, Hash> copies_;
    size_t bytes_ = 0;
};

}  // namespace eng
