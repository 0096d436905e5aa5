// SpeakerChoice: the audio device a windowed game plays through — the
// speakers through OpenAL when an output opens, otherwise the silent
// headless device, with one line saying why.
//
//     std::string note;
//     options.audio = ChooseSpeakers(note);
//     if (!note.empty()) log.Warning(note);
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace schoolday::audio {

std::unique_ptr<platform::AudioDevice> ChooseSpeakers(std::string& note);

}  // namespace schoolday::audio
