// The game's synthesized sounds: stepped sample by sample, they must stay
// the tones they are written as (a sine and its octave, attack and decay)
// to the last sample of a note.
#include "scene/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace schoolday::scene {
namespace {

float Tone(float frequency, float gain, float decay, int i) {
    const float t = static_cast<float>(i) / 22050.0f;
    const float envelope = std::min(1.0f, t * 200.0f) * std::exp(-decay * t);
    const float phase = 2.0f * std::numbers::pi_v<float> * frequency * t;
    return gain * envelope * (std::sin(phase) + 0.3f * std::sin(2.0f * phase));
}

TEST(SoundBank, EveryNoteIsItsToneToItsLastSample) {
    const SoundBank& bank = SoundBank::Get();
    struct Case {
        const char* what;
        const platform::AudioClip& clip;
        int from, count;
        float frequency, gain, decay;
    };
    const int click = static_cast<int>(0.08f * 22050), beat = static_cast<int>(0.5f * 22050);
    for (const Case& c : {Case{"the click", *bank.buttonClick, 0, click, 880.0f, 0.5f, 40.0f},
                          Case{"the music's first note", *bank.music, 0, beat, 262.0f, 0.6f, 2.5f},
                          Case{"the music's last note", *bank.music, 15 * beat, beat, 523.0f, 0.6f, 2.5f}}) {
        ASSERT_GE(static_cast<int>(c.clip.samples.size()), c.from + c.count) << c.what;
        float worst = 0;
        for (int i = 0; i < c.count; ++i)
            worst = std::max(worst, std::abs(c.clip.samples[static_cast<std::size_t>(c.from + i)] - Tone(c.frequency, c.gain, c.decay, i)));
        EXPECT_LT(worst, 2e-4f) << c.what;
    }
    EXPECT_EQ(bank.music->samples.size(), static_cast<std::size_t>(16 * beat));
}

}  // namespace
}  // namespace schoolday::scene
