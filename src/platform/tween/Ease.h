// Easing curves of the tween runner: each maps progress t in [0, 1] to the
// share of the way from the start value to the end value.
//
//     float share = ApplyEase(Ease::OutQuart, 0.5f);   // 0.9375
#pragma once

#include <cmath>
#include <numbers>

namespace platform {

enum class Ease { Linear, InSine, OutQuart };

inline float ApplyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::InSine: return 1.0f - std::cos(t * std::numbers::pi_v<float> * 0.5f);
        case Ease::OutQuart: {
            const float rest = 1.0f - t;
            return 1.0f - rest * rest * rest * rest;
        }
        case Ease::Linear: break;
    }
    return t;
}

}  // namespace platform
