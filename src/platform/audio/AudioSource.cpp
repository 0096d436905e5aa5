/*
 * Ties a component to one voice on the runtime's audio device. The first Play makes that voice
 * through EnsureVoice; until then Stop does nothing, SetVolume only stores the field, and the
 * queries answer false or 0. OnDestroy hands the voice back.
 */
#include "platform/audio/AudioSource.h"

#include <string>

#include "platform/Runtime.h"

namespace platform {

// The voice is left out of the copy, since two sources sharing one would stop and release each
// other's sound.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other), clip(other.clip), volume(other.volume), loop(other.loop) {}

AudioDevice* AudioSource::EnsureVoice() {
    if (!device_) {
        if (!Runtime::Exists()) return nullptr;
        device_ = &Runtime::Current().Audio();
        voice_ = device_->CreateVoice();
    }
    return device_;
}

void AudioSource::Play() {
    if (AudioDevice* device = EnsureVoice()) {
        // volume is a public field that may have been assigned directly, so it is sent before the
        // sound starts.
        device->SetVolume(voice_, volume);
        device->Play(voice_, clip, loop);
    }
}

void AudioSource::Stop() {
    if (device_) device_->Stop(voice_);
}

bool AudioSource::IsPlaying() const { return device_ && device_->IsPlaying(voice_); }

float AudioSource::Time() const { return device_ ? device_->Position(voice_) : 0.0f; }

void AudioSource::SetVolume(float newVolume) {
    volume = newVolume;
    if (device_) device_->SetVolume(voice_, newVolume);
}

void AudioSource::Reflect(FieldVisitor& v) {
    // Clips are shared, so the visitor sees a copy of the name.
    std::string clipName = clip ? clip->name : std::string();
    Field(v, "clip", clipName);
    Field(v, "volume", volume);
    Field(v, "loop", loop);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    if (!device_) return;
    device_->ReleaseVoice(voice_);
    // With device_ null, a repeated call returns at the top.
    device_ = nullptr;
    voice_ = kNoVoice;
}

}  // namespace platform
