#include "engine/audio/recording_audio.h"

#include <gtest/gtest.h>

#include <memory>

using eng::AudioEngine;
using eng::RecordingAudio;

TEST(RecordingAudio, RecordsEveryCallInOrderWithTheTranscriptTexts) {
    RecordingAudio audio;
    struct Echo : RecordingAudio::Listener {
        std::vector<std::string> heard;
        void onAudioEvent(const std::string& event) override { heard.push_back(event); }
    } echo;
    audio.setListener(&echo);

    audio.playBackgroundMusic("QuillowSound.mp3", true);
    audio.setBackgroundMusicVolume(0.5f);
    audio.setEffectsVolume(1.f);
    unsigned click = audio.playEffect("click.mp3", false, 1.f, 0.f, 1.f);
    unsigned shower = audio.playEffect("shower.mp3", true, 1.f, 0.f, 1.f);
    audio.stopEffect(shower);
    audio.stopAllEffects();
    audio.pauseBackgroundMusic();
    EXPECT_TRUE(audio.musicPaused());
    audio.resumeBackgroundMusic();
    audio.playBackgroundMusic("SeaSide (1).mp3", false);
    EXPECT_EQ(audio.currentMusic(), "SeaSide (1).mp3");
    audio.stopBackgroundMusic();

    const std::vector<std::string> expected = {
        "music QuillowSound.mp3 loop",
        "volume music 0.5",
        "volume effects 1",
        "effect click.mp3",
        "effect shower.mp3 loop",
        "stop-effect 2",
        "stop-effects",
        "pause-music",
        "resume-music",
        "music SeaSide (1).mp3",
        "stop-music",
    };
    EXPECT_EQ(audio.events(), expected);
    EXPECT_EQ(echo.heard, expected);
    EXPECT_EQ(audio.effects(), (std::vector<std::string>{"click.mp3", "shower.mp3"}));
    EXPECT_NE(click, 0u);
    EXPECT_NE(click, shower);
    EXPECT_FALSE(audio.musicPaused());
    EXPECT_EQ(audio.currentMusic(), "");
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.5f);

    audio.clear();
    EXPECT_TRUE(audio.events().empty());
    EXPECT_TRUE(audio.effects().empty());
}

TEST(RecordingAudio, VolumesAreKeptWithinZeroToOne) {
    RecordingAudio audio;
    audio.setBackgroundMusicVolume(3.f);
    audio.setEffectsVolume(-1.f);
    EXPECT_EQ(audio.events(), (std::vector<std::string>{"volume music 1", "volume effects 0"}));
    EXPECT_EQ(audio.getEffectsVolume(), 0.f);
}

TEST(AudioEngine, SilentUntilOneIsInstalledAndSilentAgainAfterwards) {
    AudioEngine* silent = AudioEngine::getInstance();
    ASSERT_NE(silent, nullptr);
    EXPECT_EQ(silent->playEffect("click.mp3"), 0u);
    silent->playBackgroundMusic("QuillowSound.mp3", true);

    auto owned = std::make_unique<RecordingAudio>();
    RecordingAudio* recording = owned.get();
    AudioEngine::install(std::move(owned));
    EXPECT_EQ(AudioEngine::getInstance(), recording);
    AudioEngine::getInstance()->playEffect("pretty.mp3");
    EXPECT_EQ(recording->effects(), std::vector<std::string>{"pretty.mp3"});

    AudioEngine::install(nullptr);
    ASSERT_NE(AudioEngine::getInstance(), nullptr);
    EXPECT_EQ(AudioEngine::getInstance()->playEffect("click.mp3"), 0u);
}
