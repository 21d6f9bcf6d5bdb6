#include "engine/base/beside_executable.h"

#include <SDL.h>

#include <filesystem>

namespace eng {

std::string besideExecutable(const std::string& name) {
    std::filesystem::path base;
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    return (base / name).string();
}

}  // namespace eng
