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

GameSession::GameSession(const Options& options, bool echoLogToStderr, std::unique_ptr<platform::AudioDevice> audio) {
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

    // Read once a run; every scene load builds from the same content.
    scene::GameContent loaded = scene::LoadGameContent(scene::ContentSource::FolderOrBuiltIn(options.contentFolder));
    scene::FallBackOnBuiltInDays(loaded);
    auto content = std::make_shared<const scene::GameContent>(std::move(loaded));
    runtime_->Scene().SetSceneBuilder([content](platform::World& world) { scene::BuildGameScene(world, *content); });
    runtime_->Scene().BuildScene();
}

GameSession::~GameSession() {
    runtime_->Shutdown();
    runtime_.reset();
}

}  // namespace schoolday::app
