// AudioDevice: where sound goes. Each back-end (headless, desktop, browser)
// offers voices, each playing one clip at a time, and one listener whose
// pause holds every voice where it is. AudioSource is the game's way in;
// Runtime advances the device once a frame with wall time.
//
//     VoiceId v = device.CreateVoice();
//     device.Play(v, clip, /*loop=*/false);
//     device.Advance(1.0f / 60);          // Position(v) is now 1/60 s
//     device.ReleaseVoice(v);
//
// Unknown or released ids are ignored and read as silent.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace platform {

using VoiceId = int;
// Never returned by CreateVoice.
constexpr VoiceId kNoVoice = 0;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual VoiceId CreateVoice() = 0;
    virtual void ReleaseVoice(VoiceId id) = 0;
    // From the start, restarting a voice that is already playing. A missing
    // or empty clip plays nothing.
    virtual void Play(VoiceId id, std::shared_ptr<const AudioClip> clip, bool loop) = 0;
    virtual void Stop(VoiceId id) = 0;
    // 0..1.
    virtual void SetVolume(VoiceId id, float volume) = 0;
    virtual float Volume(VoiceId id) const = 0;
    // Still true while the listener is paused: the voice resumes afterwards.
    virtual bool IsPlaying(VoiceId id) const = 0;
    // Seconds into the clip; 0 when not playing.
    virtual float Position(VoiceId id) const = 0;

    virtual void SetListenerPaused(bool paused) = 0;
    virtual bool ListenerPaused() const = 0;

    // Once a frame, with wall time: sound does not follow the time scale.
    virtual void Advance(float unscaledDeltaSeconds) = 0;
};

}  // namespace platform
