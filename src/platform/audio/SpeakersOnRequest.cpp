/*
 * Runs two devices side by side: the silent one from the start, the speakers once Open has
 * succeeded. Callers hold ids from the silent device, and voices_ maps each to its voice on the
 * speakers, with the clip and loop flag needed to start it there later. Changes to a voice go to
 * both devices, while IsPlaying and Position switch to the speakers as soon as they exist.
 */
#include "platform/audio/SpeakersOnRequest.h"

namespace platform {

SpeakersOnRequest::SpeakersOnRequest(Opener open) : open_(std::move(open)) {}

bool SpeakersOnRequest::Open(std::string& note) {
    if (tried_) return speakers_ != nullptr;
    // Set before the opener runs, so a failed attempt is not repeated; later calls return false
    // and leave note untouched.
    tried_ = true;
    std::string why;
    speakers_ = open_ ? open_(why) : nullptr;
    if (!speakers_) {
        note = "audio: " + why + "; the game plays on without sound";
        return false;
    }
    // The pause goes over before any loop starts, so a paused game stays quiet when its speakers
    // open.
    speakers_->SetListenerPaused(silent_.ListenerPaused());
    for (auto& [id, voice] : voices_) {
        voice.onSpeakers = speakers_->CreateVoice();
        speakers_->SetVolume(voice.onSpeakers, silent_.Volume(id));
        // The loop flag stays set after Stop, so silent_ is asked whether the voice is still
        // playing.
        if (voice.loop && silent_.IsPlaying(id)) speakers_->Play(voice.onSpeakers, voice.clip, true);
    }
    return true;
}

VoiceId SpeakersOnRequest::Speaker(VoiceId id) const {
    const auto it = voices_.find(id);
    return it == voices_.end() ? kNoVoice : it->second.onSpeakers;
}

VoiceId SpeakersOnRequest::CreateVoice() {
    const VoiceId id = silent_.CreateVoice();
    voices_[id].onSpeakers = speakers_ ? speakers_->CreateVoice() : kNoVoice;
    return id;
}

void SpeakersOnRequest::ReleaseVoice(VoiceId id) {
    // The speakers' voice is looked up before the erase below drops the mapping.
    if (speakers_) speakers_->ReleaseVoice(Speaker(id));
    voices_.erase(id);
    silent_.ReleaseVoice(id);
}

void SpeakersOnRequest::Play(VoiceId id, std::shared_ptr<const AudioClip> clip, bool loop) {
    const auto it = voices_.find(id);
    if (it == voices_.end()) return;
    it->second.clip = clip;
    it->second.loop = loop;
    if (speakers_) speakers_->Play(it->second.onSpeakers, clip, loop);
    // Last use of clip, so only here may it be moved; the lines above need it intact.
    silent_.Play(id, std::move(clip), loop);
}

void SpeakersOnRequest::Stop(VoiceId id) {
    if (speakers_) speakers_->Stop(Speaker(id));
    silent_.Stop(id);
}

void SpeakersOnRequest::SetVolume(VoiceId id, float volume) {
    if (speakers_) speakers_->SetVolume(Speaker(id), volume);
    silent_.SetVolume(id, volume);
}

float SpeakersOnRequest::Volume(VoiceId id) const { return silent_.Volume(id); }

// Once open, the speakers say what is playing (a sound ends when they have played it).
bool SpeakersOnRequest::IsPlaying(VoiceId id) const {
    return speakers_ ? speakers_->IsPlaying(Speaker(id)) : silent_.IsPlaying(id);
}

float SpeakersOnRequest::Position(VoiceId id) const {
    return speakers_ ? speakers_->Position(Speaker(id)) : silent_.Position(id);
}

void SpeakersOnRequest::SetListenerPaused(bool paused) {
    if (speakers_) speakers_->SetListenerPaused(paused);
    silent_.SetListenerPaused(paused);
}

void SpeakersOnRequest::Advance(float unscaledDeltaSeconds) {
    if (speakers_) speakers_->Advance(unscaledDeltaSeconds);
    silent_.Advance(unscaledDeltaSeconds);
}

}  // namespace platform
