#include "scene/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>

namespace schoolday::scene {

namespace {
constexpr int kRate = 22050;

struct Note {
    float frequency;  // Hz; 0 is a rest
    float seconds;
};

// Soft plucked tones: a sine with its octave, a quick attack and a decay.
// Each sample is stepped from the one before (the tone by rotating its
// phase, the decay by one factor), not computed afresh through sin and exp:
// the sounds are made at every start, and a few seconds of them took tens
// of milliseconds in a browser.
std::shared_ptr<const platform::AudioClip> Melody(std::string name, std::initializer_list<Note> notes, float gain,
                                                  float decay = 6.0f) {
    auto clip = std::make_shared<platform::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kRate;
    std::size_t total = 0;
    for (const Note& note : notes) total += static_cast<std::size_t>(note.seconds * kRate);
    clip->samples.reserve(total);
    for (const Note& note : notes) {
        const int count = static_cast<int>(note.seconds * kRate);
        if (note.frequency <= 0.0f) {
            clip->samples.insert(clip->samples.end(), static_cast<std::size_t>(count), 0.0f);
            continue;
        }
        // sin(n w) and sin(2 n w) by the rotation of (cos, sin), in float:
        // the browser's wasm has no long double and its double is no
        // faster. Steps in float drift, so every so often the phase and the
        // decay are set afresh from the sample's number (the phase from the
        // whole cycles gone by, which float counts exactly).
        constexpr int kResetEvery = 256;
        const float rate = static_cast<float>(kRate);
        const float step = 2.0f * std::numbers::pi_v<float> * note.frequency / rate;
        const float stepCos = std::cos(step), stepSin = std::sin(step);
        const float fade = std::exp(-decay / rate);
        const float attackPerSample = 200.0f / rate;
        float c = 1.0f, sn = 0.0f, falloff = 1.0f;
        for (int i = 0; i < count; ++i) {
            const float attack = std::min(1.0f, static_cast<float>(i) * attackPerSample);
            const float tone = sn + 0.3f * (2.0f * sn * c);
            clip->samples.push_back(gain * attack * falloff * tone);
            if ((i + 1) % kResetEvery == 0) {
                const float next = static_cast<float>(i + 1);
                const float phase = 2.0f * std::numbers::pi_v<float> * std::fmod(note.frequency * next, rate) / rate;
                c = std::cos(phase);
                sn = std::sin(phase);
                falloff = std::exp(-decay * next / rate);
                continue;
            }
            const float nextCos = c * stepCos - sn * stepSin;
            sn = sn * stepCos + c * stepSin;
            c = nextCos;
            falloff *= fade;
        }
    }
    return clip;
}

SoundBank Make() {
    SoundBank bank;
    bank.buttonClick = Melody("ButtonClick", {{880.0f, 0.08f}}, 0.5f, 40.0f);
    bank.caughtCheating = Melody("CaughtCheating", {{660.0f, 0.12f}, {440.0f, 0.12f}, {330.0f, 0.3f}}, 0.5f);
    bank.cheatingStarts = Melody("CheatingStarts", {{523.0f, 0.1f}, {622.0f, 0.2f}}, 0.4f);
    bank.femaleTeacher = Melody("FemaleTeacher", {{659.0f, 0.12f}, {784.0f, 0.12f}, {1047.0f, 0.3f}}, 0.5f);
    bank.maleTeacher = Melody("MaleTeacher", {{330.0f, 0.12f}, {392.0f, 0.12f}, {523.0f, 0.3f}}, 0.5f);
    bank.taskComplete =
        Melody("TaskAndDayComplete", {{523.0f, 0.14f}, {659.0f, 0.14f}, {784.0f, 0.14f}, {1047.0f, 0.5f}}, 0.5f, 3.0f);
    bank.wrongAnswer = Melody("WrongAnswer", {{311.0f, 0.18f}, {233.0f, 0.4f}}, 0.5f, 4.0f);
    bank.rightAnswer = Melody("RightAnswer", {{784.0f, 0.1f}, {1175.0f, 0.35f}}, 0.5f, 4.0f);
    bank.coin = Melody("Coin", {{1568.0f, 0.05f}, {2093.0f, 0.09f}}, 0.35f, 30.0f);
    bank.star = Melody("Star", {{1047.0f, 0.08f}, {1319.0f, 0.08f}, {1568.0f, 0.25f}}, 0.45f, 8.0f);
    // A calm eight-bar loop in C major, one note a beat at 120 beats a minute.
    bank.music = Melody("SchoolMusic",
                        {{262, 0.5f}, {330, 0.5f}, {392, 0.5f}, {330, 0.5f}, {294, 0.5f}, {349, 0.5f}, {440, 0.5f},
                         {349, 0.5f}, {247, 0.5f}, {294, 0.5f}, {392, 0.5f}, {294, 0.5f}, {262, 0.5f}, {330, 0.5f},
                         {392, 0.5f}, {523, 0.5f}},
                        0.6f, 2.5f);
    return bank;
}
}  // namespace

const SoundBank& SoundBank::Get() {
    static const SoundBank bank = Make();
    return bank;
}

}  // namespace schoolday::scene
