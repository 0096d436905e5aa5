// GameSession: one run of the game on a Runtime: the save store chosen by the
// options, the scene built and ready, frames played at a fixed step.
//
// A window or a page shows the splash before the rest of the scene exists:
// made with SceneStart::SplashFirst, the session holds the splash alone and
// its frame loop calls BuildFor between frames until Building() is false.
// Step(), and so every automation command, first finishes the scene.
#pragma once

#include <memory>

#include "app/Options.h"
#include "platform/Runtime.h"
#include "scene/SceneBuilder.h"

namespace schoolday::app {

class GameSession {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;

    enum class SceneStart { Whole, SplashFirst };

    // Without an audio device the game plays on the silent headless one.
    explicit GameSession(const Options& options, bool echoLogToStderr = true,
                         std::unique_ptr<platform::AudioDevice> audio = nullptr,
                         SceneStart start = SceneStart::Whole);
    ~GameSession();

    platform::Runtime& Runtime() { return *runtime_; }
    // One frame at the fixed step, of the whole scene.
    void Step() {
        FinishBuilding();
        runtime_->Tick(kFixedStep);
    }

    // The scene is still being made (SplashFirst).
    bool Building() const { return build_ != nullptr; }
    // Makes more of the scene for about `seconds` at most (StepSlices).
    void BuildFor(double seconds, const scene::StepSlices::Clock& now = scene::StepSlices::SteadySeconds);
    void FinishBuilding();

private:
    void SceneBuilt();

    std::unique_ptr<platform::Runtime> runtime_;
    std::unique_ptr<scene::SceneBuild> build_;
};

}  // namespace schoolday::app
