#pragma once
// Decodes images ahead of need, off the frame, for the texture cache. How is
// the platform's choice: a worker thread where there are threads
// (image_decoder.h), a decoder of the host's own elsewhere
// (hand_off_decoder.h).
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace eng {

class Texture;

class AheadDecoder {
public:
    struct Decoded {
        SDL_Surface* surface = nullptr;  // null when the file could not be read
        std::string error;
        // Made already, where the decoder answers on the main thread: the
        // caller takes over its reference (and no surface comes with it).
        Texture* texture = nullptr;
    };
    // (key, full path), most urgent first.
    using Files = std::vector<std::pair<std::string, std::string>>;

    virtual ~AheadDecoder() = default;
    // The images wanted now. Keys already decoded or under way stay; decoded
    // or queued keys not named any more are dropped, so what is held is what
    // the next screens need.
    virtual void want(const Files& files) = 0;
    // The decoded image of `key`; the caller owns what it holds. None when the
    // key was not asked for or its pixels cannot be had here (then it is no
    // longer wanted: the caller reads it itself).
    virtual std::optional<Decoded> take(const std::string& key) = 0;
    // Bytes of decoded pixels waiting to be taken.
    virtual size_t heldBytes() const = 0;
};

// What each texture cache made from now on reads ahead with. By default one
// worker thread; a maker that gives null (or none at all) reads nothing ahead.
using AheadDecoderMaker = std::function<std::unique_ptr<AheadDecoder>()>;
void setAheadDecoderMaker(AheadDecoderMaker maker);
void useDefaultAheadDecoder();
std::unique_ptr<AheadDecoder> makeAheadDecoder();
// Whether makeAheadDecoder() can give a decoder at all.
bool canDecodeAhead();

}  // namespace eng
