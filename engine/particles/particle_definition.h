#pragma once
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/renderer.h"

namespace eng {

enum class EmitterMode { Gravity = 0, Radius = 1 };

// How emitted particles follow the system when its node moves.
enum class ParticlePositionType {
    Free = 0,      // stay where they were emitted in the world
    Relative = 1,  // stay where they were emitted in the node's parent
    Grouped = 2,   // move rigidly with the node
};

// A particle-definition file after parsing: every value already defaulted,
// clamped and converted, so the emitter can trust it. Angles in degrees,
// y up; a variance is a +/- half-range.
struct ParticleDefinition {
    static constexpr int kMaxParticlesCap = 10000;

    std::string path;  // the definition file, as resolved

    EmitterMode mode = EmitterMode::Gravity;
    int maxParticles = 0;
    float duration = -1;  // negative: endless
    float life = 0, lifeVariance = 0;
    float emissionRate = 0;  // particles per second, never negative or infinite
    Vec2 sourcePositionVariance;
    float angle = 0, angleVariance = 0;

    // gravity mode
    Vec2 gravity;
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelVariance = 0;
    bool rotationIsDir = false;

    // radius mode
    float maxRadius = 0, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;  // minRadius -1: constant radius
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    Color4F startColor{0, 0, 0, 0}, startColorVariance{0, 0, 0, 0};
    Color4F finishColor{0, 0, 0, 0}, finishColorVariance{0, 0, 0, 0};
    float startSize = 0, startSizeVariance = 0;
    float finishSize = 0, finishSizeVariance = 0;  // finishSize -1: keep the start size
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;

    int blendSource = 770, blendDestination = 771;
    BlendMode blendMode = BlendMode::Normal;

    float yFlip = 1;  // -1 mirrors the motion (yCoordFlipped)
    ParticlePositionType positionType = ParticlePositionType::Free;

    // Texture: the file found for textureFileName ("" when none was found),
    // and the embedded image as written (base64 of a gzip or zlib stream).
    std::string textureFileName;  // as written in the file
    std::string texturePath;      // resolved, or ""
    std::string textureImageData;
    // The embedded image, decoded, when no texture file was found.
    std::vector<unsigned char> embeddedImage;
};

// Pick the renderer's nearest blend mode for a pair of GL blend factors.
BlendMode blendModeForFactors(int source, int destination);

}  // namespace eng
