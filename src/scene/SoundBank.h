// SoundBank: the game's sounds, synthesized by our own code when the
// scene is built (no sound files are shipped or downloaded).
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace schoolday::scene {

struct SoundBank {
    std::shared_ptr<const platform::AudioClip> buttonClick, music, caughtCheating, cheatingStarts, femaleTeacher,
        maleTeacher, taskComplete, wrongAnswer, rightAnswer, coin, star;

    // Made once per run and shared by every scene load; what is not made yet is made now.
    static const SoundBank& Get();
    // Makes a little more of the bank (a start spreads it over its frames);
    // true once it is all made.
    static bool MakeSome();
};

}  // namespace schoolday::scene
