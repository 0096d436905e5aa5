// AudioListener: the one pair of ears of the game. Pausing it holds every
// sound where it is; unpausing resumes each from there. It acts on the
// audio device of the current Runtime.
//
//     AudioListener::SetPaused(true);    // the sound-off button
#pragma once

namespace platform {

struct AudioListener {
    static void SetPaused(bool paused);
    static bool Paused();
};

}  // namespace platform
