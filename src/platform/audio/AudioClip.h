// AudioClip: a mono sound in memory, made by the game's code (tones, noise),
// shared between sources through shared_ptr<const AudioClip>.
//
//     auto beep = std::make_shared<AudioClip>(AudioClip{"Beep", 22050, std::vector<float>(2205, 0.2f)});
#pragma once

#include <string>
#include <vector>

namespace platform {

struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    // Mono, -1..1.
    std::vector<float> samples;

    float LengthSeconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

}  // namespace platform
