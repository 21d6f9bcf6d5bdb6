#include "engine/textures/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/log.h"
#include "engine/textures/asset_paths.h"
#include "engine/textures/missing_image.h"
#include "engine/textures/texture.h"

namespace eng {

namespace {

Texture* keep(std::unordered_map<std::string, Texture*>& textures, const std::string& key,
              SDL_Surface* surface) {
    Texture* texture = Texture::createFromSurface(surface, key);
    if (!texture) return nullptr;
    texture->retain();
    textures[key] = texture;
    return texture;
}

// What a missing or unreadable image is drawn as, kept under its name.
Texture* keepStandIn(std::unordered_map<std::string, Texture*>& textures, const std::string& file) {
    SDL_Surface* standIn = missingImageSurface(file);
    return standIn ? keep(textures, file, standIn) : nullptr;
}

}  // namespace

Texture* TextureCache::addImage(const std::string& file) {
    if (Texture* known = find(file)) return known;
    if (failed_.count(file)) return nullptr;
    const std::string path = AssetPaths::fullPath(file);
    if (path.empty()) {
        failed_.insert(file);
        logTagged(LogLevel::Error, "textures", "Image \"%s\" not found", file.c_str());
        return keepStandIn(textures_, file);
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    Texture* texture = surface ? keep(textures_, file, surface) : nullptr;
    if (!texture) {
        failed_.insert(file);
        logTagged(LogLevel::Error, "textures", "Image \"%s\" could not be read: %s", file.c_str(),
                  IMG_GetError());
        return keepStandIn(textures_, file);
    }
    return texture;
}

Texture* TextureCache::addImageData(const std::string& key,
                                    const std::vector<unsigned char>& bytes) {
    if (Texture* known = find(key)) return known;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    Texture* texture = surface ? keep(textures_, key, surface) : nullptr;
    if (!texture) {
        logTagged(LogLevel::Error, "textures", "Image data \"%s\" could not be read: %s",
                  key.c_str(), IMG_GetError());
    }
    return texture;
}

Texture* TextureCache::find(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeAll() {
    for (auto& entry : textures_)
        entry.second->release();
    textures_.clear();
    failed_.clear();
}

TextureCache::~TextureCache() {
    removeAll();
}

}  // namespace eng
