#include "scene/SoundBank.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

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
// of milliseconds in a browser. Each note starts afresh, so a melody can be
// written a few notes at a time. Returns the samples written.
std::size_t AddNote(platform::AudioClip& clip, const Note& note, float gain, float decay) {
    const int count = static_cast<int>(note.seconds * kRate);
    if (note.frequency <= 0.0f) {
        clip.samples.insert(clip.samples.end(), static_cast<std::size_t>(count), 0.0f);
        return static_cast<std::size_t>(count);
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
        clip.samples.push_back(gain * attack * falloff * tone);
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
    return static_cast<std::size_t>(count);
}

struct Melody {
    std::shared_ptr<const platform::AudioClip> SoundBank::*clip;
    const char* name;
    std::vector<Note> notes;
    float gain;
    float decay = 6.0f;
};

const std::vector<Melody>& Melodies() {
    static const std::vector<Melody> melodies = {
        {&SoundBank::buttonClick, "ButtonClick", {{880.0f, 0.08f}}, 0.5f, 40.0f},
        {&SoundBank::caughtCheating, "CaughtCheating", {{660.0f, 0.12f}, {440.0f, 0.12f}, {330.0f, 0.3f}}, 0.5f},
        {&SoundBank::cheatingStarts, "CheatingStarts", {{523.0f, 0.1f}, {622.0f, 0.2f}}, 0.4f},
        {&SoundBank::femaleTeacher, "FemaleTeacher", {{659.0f, 0.12f}, {784.0f, 0.12f}, {1047.0f, 0.3f}}, 0.5f},
        {&SoundBank::maleTeacher, "MaleTeacher", {{330.0f, 0.12f}, {392.0f, 0.12f}, {523.0f, 0.3f}}, 0.5f},
        {&SoundBank::taskComplete, "TaskAndDayComplete",
         {{523.0f, 0.14f}, {659.0f, 0.14f}, {784.0f, 0.14f}, {1047.0f, 0.5f}}, 0.5f, 3.0f},
        {&SoundBank::wrongAnswer, "WrongAnswer", {{311.0f, 0.18f}, {233.0f, 0.4f}}, 0.5f, 4.0f},
        {&SoundBank::rightAnswer, "RightAnswer", {{784.0f, 0.1f}, {1175.0f, 0.35f}}, 0.5f, 4.0f},
        {&SoundBank::coin, "Coin", {{1568.0f, 0.05f}, {2093.0f, 0.09f}}, 0.35f, 30.0f},
        {&SoundBank::star, "Star", {{1047.0f, 0.08f}, {1319.0f, 0.08f}, {1568.0f, 0.25f}}, 0.45f, 8.0f},
        // A calm eight-bar loop in C major, one note a beat at 120 beats a minute.
        {&SoundBank::music, "SchoolMusic",
         {{262, 0.5f}, {330, 0.5f}, {392, 0.5f}, {330, 0.5f}, {294, 0.5f}, {349, 0.5f}, {440, 0.5f}, {349, 0.5f},
          {247, 0.5f}, {294, 0.5f}, {392, 0.5f}, {294, 0.5f}, {262, 0.5f}, {330, 0.5f}, {392, 0.5f}, {523, 0.5f}},
         0.6f, 2.5f},
    };
    return melodies;
}

// The bank as it is being written: the melody and its note next in line.
class BankWriter {
public:
    bool Done() const { return melody_ >= Melodies().size(); }
    const SoundBank& Bank() const { return bank_; }

    // Writes notes until at least `samples` more are written or the bank is whole.
    void Write(std::size_t samples) {
        std::size_t written = 0;
        while (!Done() && written < samples) {
            const Melody& melody = Melodies()[melody_];
            if (!clip_) Begin(melody);
            if (note_ < melody.notes.size()) {
                written += AddNote(*clip_, melody.notes[note_++], melody.gain, melody.decay);
                continue;
            }
            // Moving leaves clip_ empty, so the next melody begins afresh.
            bank_.*melody.clip = std::move(clip_);
            ++melody_;
            note_ = 0;
        }
    }

private:
    void Begin(const Melody& melody) {
        clip_ = std::make_shared<platform::AudioClip>();
        clip_->name = melody.name;
        clip_->sampleRate = kRate;
        std::size_t total = 0;
        for (const Note& note : melody.notes) total += static_cast<std::size_t>(note.seconds * kRate);
        clip_->samples.reserve(total);
    }

    SoundBank bank_;
    std::size_t melody_ = 0, note_ = 0;
    std::shared_ptr<platform::AudioClip> clip_;
};

BankWriter& Writer() {
    static BankWriter writer;
    return writer;
}
}  // namespace

bool SoundBank::MakeSome() {
    // About three quarters of a second of sound.
    constexpr std::size_t kSamplesAStep = 16384;
    Writer().Write(kSamplesAStep);
    return Writer().Done();
}

const SoundBank& SoundBank::Get() {
    BankWriter& writer = Writer();
    while (!writer.Done()) writer.Write(SIZE_MAX);
    return writer.Bank();
}

}  // namespace schoolday::scene
