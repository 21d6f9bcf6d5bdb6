/*
 * Holds the one maker that decoders for reading ahead come from; changing it affects only decoders
 * made afterwards.
 */
#include "engine/textures/ahead_decoder.h"

#include "engine/textures/image_decoder.h"

namespace eng {

namespace {

AheadDecoderMaker defaultMaker() {
    return [] { return std::make_unique<ImageDecoder>(); };
}

AheadDecoderMaker& maker() {
    // Made on first use, so a maker can be set even while other files' statics are initialised.
    static AheadDecoderMaker current = defaultMaker();
    return current;
}

}  // namespace

void setAheadDecoderMaker(AheadDecoderMaker made) {
    maker() = std::move(made);
}

void useDefaultAheadDecoder() {
    maker() = defaultMaker();
}

std::unique_ptr<AheadDecoder> makeAheadDecoder() {
    return maker() ? maker()() : nullptr;
}

bool canDecodeAhead() {
    return bool(maker());
}

}  // namespace eng
