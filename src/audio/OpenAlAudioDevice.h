// OpenAlAudioDevice: the desktop's speakers behind platform::AudioDevice.
// Each voice is an OpenAL source; each clip is converted once to a 16-bit
// buffer, shared by every voice that plays it and freed when the game lets
// go of the clip. Pausing the listener pauses every playing source where it
// is and resumes exactly those, from there.
//
//     std::string why;
//     auto device = OpenAlAudioDevice::Open(why);   // null when no output opens
//
// Sounds are flat (no 3D placement): sources sit on the listener.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace schoolday::audio {

class OpenAlAudioDevice final : public platform::AudioDevice {
public:
    static std::unique_ptr<OpenAlAudioDevice> Open(std::string& why);
    ~OpenAlAudioDevice() override;
    OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
    OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

    platform::VoiceId CreateVoice() override;
    void ReleaseVoice(platform::VoiceId id) override;
    void Play(platform::VoiceId id, std::shared_ptr<const platform::AudioClip> clip, bool loop) override;
    void Stop(platform::VoiceId id) override;
    void SetVolume(platform::VoiceId id, float volume) override;
    float Volume(platform::VoiceId id) const override;
    bool IsPlaying(platform::VoiceId id) const override;
    float Position(platform::VoiceId id) const override;
    void SetListenerPaused(bool paused) override;
    bool ListenerPaused() const override { return paused_; }
    void Advance(float unscaledDeltaSeconds) override;

    // The output's name as OpenAL gives it.
    const std::string& DeviceName() const { return name_; }

private:
    struct Voice {
        platform::VoiceId id = platform::kNoVoice;
        unsigned source = 0;
        std::shared_ptr<const platform::AudioClip> clip;
        float volume = 1.0f;
        // Paused by the listener, to be resumed with it.
        bool held = false;
    };
    struct Buffer {
        std::weak_ptr<const platform::AudioClip> owner;
        unsigned id = 0;
    };

    OpenAlAudioDevice(void* device, void* context);
    Voice* Find(platform::VoiceId id);
    const Voice* Find(platform::VoiceId id) const;
    unsigned BufferFor(const std::shared_ptr<const platform::AudioClip>& clip);
    int SourceState(const Voice& voice) const;

    void* device_;
    void* context_;
    std::string name_;
    std::vector<Voice> voices_;
    std::unordered_map<const platform::AudioClip*, Buffer> buffers_;
    platform::VoiceId nextId_ = platform::kNoVoice + 1;
    bool paused_ = false;
};

}  // namespace schoolday::audio
