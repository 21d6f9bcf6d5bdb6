#pragma once
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/particles/particle_definition.h"

namespace eng {

// One live particle. `position` is relative to `origin`, the emitter's
// position when the particle was spawned (whatever space the caller passes
// origins in); the drawing side decides how far that origin still counts.
struct Particle {
    Vec2 position;
    Vec2 origin;
    Vec2 velocity;  // gravity mode
    float radialAccel = 0, tangentialAccel = 0;
    float angle = 0, angularSpeed = 0;  // radius mode, radians
    float radius = 0, radiusDelta = 0;
    Color4F color, colorDelta;
    float size = 0, sizeDelta = 0;
    float rotation = 0, rotationDelta = 0;  // degrees, clockwise
    float life = 0;                         // seconds left
};

// Runs a particle definition: emission, per-particle start values drawn
// from the game's random source, motion, and the end of the effect. Knows
// nothing of nodes or drawing, so it can be stepped on its own.
class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleDefinition definition);

    // One frame of `dt` seconds; new particles start at `origin`.
    void update(float dt, Vec2 origin);
    // Emits no more; the live particles run out their lives.
    void stop() { active_ = false; }
    // Drops every particle and starts emitting from the beginning.
    void reset();

    bool isActive() const { return active_; }
    // Not emitting and nothing alive: the effect is over.
    bool isFinished() const { return !active_ && particles_.empty(); }
    int count() const { return int(particles_.size()); }
    std::span<const Particle> particles() const { return particles_; }
    const ParticleDefinition& definition() const { return def_; }

private:
    void emit(float dt, Vec2 origin);
    void spawn(Vec2 origin);
    void move(Particle& p, float dt) const;

    ParticleDefinition def_;
    std::vector<Particle> particles_;  // live ones, at most def_.maxParticles
    float emitCounter_ = 0;
    float elapsed_ = 0;
    bool active_ = true;
};

}  // namespace eng
