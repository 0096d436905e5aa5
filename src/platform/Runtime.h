// Runtime: owns the scene and every service of the runtime, and plays one
// frame at a time. Entry points (window, browser, headless, tests) make one
// Runtime, hand it a scene builder and call Tick with each frame's length.
//
// Game code reaches the services through Runtime::Current(), the runtime
// made last and still alive, as engines expose their time, input and prefs.
//
// One frame:
//   clock → starts → UI pointer events → trigger contacts → updates → tweens → routines
//   → audio positions → destruction and scene reload → input frame end
#pragma once

#include <cstdint>
#include <memory>

#include "platform/appinfo/AppInfo.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/random/Random.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"

namespace platform {

struct RuntimeOptions {
    std::uint64_t seed = 1;
    // Defaults: an in-memory store, headless audio, desktop app info.
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<AppInfo> app;
    // What the default app info reports as the application's name, package
    // and version.
    AppIdentity identity;
    bool echoLogToStderr = true;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    Clock& Time() { return clock_; }
    Log& Logger() { return log_; }
    Random& Rand() { return random_; }
    KeyValueStore& Store() { return *store_; }
    // Swaps in the save store; for stores that log through this runtime.
    void SetStore(std::unique_ptr<KeyValueStore> store) { store_ = std::move(store); }
    AppInfo& App() { return *app_; }
    InputState& Input() { return input_; }
    AudioDevice& Audio() { return *audio_; }
    TweenRunner& Tweens() { return tweens_; }
    UiSystem& Ui() { return ui_; }
    PhysicsSystem& Physics() { return physics_; }
    World& Scene() { return *world_; }

    // Plays one frame of `unscaledSeconds` wall time.
    void Tick(double unscaledSeconds);
    // Called when the game quits: writes anything the store still holds.
    void Shutdown();

private:
    Runtime* previous_;
    Clock clock_;
    Log log_;
    Random random_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<AppInfo> app_;
    std::unique_ptr<AudioDevice> audio_;
    InputState input_;
    TweenRunner tweens_;
    UiSystem ui_;
    PhysicsSystem physics_;
    // Last, so the scene goes first and its hooks still find every service.
    std::unique_ptr<World> world_;
};

}  // namespace platform
