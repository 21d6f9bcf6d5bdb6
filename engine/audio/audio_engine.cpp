#include "engine/audio/audio_engine.h"

#include <algorithm>
#include <mutex>

namespace eng {
namespace {

// Until the platform installs real sound: keeps the volumes, plays nothing.
class SilentAudio : public AudioEngine {
public:
    void playBackgroundMusic(const std::string&, bool) override {}
    void stopBackgroundMusic() override {}
    void pauseBackgroundMusic() override {}
    void resumeBackgroundMusic() override {}
    void setBackgroundMusicVolume(float volume) override {
        musicVolume_ = std::clamp(volume, 0.f, 1.f);
    }
    float getBackgroundMusicVolume() const override { return musicVolume_; }
    unsigned playEffect(const std::string&, bool, float, float, float) override { return 0; }
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float volume) override { effectsVolume_ = std::clamp(volume, 0.f, 1.f); }
    float getEffectsVolume() const override { return effectsVolume_; }

private:
    float musicVolume_ = 1.f;
    float effectsVolume_ = 1.f;
};

struct Slot {
    std::mutex mutex;
    std::unique_ptr<AudioEngine> engine;
};

Slot& slot() {
    static Slot s;
    return s;
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    Slot& s = slot();
    std::lock_guard lock(s.mutex);
    if (!s.engine) s.engine = std::make_unique<SilentAudio>();
    return s.engine.get();
}

void AudioEngine::install(std::unique_ptr<AudioEngine> engine) {
    std::unique_ptr<AudioEngine> previous;
    {
        Slot& s = slot();
        std::lock_guard lock(s.mutex);
        previous = std::move(s.engine);
        s.engine = std::move(engine);
    }
    // The old engine shuts its device down outside the lock.
}

}  // namespace eng
