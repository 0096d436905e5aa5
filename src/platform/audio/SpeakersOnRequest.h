// SpeakersOnRequest: an audio device whose speakers open only when asked
// (a browser makes its sound output on the player's first tap or key, and
// making it costs time the game's start should not wait for). Until then
// it plays silently, keeping every voice as a real device would; when the
// speakers open, every voice moves onto them with its volume, and a voice
// looping (the music) starts there from the top. A one-shot sound that was
// playing silently is not played late.
//
//     auto speakers = std::make_unique<SpeakersOnRequest>([](std::string& why) { return OpenSpeakers(why); });
//     SpeakersOnRequest* later = speakers.get();
//     GameSession session(options, true, std::move(speakers));
//     ...on the first tap:  std::string note; later->Open(note);
//
// If the speakers will not open, the game plays on silently.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/HeadlessAudioDevice.h"

namespace platform {

class SpeakersOnRequest final : public AudioDevice {
public:
    // Returns the speakers, or null with `why` set.
    using Opener = std::function<std::unique_ptr<AudioDevice>(std::string& why)>;

    explicit SpeakersOnRequest(Opener open);

    // Opens the speakers the first time; later calls do nothing. False with
    // `note` set when they would not open.
    bool Open(std::string& note);
    bool Opened() const { return speakers_ != nullptr; }

    VoiceId CreateVoice() override;
    void ReleaseVoice(VoiceId id) override;
    void Play(VoiceId id, std::shared_ptr<const AudioClip> clip, bool loop) override;
    void Stop(VoiceId id) override;
    void SetVolume(VoiceId id, float volume) override;
    float Volume(VoiceId id) const override;
    bool IsPlaying(VoiceId id) const override;
    float Position(VoiceId id) const override;
    void SetListenerPaused(bool paused) override;
    bool ListenerPaused() const override { return silent_.ListenerPaused(); }
    void Advance(float unscaledDeltaSeconds) override;

private:
    struct Voice {
        VoiceId onSpeakers = kNoVoice;
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
    };
    // The voice on the speakers; kNoVoice before they open.
    VoiceId Speaker(VoiceId id) const;

    Opener open_;
    bool tried_ = false;
    // Keeps every voice's state and hands out the ids, before and after.
    HeadlessAudioDevice silent_;
    std::unique_ptr<AudioDevice> speakers_;
    std::unordered_map<VoiceId, Voice> voices_;
};

}  // namespace platform
