#include <SDL.h>
#include <SDL_image.h>

#include <span>

#include "engine/base/log.h"
#include "engine/particles/particle_loader.h"
#include "fuzz/fuzz_entries.h"

namespace fuzzing {

int particleDefinition(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
        return true;
    }();
    (void)quiet;
    const std::optional<eng::ParticleDefinition> definition =
        eng::parseParticleDefinition(std::span(data, size), "fuzz.plist");
    if (!definition || definition->embeddedImage.empty()) return 0;
    // As the texture cache decodes it.
    const std::vector<unsigned char>& image = definition->embeddedImage;
    if (SDL_RWops* stream = SDL_RWFromConstMem(image.data(), int(image.size()))) {
        if (SDL_Surface* surface = IMG_Load_RW(stream, 1)) SDL_FreeSurface(surface);
    }
    return 0;
}

}  // namespace fuzzing
