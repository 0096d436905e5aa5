/*
 * Falls back to a silent device when OpenAL does not open, so the caller gets a device either way;
 * note is written only then.
 */
#include "audio/SpeakerChoice.h"

#include "audio/OpenAlAudioDevice.h"
#include "platform/audio/HeadlessAudioDevice.h"

namespace schoolday::audio {

std::unique_ptr<platform::AudioDevice> ChooseSpeakers(std::string& note) {
    std::string why;
    if (auto speakers = OpenAlAudioDevice::Open(why)) return speakers;
    note = "audio: " + why + "; the game plays on without sound";
    return std::make_unique<platform::HeadlessAudioDevice>();
}

}  // namespace schoolday::audio
