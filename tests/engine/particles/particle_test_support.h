/*
 * Supplies what the particle tests share: fixture paths, a log recorder, a builder for small
 * plists, and shortcuts to parse text and step an emitter.
 */
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/particles/particle_definition.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_loader.h"

namespace eng::test {

inline std::string fixture(const std::string& name) {
    return std::string(QUORIMBEL_TEST_DATA) + "/particles/" + name;
}

// Collects log lines while alive.
struct LogCapture {
    std::vector<std::pair<LogLevel, std::string>> lines;
    LogCapture() {
        // The sink holds a pointer to this object, so a capture must stay where it was created.
        // The sink is global: keep one capture alive at a time, as a second would take over the
        // lines of the first.
        setLogSink([this](LogLevel level, const std::string&, const std::string& text) {
            lines.emplace_back(level, text);
        });
    }
    ~LogCapture() { setLogSink(nullptr); }
    size_t count(LogLevel level) const {
        size_t n = 0;
        for (const auto& line : lines)
            n += line.first == level;
        return n;
    }
};

// A small definition written in the test: a flat plist dict of reals unless
// a raw value element is given.
class PlistBuilder {
public:
    PlistBuilder& real(const std::string& key, double value) {
        std::ostringstream s;
        // 17 digits bring any double back unchanged. With the default of six, 1234567 would be
        // written as 1.23457e+06.
        s.precision(17);
        s << value;
        return raw(key, "<real>" + s.str() + "</real>");
    }
    // Pastes the text in unescaped and always appends. Setting a key again leaves both entries in
    // the file, and the loader uses the last.
    PlistBuilder& raw(const std::string& key, const std::string& valueXml) {
        body_ += "<key>" + key + "</key>" + valueXml + "\n";
        return *this;
    }
    std::string str() const {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n" +
               body_ + "</dict></plist>\n";
    }

private:
    std::string body_;
};

inline std::optional<ParticleDefinition> parse(const std::string& text,
                                               const std::string& path = "inline.plist") {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    return parseParticleDefinition({bytes, text.size()}, path);
}

// One particle, spawned in the first frame, living 10 s, nothing random.
inline PlistBuilder singleParticle() {
    PlistBuilder b;
    // At 1000 per second about 16 particles are due in the first frame of 1/60 s; the maximum of 1
    // lets a single one through.
    b.real("maxParticles", 1).real("emissionRate", 1000).real("duration", -1);
    b.real("particleLifespan", 10).real("startColorAlpha", 1).real("startParticleSize", 10);
    b.real("finishParticleSize", -1).real("blendFuncSource", 770).real("blendFuncDestination", 771);
    return b;
}

inline constexpr float kFrame = 1.f / 60;

inline void run(ParticleEmitter& emitter, int frames, Vec2 origin = {}) {
    for (int i = 0; i < frames; ++i)
        emitter.update(kFrame, origin);
}

}  // namespace eng::test
