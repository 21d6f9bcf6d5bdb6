#include "game/playarea/random_cheer.h"

#include <iterator>

#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/particle_system.h"

namespace {

struct Cheer {
    const char* log;
    const char* sound;
    const char* particle;
};

constexpr Cheer kCheers[] = {
    {"case1", "pretty.mp3", "like.plist"},
    {"case2", "ohwow.mp3", "ToolCompleteParticle.plist"},
    {"case3", "Perfect.mp3", "dress.plist"},
};

}  // namespace

eng::ParticleSystem* startRandomCheer() {
    const Cheer& cheer = kCheers[eng::arc4random() % std::size(kCheers)];
    eng::logf("%s", cheer.log);
    eng::AudioEngine::getInstance()->playEffect(cheer.sound);
    return eng::ParticleSystem::create(cheer.particle);
}
