/*
 * Builds the services, makes itself the current Runtime and drives the scene one frame at a time
 * through Tick.
 */
#include "platform/Runtime.h"

#include <cassert>

#include "platform/appinfo/DesktopAppInfo.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/store/MemoryStore.h"

namespace platform {

namespace {
Runtime* gCurrent = nullptr;
}

// Members are built in declaration order, so the log and clock exist before the app info and world
// that take them. Saving previous_ lets runtimes nest, provided the last made is destroyed first.
Runtime::Runtime(RuntimeOptions options)
    : previous_(gCurrent),
      random_(options.seed),
      store_(options.store ? std::move(options.store) : std::make_unique<MemoryStore>()),
      app_(options.app ? std::move(options.app)
                       : std::make_unique<DesktopAppInfo>(options.identity.productName, options.identity.packageIdentifier,
                                                         options.identity.version, log_)),
      audio_(options.audio ? std::move(options.audio) : std::make_unique<HeadlessAudioDevice>()),
      world_(std::make_unique<World>(clock_, log_)) {
    log_.SetEchoToStderr(options.echoLogToStderr);
    gCurrent = this;
}

Runtime::~Runtime() {
    // The scene goes while Current() still answers, so whatever its teardown stores is included in
    // the flush.
    world_.reset();
    Shutdown();
    gCurrent = previous_;
}

Runtime& Runtime::Current() {
    assert(gCurrent && "no Runtime exists");
    return *gCurrent;
}

bool Runtime::Exists() { return gCurrent != nullptr; }

// Tweens follow scaled time and audio unscaled time, so a time scale of 0 stops only the former.
void Runtime::Tick(double unscaledSeconds) {
    clock_.Advance(unscaledSeconds);
    world_->RunStarts();
    ui_.RoutePointer(*world_, input_);
    physics_.Step(*world_);
    world_->RunUpdates();
    tweens_.Advance(clock_.DeltaTime());
    world_->RunRoutines();
    audio_->Advance(clock_.UnscaledDeltaTime());
    world_->EndFrame();
    input_.EndFrame();
}

void Runtime::Shutdown() { store_->Flush(); }

}  // namespace platform
