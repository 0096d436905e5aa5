#include "scene/SoundBank.h"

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
std::shared_ptr<const platform::AudioClip> Melody(std::string name, std::initializer_list<Note> notes, float gain,
                                                  float decay = 6.0f) {
    auto clip = std::make_shared<platform::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kRate;
    for (const Note& note : notes) {
        const int count = static_cast<int>(note.seconds * kRate);
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float envelope = std::min(1.0f, t * 200.0f) * std::exp(-decay * t);
            const float phase = 2.0f * std::numbers::pi_v<float> * note.frequency * t;
            const float tone = note.frequency > 0.0f ? std::sin(phase) + 0.3f * std::sin(2.0f * phase) : 0.0f;
            clip->samples.push_back(gain * envelope * tone);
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
