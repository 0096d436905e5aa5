/*
 * Simulates playback by arithmetic on a flat vector of voices. Play rewinds a voice and marks it
 * playing, Advance moves its position by the elapsed seconds, and IsPlaying and Position read the
 * result. Calls given an id that no voice has change nothing, or answer false or 0.
 */
#include "platform/audio/HeadlessAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

// More than 64 voices still fit, but growing moves them, so a pointer from Find must not be kept
// across CreateVoice.
HeadlessAudioDevice::HeadlessAudioDevice() { voices_.reserve(64); }

HeadlessAudioDevice::Voice* HeadlessAudioDevice::Find(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const HeadlessAudioDevice::Voice* HeadlessAudioDevice::Find(VoiceId id) const {
    return const_cast<HeadlessAudioDevice*>(this)->Find(id);
}

// Ids are never reused, so a stale id cannot reach someone else's voice.
VoiceId HeadlessAudioDevice::CreateVoice() {
    Voice voice;
    voice.id = nextId_;
    voices_.push_back(std::move(voice));
    return nextId_++;
}

void HeadlessAudioDevice::ReleaseVoice(VoiceId id) {
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void HeadlessAudioDevice::Play(VoiceId id, std::shared_ptr<const AudioClip> clip, bool loop) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->clip = std::move(clip);
    voice->loop = loop;
    voice->position = 0.0;
    // A clip that is null, has no samples or has no positive sample rate never starts. Advance
    // relies on this: for a playing voice it reads the clip unchecked and divides by its length.
    voice->playing = voice->clip && voice->clip->LengthSeconds() > 0.0f;
}

void HeadlessAudioDevice::Stop(VoiceId id) {
    if (Voice* voice = Find(id)) {
        voice->playing = false;
        voice->position = 0.0;
    }
}

void HeadlessAudioDevice::SetVolume(VoiceId id, float volume) {
    // NaN fails the test and lands on 0.
    if (Voice* voice = Find(id)) voice->volume = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

float HeadlessAudioDevice::Volume(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice ? voice->volume : 0.0f;
}

bool HeadlessAudioDevice::IsPlaying(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && voice->playing;
}

float HeadlessAudioDevice::Position(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && voice->playing ? static_cast<float>(voice->position) : 0.0f;
}

void HeadlessAudioDevice::Advance(float unscaledDeltaSeconds) {
    // The negated test turns away NaN as well as zero and negative steps.
    if (paused_ || !(unscaledDeltaSeconds > 0.0f)) return;
    for (Voice& voice : voices_) {
        if (!voice.playing) continue;
        const double length = voice.clip->LengthSeconds();
        voice.position += unscaledDeltaSeconds;
        if (voice.position < length) continue;
        if (voice.loop) {
            // Keeps the overshoot so the loop stays in time: at 1.9 s of a 2 s clip, a step of 0.3
            // s lands at 0.2 s.
            voice.position = std::fmod(voice.position, length);
        } else {
            voice.playing = false;
            voice.position = 0.0;
        }
    }
}

}  // namespace platform
