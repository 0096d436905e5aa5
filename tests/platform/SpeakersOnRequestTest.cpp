// Speakers that open on request: silent but keeping every voice until then;
// on opening, the voices move over with their volumes and a looping voice
// (the music) plays there, while a one-shot sound is not played late.
#include "platform/audio/SpeakersOnRequest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace platform {
namespace {

std::shared_ptr<const AudioClip> Clip(float seconds) {
    return std::make_shared<const AudioClip>(
        AudioClip{"Tone", 600, std::vector<float>(static_cast<std::size_t>(seconds * 600.0f), 0.1f)});
}

// The speakers a test can look into: a headless device it keeps a pointer to.
struct Speakers {
    HeadlessAudioDevice* opened = nullptr;
    int opens = 0;
    SpeakersOnRequest::Opener Opener() {
        return [this](std::string&) {
            ++opens;
            auto device = std::make_unique<HeadlessAudioDevice>();
            opened = device.get();
            return device;
        };
    }
};

TEST(SpeakersOnRequest, PlaysSilentlyUntilOpenedThenMovesTheMusicAndVolumesOver) {
    Speakers speakers;
    SpeakersOnRequest device(speakers.Opener());
    const VoiceId music = device.CreateVoice();
    const VoiceId click = device.CreateVoice();
    device.SetVolume(music, 0.4f);
    device.Play(music, Clip(10), true);
    device.Play(click, Clip(1), false);
    device.Advance(0.5f);
    EXPECT_EQ(speakers.opens, 0);
    EXPECT_TRUE(device.IsPlaying(music));
    EXPECT_NEAR(device.Position(click), 0.5f, 1e-3f);

    std::string note;
    ASSERT_TRUE(device.Open(note)) << note;
    ASSERT_NE(speakers.opened, nullptr);
    // The music starts over on the speakers; the click, half over, is not played late.
    EXPECT_TRUE(device.IsPlaying(music));
    EXPECT_NEAR(device.Position(music), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(device.Volume(music), 0.4f);
    EXPECT_FALSE(device.IsPlaying(click));

    // From now on the game's voice ids reach the speakers.
    device.Play(click, Clip(1), false);
    device.Advance(0.25f);
    EXPECT_TRUE(device.IsPlaying(click));
    EXPECT_NEAR(device.Position(click), 0.25f, 1e-3f);
    device.Stop(music);
    EXPECT_FALSE(device.IsPlaying(music));
    const VoiceId later = device.CreateVoice();
    device.Play(later, Clip(1), false);
    EXPECT_TRUE(device.IsPlaying(later));
    device.ReleaseVoice(later);
    EXPECT_FALSE(device.IsPlaying(later));

    EXPECT_TRUE(device.Open(note));
    EXPECT_EQ(speakers.opens, 1);
}

TEST(SpeakersOnRequest, KeepsTheListenerPausedAcrossOpening) {
    Speakers speakers;
    SpeakersOnRequest device(speakers.Opener());
    const VoiceId music = device.CreateVoice();
    device.Play(music, Clip(10), true);
    device.SetListenerPaused(true);
    std::string note;
    ASSERT_TRUE(device.Open(note));
    EXPECT_TRUE(speakers.opened->ListenerPaused());
    device.Advance(1.0f);
    EXPECT_NEAR(device.Position(music), 0.0f, 1e-3f);
    device.SetListenerPaused(false);
    device.Advance(1.0f);
    EXPECT_NEAR(device.Position(music), 1.0f, 1e-3f);
}

TEST(SpeakersOnRequest, PlaysOnSilentlyWhenTheSpeakersWillNotOpen) {
    SpeakersOnRequest device([](std::string& why) -> std::unique_ptr<AudioDevice> {
        why = "no output";
        return nullptr;
    });
    const VoiceId music = device.CreateVoice();
    device.Play(music, Clip(10), true);
    std::string note;
    EXPECT_FALSE(device.Open(note));
    EXPECT_NE(note.find("no output"), std::string::npos) << note;
    EXPECT_FALSE(device.Opened());
    device.Advance(1.0f);
    EXPECT_NEAR(device.Position(music), 1.0f, 1e-3f);
}

}  // namespace
}  // namespace platform
