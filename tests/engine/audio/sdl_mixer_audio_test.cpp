#include "engine/audio/sdl_mixer_audio.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"

namespace fs = std::filesystem;

namespace {

// A short mono 16-bit WAV tone, so the real decoding and mixing paths run.
void writeTone(const std::string& path) {
    const uint32_t rate = 22050;
    const uint32_t frames = rate / 10;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + frames * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(frames * 2);
    for (uint32_t i = 0; i < frames; ++i) {
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))));
    }
}

class SdlMixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        eng::setLogSink([this](eng::LogLevel, const std::string&, const std::string& text) {
            logs.push_back(text);
        });
        folder = fs::temp_directory_path() / ("quorimbel-audio-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        eng::setLogSink(nullptr);
        fs::remove_all(folder);
    }
    fs::path folder;
    std::vector<std::string> logs;
};

}  // namespace

TEST_F(SdlMixerAudioTest, MissingFilesLogOnceEachAndRealFilesPlay) {
    auto audio = eng::createSdlMixerAudio();
    if (!audio) {
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find("no audio device"), std::string::npos) << logs[0];
        GTEST_SKIP() << "no audio device here, not even the dummy one";
    }
    logs.clear();
    for (int i = 0; i < 2; ++i) {
        audio->playBackgroundMusic("no-such-music.mp3", true);
        EXPECT_EQ(audio->playEffect("no-such-effect.mp3", true, 1.f, 0.f, 1.f), 0u);
    }
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0].find("\"no-such-music.mp3\""), std::string::npos) << logs[0];
    EXPECT_NE(logs[1].find("\"no-such-effect.mp3\""), std::string::npos) << logs[1];

    std::string tone = (folder / "tone.wav").string();
    writeTone(tone);
    logs.clear();
    audio->setEffectsVolume(0.8f);
    unsigned plain = audio->playEffect(tone, false, 1.f, 0.f, 1.f);
    unsigned shaped = audio->playEffect(tone, true, 1.5f, -0.5f, 0.5f);
    unsigned higher = audio->playEffect(tone, true, 2.f, 1.f, 2.f);
    EXPECT_NE(plain, 0u);
    EXPECT_NE(shaped, 0u);
    EXPECT_NE(higher, 0u);
    EXPECT_NE(plain, shaped);
    audio->stopEffect(shaped);
    audio->stopAllEffects();
    // Screens switch between tracks and start one again: each is opened
    // once and kept, and freed with the engine.
    std::string other = (folder / "other.wav").string();
    writeTone(other);
    for (const std::string& track : {tone, other, tone, other, tone})
        audio->playBackgroundMusic(track, true);
    audio->setBackgroundMusicVolume(0.5f);
    audio->pauseBackgroundMusic();
    audio->resumeBackgroundMusic();
    audio->stopBackgroundMusic();
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.8f);
    EXPECT_TRUE(logs.empty()) << logs[0];
    audio.reset();

    // The device can be opened again after the engine is gone.
    EXPECT_NE(eng::createSdlMixerAudio(), nullptr);
}

TEST_F(SdlMixerAudioTest, NoDeviceGivesNullAndOneLogLine) {
    const char* saved = getenv("SDL_AUDIODRIVER");
    std::string restore = saved ? saved : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto audio = eng::createSdlMixerAudio();
    if (restore.empty()) {
        unsetenv("SDL_AUDIODRIVER");
    } else {
        setenv("SDL_AUDIODRIVER", restore.c_str(), 1);
    }
    EXPECT_EQ(audio, nullptr);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("no audio device"), std::string::npos) << logs[0];
}
