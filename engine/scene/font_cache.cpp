#include "engine/scene/font_cache.h"

#include <SDL_ttf.h>

#include "engine/base/log.h"
#include "engine/textures/asset_asks.h"
#include "engine/textures/asset_paths.h"

namespace eng {

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

TTF_Font* FontCache::font(const std::string& file, int pointSize) {
    noteAssetAsked(file, AssetKind::Other);
    const auto key = std::make_pair(file, pointSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (failed_.count(file)) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        failed_.insert(file);
        logTagged(LogLevel::Error, "label", "Font \"%s\" unavailable: %s", file.c_str(),
                  TTF_GetError());
        return nullptr;
    }
    const std::string path = AssetPaths::fullPath(file);
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pointSize);
    if (!font) {
        failed_.insert(file);
        logTagged(LogLevel::Error, "label", "Font \"%s\" %s", file.c_str(),
                  path.empty() ? "not found" : "could not be read");
        return nullptr;
    }
    fonts_.emplace(key, font);
    return font;
}

void FontCache::clear() {
    if (TTF_WasInit()) {
        for (auto& entry : fonts_)
            TTF_CloseFont(entry.second);
    }
    fonts_.clear();
    failed_.clear();
}

FontCache::~FontCache() {
    clear();
}

}  // namespace eng
