#include "engine/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/random.h"

namespace eng {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float sample(float value, float variance) {
    return value + variance * randomMinus1To1();
}

float clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

Color4F sampleColor(const Color4F& c, const Color4F& variance) {
    const float r = clamp01(sample(c.r, variance.r));
    const float g = clamp01(sample(c.g, variance.g));
    const float b = clamp01(sample(c.b, variance.b));
    const float a = clamp01(sample(c.a, variance.a));
    return {r, g, b, a};
}

// Polar angle and radius to a point: angle 0 lies on the emitter's left.
Vec2 polar(float angle, float radius, float yFlip) {
    return {-std::cos(angle) * radius, -std::sin(angle) * radius * yFlip};
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleDefinition definition) : def_(std::move(definition)) {
    def_.maxParticles = std::clamp(def_.maxParticles, 0, ParticleDefinition::kMaxParticlesCap);
    particles_.reserve(size_t(def_.maxParticles));
}

void ParticleEmitter::reset() {
    particles_.clear();
    emitCounter_ = 0;
    elapsed_ = 0;
    active_ = true;
}

void ParticleEmitter::update(float dt, Vec2 origin) {
    if (active_) emit(dt, origin);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life <= 0) {
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        move(p, dt);
        ++i;
    }
}

void ParticleEmitter::emit(float dt, Vec2 origin) {
    if (def_.emissionRate > 0) {
        const int room = def_.maxParticles - count();
        if (room > 0) emitCounter_ += dt;
        const float interval = 1.f / def_.emissionRate;
        const int due = int(std::min(std::floor(emitCounter_ / interval), float(room)));
        for (int i = 0; i < due; ++i)
            spawn(origin);
        if (due > 0) emitCounter_ -= float(due) * interval;
        // What found no room is dropped, not owed: after a long frame the
        // system would otherwise refill its pool in bursts for ages.
        if (emitCounter_ >= interval) emitCounter_ = std::fmod(emitCounter_, interval);
    }
    elapsed_ += dt;
    if (def_.duration >= 0 && elapsed_ > def_.duration) active_ = false;
}

void ParticleEmitter::spawn(Vec2 origin) {
    const float life = sample(def_.life, def_.lifeVariance);
    if (life <= 0) return;  // a particle of no life is never made
    // Keeps the per-second deltas finite for vanishingly short lives.
    const float perSecond = 1.f / std::max(life, 1e-6f);

    Particle p;
    p.life = life;
    p.origin = origin;
    if (def_.mode == EmitterMode::Gravity)
        p.position = {def_.sourcePositionVariance.x * randomMinus1To1(),
                      def_.sourcePositionVariance.y * randomMinus1To1()};

    p.color = sampleColor(def_.startColor, def_.startColorVariance);
    const Color4F finish = sampleColor(def_.finishColor, def_.finishColorVariance);
    p.colorDelta = {(finish.r - p.color.r) * perSecond, (finish.g - p.color.g) * perSecond,
                    (finish.b - p.color.b) * perSecond, (finish.a - p.color.a) * perSecond};

    p.size = std::max(0.f, sample(def_.startSize, def_.startSizeVariance));
    if (def_.finishSize != -1) {
        const float end = std::max(0.f, sample(def_.finishSize, def_.finishSizeVariance));
        p.sizeDelta = (end - p.size) * perSecond;
    }

    p.rotation = sample(def_.rotationStart, def_.rotationStartVariance);
    const float rotationEnd = sample(def_.rotationEnd, def_.rotationEndVariance);
    p.rotationDelta = (rotationEnd - p.rotation) * perSecond;

    const float angle = sample(def_.angle, def_.angleVariance) * kRadiansPerDegree;
    if (def_.mode == EmitterMode::Gravity) {
        const float speed = sample(def_.speed, def_.speedVariance);
        p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = sample(def_.radialAcceleration, def_.radialAccelVariance);
        p.tangentialAccel = sample(def_.tangentialAcceleration, def_.tangentialAccelVariance);
        // Counter-clockwise direction, clockwise spin: hence the minus.
        if (def_.rotationIsDir)
            p.rotation = -std::atan2(p.velocity.y, p.velocity.x) / kRadiansPerDegree;
    } else {
        p.radius = sample(def_.maxRadius, def_.maxRadiusVariance);
        if (def_.minRadius != -1) {
            const float end = sample(def_.minRadius, def_.minRadiusVariance);
            p.radiusDelta = (end - p.radius) * perSecond;
        }
        p.angularSpeed =
            sample(def_.rotatePerSecond, def_.rotatePerSecondVariance) * kRadiansPerDegree;
        p.angle = angle;
        p.position = polar(p.angle, p.radius, def_.yFlip);
    }
    particles_.push_back(p);
}

void ParticleEmitter::move(Particle& p, float dt) const {
    if (def_.mode == EmitterMode::Gravity) {
        const float length = p.position.length();
        const Vec2 radial = length > 0 ? p.position * (1.f / length) : Vec2();
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 acceleration =
            radial * p.radialAccel + tangential * p.tangentialAccel + def_.gravity;
        p.velocity += acceleration * dt;
        p.position += p.velocity * (dt * def_.yFlip);
    } else {
        p.angle += p.angularSpeed * dt;
        p.radius += p.radiusDelta * dt;
        p.position = polar(p.angle, p.radius, def_.yFlip);
    }
    p.color.r += p.colorDelta.r * dt;
    p.color.g += p.colorDelta.g * dt;
    p.color.b += p.colorDelta.b * dt;
    p.color.a += p.colorDelta.a * dt;
    p.size = std::max(0.f, p.size + p.sizeDelta * dt);
    p.rotation += p.rotationDelta * dt;
}

}  // namespace eng
