// GameSession: one run of the game on a Runtime: the save store chosen by the
// options, the scene built and ready, frames played at a fixed step.
#pragma once

#include <memory>

#include "app/Options.h"
#include "platform/Runtime.h"

namespace schoolday::app {

class GameSession {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;

    // Without an audio device the game plays on the silent headless one.
    explicit GameSession(const Options& options, bool echoLogToStderr = true,
                         std::unique_ptr<platform::AudioDevice> audio = nullptr);
    ~GameSession();

    platform::Runtime& Runtime() { return *runtime_; }
    void Step() { runtime_->Tick(kFixedStep); }

private:
    std::unique_ptr<platform::Runtime> runtime_;
};

}  // namespace schoolday::app
