#include "engine/particles/particle_definition_cache.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "engine/particles/particle_loader.h"
#include "engine/textures/asset_asks.h"
#include "engine/textures/asset_paths.h"

namespace eng {

namespace {

std::unique_ptr<ParticleDefinitionCache::Entry> makeEntry(
    std::optional<ParticleDefinition> definition) {
    if (!definition) return nullptr;
    auto entry = std::make_unique<ParticleDefinitionCache::Entry>();
    // Once decoded, the written form of the image is not needed again.
    if (!definition->embeddedImage.empty()) definition->textureImageData = {};
    entry->numbers = *definition;
    entry->numbers.embeddedImage = {};
    entry->numbers.textureImageData = {};
    entry->definition = std::move(*definition);
    return entry;
}

}  // namespace

const ParticleDefinitionCache::Entry* ParticleDefinitionCache::find(const std::string& file) {
    const Entry* entry = lookUp(file);
    noteAssetAsked(file, AssetKind::Other);
    // Its picture is read by full path: noted by the name it is shipped under.
    if (entry && !entry->definition.texturePath.empty()) {
        noteAssetAsked(std::filesystem::path(entry->definition.texturePath).filename().string(),
                       AssetKind::Other);
    }
    return entry;
}

const ParticleDefinitionCache::Entry* ParticleDefinitionCache::lookUp(const std::string& file) {
    // Resolved on every ask: two names for one file share it, and a change of
    // search paths is honoured.
    const std::string path = AssetPaths::fullPath(file);
    if (!path.empty()) {
        auto known = entries_.find(path);
        if (known == entries_.end())
            known = entries_.emplace(path, makeEntry(readParticleDefinition(path))).first;
        return known->second.get();
    }
    if (missing_.count(file)) return nullptr;
    // Writes the one "not found" line; should the file have appeared since,
    // it is simply loaded.
    std::optional<ParticleDefinition> late = loadParticleDefinition(file);
    if (!late) {
        missing_.insert(file);
        return nullptr;
    }
    const std::string latePath = late->path;
    return entries_.emplace(latePath, makeEntry(std::move(late))).first->second.get();
}

void ParticleDefinitionCache::markUnusable(std::string resolvedPath) {
    // Taken by value: it may name the very entry dropped here.
    entries_[resolvedPath] = nullptr;
}

void ParticleDefinitionCache::clear() {
    entries_.clear();
    missing_.clear();
}

}  // namespace eng
