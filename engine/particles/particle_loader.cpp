/*
 * Turns the name or bytes of a particle property list into a finished ParticleDefinition. Control
 * runs from resolving the name, to reading the whole file into memory, to parsing the bytes, and a
 * caller can enter at any of the three stages. Parsing fills one definition step by step through a
 * reader over the dictionary, and the order counts: the emission rate needs the lifespan read
 * before it, and the texture search needs the path stored first. A step that must reject the file
 * puts its reason in a shared string, and the caller logs it once; lesser problems give a warning
 * and a default.
 */
#include "engine/particles/particle_loader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/base/log.h"
#include "engine/particles/embedded_image.h"
#include "engine/particles/plist_dict.h"
#include "engine/textures/asset_paths.h"

namespace eng {

namespace {

constexpr const char* kTag = "particles";
// Definitions are a few kilobytes; anything this big is not one.
constexpr std::uintmax_t kMaxFileBytes = 32u << 20;
// Keeps every value a float can carry through the simulation.
constexpr double kMaxMagnitude = 1e9;

// Called just before an empty result is returned, by the function that found the failure. The
// helpers below only fill their error string, which keeps it to one line per file.
void refuse(const std::string& path, const std::string& reason) {
    logTagged(LogLevel::Error, kTag, "cannot load particle file %s: %s", path.c_str(),
              reason.c_str());
}

// Holds references to the dictionary and the path, so both must outlive it. A missing key gives
// the fallback without a word; a value that is no number gives it with a warning.
class Reader {
public:
    Reader(const PlistDict& dict, const std::string& path) : dict_(dict), path_(path) {}

    bool has(const char* key) const { return dict_.count(key) != 0; }

    // The key's number; empty when missing or (with a warning) not a number.
    std::optional<double> number(const char* key) const {
        const auto it = dict_.find(key);
        if (it == dict_.end()) return std::nullopt;
        const std::optional<double> n = plistNumber(it->second);
        if (!n)
            logTagged(LogLevel::Warning, kTag, "%s: %s is not a number, using its default",
                      path_.c_str(), key);
        return n;
    }

    float real(const char* key, float fallback = 0) const {
        const std::optional<double> n = number(key);
        // Clamped while still a double, because a value such as 1e300 does not fit a float; it
        // comes out as 1e9.
        return n ? float(std::clamp(*n, -kMaxMagnitude, kMaxMagnitude)) : fallback;
    }

    // The prefix is joined with the channel name, so "startColor" reads startColorRed and so on. A
    // missing channel is 0, which for alpha means fully transparent.
    Color4F color(const char* prefix) const {
        const std::string p = prefix;
        return {real((p + "Red").c_str()), real((p + "Green").c_str()), real((p + "Blue").c_str()),
                real((p + "Alpha").c_str())};
    }

    // Integer keys: the number truncated, or `fallback` when missing or out of range.
    int integer(const char* key, int fallback) const {
        const std::optional<double> n = number(key);
        // The range is tested before the cast, since converting a double that does not fit an int
        // is undefined. Within it 2.9 becomes 2 and -2.9 becomes -2.
        if (!n || std::fabs(*n) > kMaxMagnitude) return fallback;
        return int(*n);
    }

    std::string text(const char* key) const {
        const auto it = dict_.find(key);
        return it == dict_.end() ? std::string() : it->second.text;
    }

    const std::string& path() const { return path_; }

    void warn(const char* what) const {
        logTagged(LogLevel::Warning, kTag, "%s: %s", path_.c_str(), what);
    }

private:
    const PlistDict& dict_;
    const std::string& path_;
};

// Editors write folders, absolute paths, even backslashes: only the last
// component names the file.
std::string baseName(const std::string& name) {
    // Both separators count on every platform: "art\fx/dot.png" gives "dot.png". A name ending in
    // a separator gives an empty string, which the texture search takes as no name.
    const size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string findTextureFile(const std::string& definitionPath, const std::string& written) {
    const std::string base = baseName(written);
    if (base.empty()) return {};
    std::error_code ec;
    const std::filesystem::path beside = std::filesystem::path(definitionPath).parent_path() / base;
    // A file next to the definition wins over one of the same name in the asset paths. With the
    // error code, a failed check does not throw and the search just goes on.
    if (std::filesystem::is_regular_file(beside, ec)) return beside.string();
    return AssetPaths::fullPath(base);
}

void readEmitter(const Reader& r, ParticleDefinition& d) {
    const int type = r.integer("emitterType", 0);
    if (type == 1)
        d.mode = EmitterMode::Radius;
    else if (type != 0)
        r.warn("unknown emitterType, using gravity mode");

    d.duration = r.real("duration", 0);
    // Every negative duration becomes the one endless value, -1. A missing key reads as 0, not as
    // the struct's endless default.
    if (d.duration < 0) d.duration = -1;
    d.life = r.real("particleLifespan");
    d.lifeVariance = r.real("particleLifespanVariance");
    d.sourcePositionVariance = {r.real("sourcePositionVariancex"),
                                r.real("sourcePositionVariancey")};
    d.angle = r.real("angle");
    d.angleVariance = r.real("angleVariance");

    d.gravity = {r.real("gravityx"), r.real("gravityy")};
    d.speed = r.real("speed");
    d.speedVariance = r.real("speedVariance");
    d.radialAcceleration = r.real("radialAcceleration");
    d.radialAccelVariance = r.real("radialAccelVariance");
    d.tangentialAcceleration = r.real("tangentialAcceleration");
    d.tangentialAccelVariance = r.real("tangentialAccelVariance");
    d.rotationIsDir = r.real("rotationIsDir") != 0;

    d.maxRadius = r.real("maxRadius");
    d.maxRadiusVariance = r.real("maxRadiusVariance");
    d.minRadius = r.real("minRadius");
    d.minRadiusVariance = r.real("minRadiusVariance");
    d.rotatePerSecond = r.real("rotatePerSecond");
    d.rotatePerSecondVariance = r.real("rotatePerSecondVariance");

    d.startColor = r.color("startColor");
    d.startColorVariance = r.color("startColorVariance");
    d.finishColor = r.color("finishColor");
    d.finishColorVariance = r.color("finishColorVariance");
    d.startSize = r.real("startParticleSize");
    d.startSizeVariance = r.real("startParticleSizeVariance");
    d.finishSize = r.real("finishParticleSize");
    d.finishSizeVariance = r.real("finishParticleSizeVariance");
    d.rotationStart = r.real("rotationStart");
    d.rotationStartVariance = r.real("rotationStartVariance");
    d.rotationEnd = r.real("rotationEnd");
    d.rotationEndVariance = r.real("rotationEndVariance");

    // Only the sign is used: -3 mirrors, while 0 or a missing key does not.
    d.yFlip = r.real("yCoordFlipped", 1) < 0 ? -1.f : 1.f;
    const int position = r.integer("positionType", 0);
    if (position >= 0 && position <= 2)
        d.positionType = ParticlePositionType(position);
    else
        r.warn("unknown positionType, particles move freely");
}

// False (the file is refused) only for a count no editor would write.
bool readCount(const Reader& r, ParticleDefinition& d, std::string& error) {
    const std::optional<double> count = r.number("maxParticles");
    if (!count) {
        r.warn("no usable maxParticles, nothing will be emitted");
        return true;
    }
    // Compared as a double, before the cast below, so a huge count never reaches the int. A count
    // of 20000 passes here and is capped at 10000; 2000000 refuses the file.
    if (*count > kMaxParticlesRefused) {
        error = "maxParticles " + std::to_string(*count) + " is absurd";
        return false;
    }
    if (*count < 0) {
        r.warn("negative maxParticles, nothing will be emitted");
        return true;
    }
    d.maxParticles = int(*count);
    if (d.maxParticles > ParticleDefinition::kMaxParticlesCap) {
        logTagged(LogLevel::Warning, kTag, "%s: maxParticles %d capped at %d", r.path().c_str(),
                  d.maxParticles, ParticleDefinition::kMaxParticlesCap);
        d.maxParticles = ParticleDefinition::kMaxParticlesCap;
    }
    // A given rate wins; otherwise the pool is refilled over one lifespan.
    const float rate = r.real("emissionRate");
    // Uses the count after capping and the lifespan from readEmitter: 200 particles living 4
    // seconds give 50 per second. With neither a rate nor a positive lifespan, the rate stays 0.
    if (rate > 0)
        d.emissionRate = rate;
    else if (d.life > 0)
        d.emissionRate = float(d.maxParticles) / d.life;
    return true;
}

void readBlend(const Reader& r, ParticleDefinition& d) {
    const bool hasSource = r.has("blendFuncSource"), hasDestination = r.has("blendFuncDestination");
    if (!hasSource || !hasDestination) r.warn("blend functions missing, drawing with 770/771");
    d.blendSource = r.integer("blendFuncSource", 770);
    d.blendDestination = r.integer("blendFuncDestination", 771);
    // A missing key has already become 770 or 771, so this pair can only come from values in the
    // file.
    if (d.blendSource == 0 && d.blendDestination == 0) {
        r.warn("blend functions 0/0 would draw nothing, drawing with 770/771");
        d.blendSource = 770;
        d.blendDestination = 771;
    }
    // Chosen after the repair above, so the mode agrees with the stored factors; 770 with 1, for
    // example, gives Additive.
    d.blendMode = blendModeForFactors(d.blendSource, d.blendDestination);
}

bool readTexture(const Reader& r, ParticleDefinition& d, std::string& error) {
    d.textureFileName = r.text("textureFileName");
    d.textureImageData = r.text("textureImageData");
    if (!d.textureFileName.empty()) d.texturePath = findTextureFile(d.path, d.textureFileName);
    // A texture file that was found ends the search, so embedded data is then not decoded and
    // cannot refuse the definition.
    if (!d.texturePath.empty()) return true;
    if (d.textureImageData.find_first_not_of(" \t\r\n") != std::string::npos) {
        std::vector<unsigned char> image;
        if (!decodeEmbeddedImage(d.textureImageData, image, error)) return false;
        d.embeddedImage = std::move(image);
        return true;
    }
    // Reached only without embedded data. A name that leads nowhere refuses the file, whereas no
    // name at all is allowed.
    if (!d.textureFileName.empty()) {
        error = "texture " + d.textureFileName + " not found";
        return false;
    }
    r.warn("no texture, drawing white dots");
    return true;
}

}  // namespace

std::optional<ParticleDefinition> parseParticleDefinition(std::span<const unsigned char> bytes,
                                                          const std::string& path) {
    PlistDict dict;
    std::string error;
    if (!readPlistDict(bytes, dict, error)) {
        refuse(path, error);
        return std::nullopt;
    }
    ParticleDefinition d;
    d.path = path;
    const Reader r(dict, path);
    readEmitter(r, d);
    // Stops at the first failure, so the error string holds that step's reason.
    if (!readCount(r, d, error) || !readTexture(r, d, error)) {
        refuse(path, error);
        return std::nullopt;
    }
    readBlend(r, d);
    return d;
}

std::optional<ParticleDefinition> loadParticleDefinition(const std::string& file) {
    const std::string path = AssetPaths::fullPath(file);
    if (path.empty()) {
        refuse(file, "file not found");
        return std::nullopt;
    }
    return readParticleDefinition(path);
}

std::optional<ParticleDefinition> readParticleDefinition(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // The size is checked before the buffer is allocated. The error code picks the message,
    // because a failed file_size returns the largest value, which would also look too large.
    if (ec || size > kMaxFileBytes) {
        refuse(path, ec ? "cannot read its size" : "file too large for a particle definition");
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(size);
    // C's files, not streams (see AssetPaths::readFile).
    std::FILE* in = std::fopen(path.c_str(), "rb");
    // A short read counts as failure, for instance when the file shrank after its size was taken.
    // An empty file passes with 0 == 0 and is left to the parser to judge.
    const bool ok = in && std::fread(bytes.data(), 1, size, in) == size;
    if (in) std::fclose(in);
    if (!ok) {
        refuse(path, "cannot read it");
        return std::nullopt;
    }
    return parseParticleDefinition(bytes, path);
}

}  // namespace eng
