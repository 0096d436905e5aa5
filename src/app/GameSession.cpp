#include "app/GameSession.h"

#include "app/GameIdentity.h"
#include "platform/appinfo/DesktopAppInfo.h"
#include "platform/random/Random.h"
#ifdef __EMSCRIPTEN__
#include "platform/store/BrowserStore.h"
#else
#include "platform/store/SqliteStore.h"
#include "platform/store/StorePath.h"
#endif
#include "scene/SceneBuilder.h"
#include "scene/content/GameContent.h"

namespace schoolday::app {

GameSession::GameSession(const Options& options, bool echoLogToStderr, std::unique_ptr<platform::AudioDevice> audio,
                         SceneStart start) {
    platform::RuntimeOptions runtimeOptions;
    runtimeOptions.identity = GameIdentity();
    runtimeOptions.audio = std::move(audio);
    runtimeOptions.seed = options.seed ? *options.seed : platform::Random::FreshSeed();
    runtimeOptions.echoLogToStderr = echoLogToStderr;
    runtime_ = std::make_unique<platform::Runtime>(std::move(runtimeOptions));
    // Opened after the runtime so that its errors reach the runtime's log.
    if (!options.memoryStore) {
#ifdef __EMSCRIPTEN__
        runtime_->SetStore(platform::BrowserStore::Open(runtime_->Logger()));
#else
        runtime_->SetStore(platform::SqliteStore::Open(
            options.storePath ? *options.storePath : platform::DefaultStorePath(), runtime_->Logger()));
#endif
    }

    auto& app = dynamic_cast<platform::DesktopAppInfo&>(runtime_->App());
    app.SetLaunchUrls(!options.headless);

    build_ = std::make_unique<scene::SceneBuild>(runtime_->Scene(),
                                                 scene::ContentSource::FolderOrBuiltIn(options.contentFolder));
    if (start == SceneStart::Whole) FinishBuilding();
}

void GameSession::BuildFor(double seconds, const scene::StepSlices::Clock& now) {
    if (!build_) return;
    build_->StepFor(seconds, now);
    if (build_->Done()) SceneBuilt();
}

void GameSession::FinishBuilding() {
    if (!build_) return;
    build_->Finish();
    SceneBuilt();
}

// The content is read once a run: every scene reload builds from the same.
void GameSession::SceneBuilt() {
    std::shared_ptr<const scene::GameContent> content = build_->Content();
    runtime_->Scene().SetSceneBuilder([content](platform::World& world) { scene::BuildGameScene(world, *content); });
    build_.reset();
}

GameSession::~GameSession() {
    // A scene cut short is finished first: its hooks must run before the runtime shuts down.
    build_.reset();
    runtime_->Shutdown();
    runtime_.reset();
}

}  // namespace schoolday::app
