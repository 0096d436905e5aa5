/*
 * Plays clips through OpenAL using two stores: the voices, each with its own source, and the
 * converted buffers, keyed by clip address. Play looks up the voice, has BufferFor find or make
 * the clip's buffer and starts the source. A voice shares ownership of its clip while a buffer
 * only watches it, so Advance, which must keep being called, frees a buffer only once no voice
 * holds its clip. The paused flag and each voice's held mark together decide what an unpause
 * starts again.
 */
#include "audio/OpenAlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <AL/al.h>
#include <AL/alc.h>

namespace schoolday::audio {

using platform::AudioClip;
using platform::VoiceId;

namespace {
ALCdevice* AsDevice(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* AsContext(void* p) { return static_cast<ALCcontext*>(p); }

// Written as "greater than zero" so that NaN fails the test and becomes silence.
float ClampVolume(float volume) { return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f; }

// NaN and infinities become silence before the rounding, which has no defined result for them.
// Full scale is symmetric: 1.0 gives 32767, -1.0 gives -32767 and 0.5 gives 16384.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        pcm[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    return pcm;
}
}  // namespace

// Each failure closes what was opened before it, and `why` is written only then. The context is
// made current here because the al calls in the other methods act on the current context.
std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(std::string& why) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        why = "no sound output could be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        why = "the sound output refused a context";
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(device, context));
}

OpenAlAudioDevice::OpenAlAudioDevice(void* device, void* context) : device_(device), context_(context) {
    const ALCchar* name = alcGetString(AsDevice(device_), ALC_DEVICE_SPECIFIER);
    name_ = name ? name : "OpenAL";
    voices_.reserve(64);
}

// The order matters: OpenAL refuses to delete a buffer still attached to a source, so sources go
// first, and a device cannot be closed while it has a context.
OpenAlAudioDevice::~OpenAlAudioDevice() {
    for (Voice& voice : voices_) {
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
    }
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(AsContext(context_));
    alcCloseDevice(AsDevice(device_));
}

// The pointer goes into the vector, so it is good only until a voice is created or released.
OpenAlAudioDevice::Voice* OpenAlAudioDevice::Find(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const OpenAlAudioDevice::Voice* OpenAlAudioDevice::Find(VoiceId id) const {
    return const_cast<OpenAlAudioDevice*>(this)->Find(id);
}

// A voice without a source reports AL_INITIAL, which counts as neither playing nor paused.
int OpenAlAudioDevice::SourceState(const Voice& voice) const {
    ALint state = AL_INITIAL;
    if (voice.source) alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state;
}

// Ids are never reused, as on the headless device.
VoiceId OpenAlAudioDevice::CreateVoice() {
    Voice voice;
    voice.id = nextId_++;
    // Clears any earlier error, so the check below judges alGenSources alone.
    alGetError();
    alGenSources(1, &voice.source);
    // Out of sources: the voice stays silent rather than failing the game.
    if (alGetError() != AL_NO_ERROR) voice.source = 0;
    if (voice.source) {
        alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(voice.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

void OpenAlAudioDevice::ReleaseVoice(VoiceId id) {
    if (Voice* voice = Find(id); voice && voice->source) {
        alSourceStop(voice->source);
        alDeleteSources(1, &voice->source);
    }
    // Dropping the voice also drops its share of the clip, which may let the next Advance free the
    // buffer.
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

// Needs a clip that is not null and has a positive sample rate, which Play checks first.
unsigned OpenAlAudioDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    // An equal address is not proof of the same clip, as a new one may sit where a freed one was.
    // Comparing ownership both ways tells them apart, even after the old clip has expired; a stale
    // buffer is then replaced.
    if (it != buffers_.end() && !it->second.owner.owner_before(clip) && !clip.owner_before(it->second.owner))
        return it->second.id;
    if (it != buffers_.end()) {
        alDeleteBuffers(1, &it->second.id);
        buffers_.erase(it);
    }
    const std::vector<std::int16_t> pcm = ToPcm16(clip->samples);
    ALuint id = 0;
    alGenBuffers(1, &id);
    alBufferData(id, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 clip->sampleRate);
    buffers_[clip.get()] = {clip, id};
    return id;
}

void OpenAlAudioDevice::Play(VoiceId id, std::shared_ptr<const AudioClip> clip, bool loop) {
    Voice* voice = Find(id);
    if (!voice || !voice->source) return;
    alSourceStop(voice->source);
    // Detaching the old buffer before letting go of its clip keeps it deletable later; a source
    // must be stopped for its buffer to change.
    alSourcei(voice->source, AL_BUFFER, 0);
    voice->held = false;
    voice->clip = std::move(clip);
    // A null, empty or rateless clip leaves the voice stopped and without a clip, so IsPlaying
    // answers false.
    if (!voice->clip || voice->clip->LengthSeconds() <= 0.0f || voice->clip->sampleRate <= 0) {
        voice->clip.reset();
        return;
    }
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferFor(voice->clip)));
    alSourcei(voice->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(voice->source, AL_GAIN, voice->volume);
    alSourcePlay(voice->source);
    // Started under a paused listener: it waits at its start for the unpause.
    if (paused_) {
        alSourcePause(voice->source);
        voice->held = true;
    }
}

void OpenAlAudioDevice::Stop(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice || !voice->source) return;
    alSourceStop(voice->source);
    // Without this, the next unpause would start the stopped sound again.
    voice->held = false;
}

void OpenAlAudioDevice::SetVolume(VoiceId id, float volume) {
    Voice* voice = Find(id);
    if (!voice) return;
    // Kept even when there is no source, so Volume still answers what was set.
    voice->volume = ClampVolume(volume);
    if (voice->source) alSourcef(voice->source, AL_GAIN, voice->volume);
}

float OpenAlAudioDevice::Volume(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice ? voice->volume : 0.0f;
}

bool OpenAlAudioDevice::IsPlaying(VoiceId id) const {
    const Voice* voice = Find(id);
    if (!voice || !voice->clip) return false;
    const int state = SourceState(*voice);
    // A sound held by the listener's pause still counts as playing; one that has run to its end is
    // AL_STOPPED and does not.
    return state == AL_PLAYING || (state == AL_PAUSED && voice->held);
}

float OpenAlAudioDevice::Position(VoiceId id) const {
    if (!IsPlaying(id)) return 0.0f;
    ALfloat seconds = 0.0f;
    // IsPlaying was true, so Find cannot return null here.
    alGetSourcef(Find(id)->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

// Gain alone would not do: a paused game must find its sounds where it left them.
void OpenAlAudioDevice::SetListenerPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    for (Voice& voice : voices_) {
        if (!voice.source) continue;
        // Only sources playing now are marked: playing a finished one at the unpause would restart
        // it from the beginning, whereas a paused one continues from its position.
        if (paused && SourceState(voice) == AL_PLAYING) {
            alSourcePause(voice.source);
            voice.held = true;
        } else if (!paused && voice.held) {
            alSourcePlay(voice.source);
            voice.held = false;
        }
    }
}

// OpenAL plays on its own thread; what is left is giving back the buffers of
// clips the game has let go of.
void OpenAlAudioDevice::Advance(float) {
    // An expired owner means no voice holds the clip, so no source still has this buffer attached.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.owner.expired()) {
            alDeleteBuffers(1, &it->second.id);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace schoolday::audio
