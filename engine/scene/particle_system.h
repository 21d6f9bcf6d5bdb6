#pragma once
#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace eng {

struct ParticleDefinition;
class ParticleBatch;
class ParticleEmitter;
class Texture;

// A particle effect loaded from a particle-definition property list. The
// system emits around its own position (its local origin); by default
// particles already emitted stay where they were emitted in the world when
// the node moves.
class ParticleSystem : public Node {
public:
    // Null, with one log line naming the file, when the file or its texture
    // cannot be loaded. Found beside nothing: resolved through the asset paths.
    static ParticleSystem* create(const std::string& plistFile);
    bool initWithFile(const std::string& plistFile);

    // Live particles right now.
    int getParticleCount() const;
    bool isActive() const;  // still emitting
    // Not emitting and no particle alive: safe for the scene to remove.
    bool isFinished() const;
    void stopSystem();
    void resetSystem();
    // Removes itself from its parent once finished.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;
    void onEnter() override;
    const char* typeName() const override { return "ParticleSystem"; }
    std::string imageFile() const override { return file_; }
    const std::string& file() const { return file_; }

    ParticleSystem();
    ~ParticleSystem() override;

private:
    // Where new particles start, in the space their position type keeps.
    Vec2 emitterOrigin() const;

    std::string file_;
    std::unique_ptr<ParticleEmitter> emitter_;
    std::unique_ptr<ParticleBatch> batch_;
    Texture* texture_ = nullptr;  // retained
    bool autoRemove_ = false;
};

}  // namespace eng
