// AudioSource: a component that plays one clip at a time through the
// runtime's audio device. Its voice is made on first use and released when
// the component is destroyed; a copied source gets a voice of its own.
//
//     auto& music = speaker.AddComponent<AudioSource>();
//     music.clip = theme;
//     music.loop = true;
//     music.Play();
//     music.SetVolume(0.25f);   // heard at once, even mid-play
//
// Switching the source off (disabling it or deactivating its object) stops it.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Component.h"

namespace platform {

class AudioSource : public ComponentOf<AudioSource> {
public:
    static constexpr std::string_view kTypeName = "AudioSource";

    std::shared_ptr<const AudioClip> clip;
    // Taken when play starts; use SetVolume to change a playing sound.
    float volume = 1.0f;
    bool loop = false;

    AudioSource() = default;
    AudioSource(const AudioSource& other);

    // From the start of the clip, restarting it if it is playing.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip.
    float Time() const;
    void SetVolume(float newVolume);
    float Volume() const { return volume; }

    void Reflect(FieldVisitor& v) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Null when no runtime is alive.
    AudioDevice* EnsureVoice();

    // The device the voice was made on, so it goes back to the same one.
    AudioDevice* device_ = nullptr;
    VoiceId voice_ = kNoVoice;
};

}  // namespace platform
