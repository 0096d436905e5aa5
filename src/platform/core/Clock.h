// Clock: frame time in two kinds. Scaled time follows the global time scale
// (gameplay, routines, tweens, delayed destruction); unscaled time is wall
// time of the frame loop (automation waits, sound positions).
//
// Pausing the game sets the scale to a tiny positive value rather than 0, so
// every scaled wait all but stops without dividing anything by zero.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
public:
    // Starts a new frame of the given wall-clock length. The time scale in
    // effect at the start of the frame applies to the whole frame.
    void Advance(double unscaledSeconds) {
        ++frameCount_;
        unscaledDelta_ = unscaledSeconds;
        delta_ = unscaledSeconds * timeScale_;
        unscaledTime_ += unscaledDelta_;
        time_ += delta_;
    }

    float DeltaTime() const { return static_cast<float>(delta_); }
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    std::uint64_t FrameCount() const { return frameCount_; }

private:
    double delta_ = 0.0;
    double unscaledDelta_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float timeScale_ = 1.0f;
    std::uint64_t frameCount_ = 0;
};

}  // namespace platform
