#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/particles/particle_definition.h"

namespace eng {

// Parsed particle definitions by resolved file path, so effects started on
// every touch move read and parse their file once. Failures are remembered
// as well, so each broken file is logged once. Main thread only, like the
// director's other caches.
class ParticleDefinitionCache {
public:
    struct Entry {
        // As parsed, image included: the texture is rebuilt from it whenever
        // the texture cache no longer holds it.
        ParticleDefinition definition;
        // The same without the image: what every new emitter copies.
        ParticleDefinition numbers;
    };

    // Null, after one log line naming the file the first time, when it is
    // missing or malformed. Valid until clear().
    const Entry* find(const std::string& file);
    // A definition that parsed but whose texture did not: later asks give
    // null without a word, as for a malformed file.
    void markUnusable(std::string resolvedPath);
    void clear();
    size_t size() const { return entries_.size(); }

private:
    const Entry* lookUp(const std::string& file);
    std::unordered_map<std::string, std::unique_ptr<Entry>> entries_;  // null: unusable
    std::unordered_set<std::string> missing_;                          // names found nowhere
};

}  // namespace eng
