#include "game/playarea/finished_particles.h"

#include <vector>

#include "engine/scene/particle_system.h"

void removeFinishedParticles(eng::Node* parent, eng::ParticleSystem*& newest) {
    std::vector<eng::ParticleSystem*> finished;
    for (eng::Node* child : parent->getChildren()) {
        auto* particles = dynamic_cast<eng::ParticleSystem*>(child);
        if (particles && particles->isFinished()) finished.push_back(particles);
    }
    for (eng::ParticleSystem* particles : finished) {
        if (particles == newest) newest = nullptr;
        particles->removeFromParent();
    }
}
