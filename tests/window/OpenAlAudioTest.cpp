// The OpenAL back-end keeps the promises of platform::AudioDevice. Runs on
// any output OpenAL opens (the test registration picks its silent one).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "audio/OpenAlAudioDevice.h"

namespace schoolday::audio {
namespace {

using platform::AudioClip;

// Plays generated tones and judges the device by what it reports through IsPlaying, Position and
// Volume, not by what is heard. Each test gets a newly opened device from the fixture. Since
// playback advances independently of the test thread, the tests poll for progress with
// WaitUntilPast and mostly check bounds, not exact positions.
std::shared_ptr<const AudioClip> Tone(float seconds) {
    AudioClip clip{"Tone", 22050, std::vector<float>(static_cast<std::size_t>(22050 * seconds))};
    // The sign flips every 50 samples, so one wave takes 100 samples, about 220 Hz at this rate.
    for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = (i / 50 % 2) ? 0.2f : -0.2f;
    return std::make_shared<const AudioClip>(std::move(clip));
}

// OpenAL plays on its own clock: wait (at most a second) for it to move.
bool WaitUntilPast(const OpenAlAudioDevice& device, platform::VoiceId voice, float position) {
    for (int i = 0; i < 200; ++i) {
        if (device.Position(voice) > position) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

class OpenAlAudio : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        device_ = OpenAlAudioDevice::Open(why);
        // Skipping in SetUp also keeps the test body from running, so no test uses a null device_.
        if (!device_) GTEST_SKIP() << why;
    }
    std::unique_ptr<OpenAlAudioDevice> device_;
};

TEST_F(OpenAlAudio, PlaysAClipFromTheStartAndReportsItsPosition) {
    const auto voice = device_->CreateVoice();
    device_->Play(voice, Tone(2.0f), false);
    EXPECT_TRUE(device_->IsPlaying(voice));
    EXPECT_LT(device_->Position(voice), 0.5f);
    EXPECT_TRUE(WaitUntilPast(*device_, voice, 0.0f));
}

TEST_F(OpenAlAudio, AListenerPauseHoldsEveryVoiceWhereItIsAndResumesFromThere) {
    const auto voice = device_->CreateVoice();
    // Looped, so the voice cannot run out during the waits.
    device_->Play(voice, Tone(3.0f), true);
    // The position must be past zero before the pause; otherwise holding the place would look the
    // same as going back to the start.
    ASSERT_TRUE(WaitUntilPast(*device_, voice, 0.02f));
    device_->SetListenerPaused(true);
    const float held = device_->Position(voice);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_FLOAT_EQ(device_->Position(voice), held);
    // A voice held by the listener pause still counts as playing, unlike a stopped one.
    EXPECT_TRUE(device_->IsPlaying(voice));
    device_->SetListenerPaused(false);
    EXPECT_TRUE(WaitUntilPast(*device_, voice, held));
    EXPECT_LT(device_->Position(voice), held + 1.0f);
}

TEST_F(OpenAlAudio, AVoiceStartedWhilePausedWaitsAtItsStart) {
    device_->SetListenerPaused(true);
    const auto voice = device_->CreateVoice();
    device_->Play(voice, Tone(1.0f), false);
    EXPECT_TRUE(device_->IsPlaying(voice));
    EXPECT_EQ(device_->Position(voice), 0.0f);
    device_->SetListenerPaused(false);
    EXPECT_TRUE(WaitUntilPast(*device_, voice, 0.0f));
}

TEST_F(OpenAlAudio, StoppedEmptyAndUnknownVoicesAreSilent) {
    const auto voice = device_->CreateVoice();
    device_->Play(voice, Tone(1.0f), true);
    device_->Stop(voice);
    EXPECT_FALSE(device_->IsPlaying(voice));
    EXPECT_EQ(device_->Position(voice), 0.0f);
    // The voice is already stopped, so this and the clip without samples show that neither gets it
    // going again.
    device_->Play(voice, nullptr, false);
    EXPECT_FALSE(device_->IsPlaying(voice));
    device_->Play(voice, std::make_shared<const AudioClip>(AudioClip{"Empty", 22050, {}}), false);
    EXPECT_FALSE(device_->IsPlaying(voice));
    device_->ReleaseVoice(voice);
    EXPECT_FALSE(device_->IsPlaying(voice));
    // Asking about a released voice must stay harmless and give zero, not the volume it last had.
    EXPECT_EQ(device_->Volume(voice), 0.0f);
    // The released id is not handed straight out again, so an old copy of it does not steer the
    // new voice.
    EXPECT_NE(device_->CreateVoice(), voice);
}

TEST_F(OpenAlAudio, KeepsVolumeWithinZeroToOne) {
    const auto voice = device_->CreateVoice();
    device_->SetVolume(voice, 0.25f);
    EXPECT_FLOAT_EQ(device_->Volume(voice), 0.25f);
    device_->SetVolume(voice, 3.0f);
    EXPECT_FLOAT_EQ(device_->Volume(voice), 1.0f);
    // NAN compares false with everything, so a plain range check can let it through; the device
    // must turn it into silence.
    device_->SetVolume(voice, NAN);
    EXPECT_FLOAT_EQ(device_->Volume(voice), 0.0f);
}

TEST_F(OpenAlAudio, AShortClipThatIsNotLoopedEndsOnItsOwn) {
    const auto voice = device_->CreateVoice();
    device_->Play(voice, Tone(0.05f), false);
    bool ended = false;
    // The clip holds 1102 samples, about 0.05 seconds, and the loop gives it roughly a second to
    // end.
    for (int i = 0; i < 200 && !ended; ++i) {
        ended = !device_->IsPlaying(voice);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace schoolday::audio
