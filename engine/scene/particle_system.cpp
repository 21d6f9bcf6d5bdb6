/*
 * Runs a node that shows particles read from a definition file. Loading fetches the definition and
 * texture and builds an emitter and a batch; from onEnter on, a scheduled update advances the
 * emitter, and draw turns its particles into triangles for the renderer. emitter_ is null until a
 * load succeeds, so update and draw test it first. Both measure the node's origin in the same
 * space, chosen by the position type, so their two switches must stay in step.
 */
#include "engine/scene/particle_system.h"

#include <cmath>
#include <cstring>
#include <new>

#include "engine/director/director.h"
#include "engine/particles/particle_batch.h"
#include "engine/particles/particle_definition_cache.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_texture.h"
#include "engine/render/renderer.h"
#include "engine/textures/texture.h"

namespace eng {

namespace {

// The linear part of `m`, inverted; zero when it collapses space.
AffineTransform invertedLinear(const AffineTransform& m) {
    const float det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    return {m.d / det, -m.b / det, -m.c / det, m.a / det, 0, 0};
}

}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    // As createObject does, but initialised from the file.
    void* memory = ::operator new(sizeof(ParticleSystem), std::nothrow);
    if (!memory) return nullptr;
    std::memset(memory, 0, sizeof(ParticleSystem));
    auto* system = new (memory) ParticleSystem();
    if (!system->init() || !system->initWithFile(plistFile)) {
        delete system;
        return nullptr;
    }
    // The caller gets a reference it does not own and must retain the system or add it to a parent
    // to keep it.
    system->autorelease();
    return system;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    file_ = plistFile;
    Director* director = Director::getInstance();
    ParticleDefinitionCache& definitions = *director->getParticleDefinitionCache();
    const ParticleDefinitionCache::Entry* entry = definitions.find(plistFile);
    if (!entry) return false;
    Texture* texture = particleTexture(entry->definition, *director->getTextureCache());
    if (!texture) {
        // Already reported; the image will not improve, so stay quiet from now on.
        definitions.markUnusable(entry->definition.path);
        return false;
    }
    // Retained before the old one is released, so loading a file with the same texture again
    // cannot free it in between.
    texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    // The emitter and the batch are set together; draw relies on that and tests only emitter_.
    emitter_ = std::make_unique<ParticleEmitter>(entry->numbers);
    batch_ = std::make_unique<ParticleBatch>();
    return true;
}

int ParticleSystem::getParticleCount() const {
    return emitter_ ? emitter_->count() : 0;
}
bool ParticleSystem::isActive() const {
    return emitter_ && emitter_->isActive();
}
bool ParticleSystem::isFinished() const {
    return !emitter_ || emitter_->isFinished();
}

void ParticleSystem::stopSystem() {
    if (emitter_) emitter_->stop();
}

void ParticleSystem::resetSystem() {
    if (emitter_) emitter_->reset();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Needs the base call first: scheduleUpdate registers the timer paused unless running_ is
    // already set.
    scheduleUpdate();
}

Vec2 ParticleSystem::emitterOrigin() const {
    // Expects a non-null emitter_, which update has checked. For a node at (10, 0) in a root
    // parent at (100, 0), with no anchor offset, scale or rotation, Free gives (110, 0), Relative
    // (10, 0) and Grouped (0, 0).
    switch (emitter_->definition().positionType) {
        case ParticlePositionType::Free:
            return nodeToWorldTransform().apply({});
        case ParticlePositionType::Relative:
            return nodeToParentTransform().apply({});
        case ParticlePositionType::Grouped:
            break;
    }
    return {};
}

void ParticleSystem::update(float dt) {
    if (!emitter_) return;
    emitter_->update(dt, emitterOrigin());
    if (autoRemove_ && emitter_->isFinished() && getParent()) {
        // Outlive the removal until the frame ends: the caller may still be
        // walking its timers.
        retain();
        autorelease();
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (!emitter_ || emitter_->count() == 0) return;
    // Origins are measured where the node is now, at drawing time, so a node
    // moved after the update still leaves its particles exactly behind.
    Vec2 current;
    AffineTransform originToLocal{0, 0, 0, 0, 0, 0};
    switch (emitter_->definition().positionType) {
        case ParticlePositionType::Free:
            current = toWorld.apply({});
            // The linear part is enough because an offset between two origins carries no
            // translation. Under scale 2 a world offset of 40 becomes 20 locally, which toWorld
            // doubles again.
            originToLocal = invertedLinear(toWorld);
            break;
        case ParticlePositionType::Relative: {
            const AffineTransform toParent = nodeToParentTransform();
            current = toParent.apply({});
            originToLocal = invertedLinear(toParent);
            break;
        }
        // Keeps the zero origin and zero matrix, matching the zero origin that emitterOrigin gives
        // for this type.
        case ParticlePositionType::Grouped:
            break;
    }
    const Color3B c = getColor();
    const Color4F tint{c.r / 255.f, c.g / 255.f, c.b / 255.f, getOpacity() / 255.f};
    batch_->build(emitter_->particles(), toWorld, current, originToLocal, tint);
    renderer.drawTriangles(texture_, batch_->vertices(), batch_->indices(),
                           emitter_->definition().blendMode);
}

}  // namespace eng
