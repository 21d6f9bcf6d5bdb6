#pragma once
#include <memory>

#include "engine/audio/audio_engine.h"

namespace eng {

// Real sound through SDL_mixer (MP3). Without an audio device it logs one
// line and returns null; the caller keeps the silent engine.
std::unique_ptr<AudioEngine> createSdlMixerAudio();

}  // namespace eng
