// HeadlessAudioDevice: an audio device that makes no sound but keeps every
// voice's playback position as a real one would, so tests and headless runs
// can tell what is playing and how far along it is.
//
//     HeadlessAudioDevice device;
//     VoiceId v = device.CreateVoice();
//     device.Play(v, clip, false);
//     device.Advance(0.5f);                  // Position(v) == 0.5
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace platform {

class HeadlessAudioDevice final : public AudioDevice {
public:
    HeadlessAudioDevice();

    VoiceId CreateVoice() override;
    void ReleaseVoice(VoiceId id) override;
    void Play(VoiceId id, std::shared_ptr<const AudioClip> clip, bool loop) override;
    void Stop(VoiceId id) override;
    void SetVolume(VoiceId id, float volume) override;
    float Volume(VoiceId id) const override;
    bool IsPlaying(VoiceId id) const override;
    float Position(VoiceId id) const override;
    void SetListenerPaused(bool paused) override { paused_ = paused; }
    bool ListenerPaused() const override { return paused_; }
    void Advance(float unscaledDeltaSeconds) override;

private:
    struct Voice {
        VoiceId id = kNoVoice;
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        bool playing = false;
        // Seconds, in double so a long loop does not drift.
        double position = 0.0;
        float volume = 1.0f;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;

    std::vector<Voice> voices_;
    VoiceId nextId_ = kNoVoice + 1;
    bool paused_ = false;
};

}  // namespace platform
