#include "platform/animation/Animator.h"

namespace platform {

// Idles, walking, running, cheating and asking go on until replaced;
// gestures play once and hold their last pose.
std::vector<AnimatorStateInfo> Animator::StandardFigureStates() {
    return {
        {"Idle", 2.0f, true, 0.0f},
        {"Idle Sit", 2.0f, true, 0.0f},
        {"Idle Stand", 2.0f, true, 0.0f},
        {"Cheating", 1.5f, true, 0.0f},
        {"Caught", 1.2f, false, 0.0f},
        {"Stand Up", 1.0f, false, 0.0f},
        {"Run", 0.7f, true, 3.0f},
        {"Walk", 1.0f, true, 1.2f},
        {"Paper Throw", 1.1f, false, 0.0f},
        {"SayYes", 1.0f, false, 0.0f},
        {"SayNo", 1.0f, false, 0.0f},
        {"Asking Question", 1.6f, true, 0.0f},
        {"Sit_Chair", 1.0f, false, 0.0f},
        {"Punish", 1.5f, false, 0.0f},
        {"Happy", 1.5f, false, 0.0f},
    };
}

}  // namespace platform
