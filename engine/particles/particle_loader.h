#pragma once
#include <optional>
#include <span>
#include <string>

#include "engine/particles/particle_definition.h"

namespace eng {

// Above this a maxParticles value is taken for a corrupt file and refused;
// between ParticleDefinition::kMaxParticlesCap and this it is capped.
inline constexpr double kMaxParticlesRefused = 1e6;

// Finds the file through the asset paths, reads and parses it. Empty, after
// one error line naming the file, when it is missing or malformed (also when
// its texture is named but found nowhere, or embedded and broken). Values
// that can be repaired are, with a warning line.
std::optional<ParticleDefinition> loadParticleDefinition(const std::string& file);

// The same for a file already found through the asset paths.
std::optional<ParticleDefinition> readParticleDefinition(const std::string& path);

// The same for bytes already read; `path` names the file in log lines and
// is where a texture file is looked for first.
std::optional<ParticleDefinition> parseParticleDefinition(std::span<const unsigned char> bytes,
                                                          const std::string& path);

}  // namespace eng
