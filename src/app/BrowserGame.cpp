#include "app/BrowserGame.h"

#include <nlohmann/json.hpp>

#include "app/BrowserCommands.h"
#include "app/BrowserPage.h"
#include "app/WindowCommands.h"
#include "audio/OpenAlAudioDevice.h"

namespace schoolday::app {

namespace {
std::unique_ptr<BrowserGame> gGame;
}  // namespace

bool BrowserGame::Launch(const Options& options, std::string& error) {
    // The page notes when each step of the start is done (schoolday.timings).
    std::unique_ptr<Window> window = Window::Open(Window::kDefaultSize, error);
    if (!window) return false;
    TellPage("start-step", "window");
    std::unique_ptr<render::Renderer> renderer = render::Renderer::Create(error);
    if (!renderer) {
        error = "the game cannot draw in this browser: " + error;
        return false;
    }
    TellPage("start-step", "renderer");
    gGame.reset(new BrowserGame(std::move(window), std::move(renderer), options));
    TellPage("start-step", "scene");
    return true;
}

BrowserGame* BrowserGame::Current() { return gGame.get(); }

BrowserGame::BrowserGame(std::unique_ptr<Window> window, std::unique_ptr<render::Renderer> renderer,
                         const Options& options)
    : window_(std::move(window)), renderer_(std::move(renderer)) {
    // The page's sound output is made on the player's first tap or key
    // (StartSound), where the browser would hold it silent until then anyway.
    auto speakers = std::make_unique<platform::SpeakersOnRequest>(
        [](std::string& why) -> std::unique_ptr<platform::AudioDevice> { return audio::OpenAlAudioDevice::Open(why); });
    speakers_ = speakers.get();
    session_ = std::make_unique<GameSession>(options, true, std::move(speakers), GameSession::SceneStart::SplashFirst);
    TellPage("start-step", "session");

    FitCanvasToPage(*window_);
    app_ = std::make_unique<WindowApp>(*window_, *renderer_, *session_);
    driver_ = std::make_unique<Driver>(*session_);
    RegisterWindowCommands(*driver_, *app_);
    RegisterBrowserCommands(*driver_);
}

void BrowserGame::Frame() {
    if (Ended()) return;
    // Whether this frame plays the whole scene (the splash comes first).
    const bool whole = !session_->Building();
    FitCanvasToPage(*window_);
    // The insets change when the phone turns, which resizes the canvas too;
    // reading them costs the page a style pass, so only then.
    if (const glm::ivec2 size = window_->FramebufferSize(); size != safeAreaFor_) {
        safeAreaFor_ = size;
        session_->Runtime().Ui().SetSafeArea(SafeAreaOfPage());
    }
    app_->Frame(Window::Now());
    if (!drawn_) {
        drawn_ = true;
        TellPage("first-frame");
        // After the first frame: asking WebGL for its samples waits for the
        // browser's GPU process, and a console line costs the page time too.
        session_->Runtime().Logger().Info("browser: " + renderer_->DriverName() + "; " + renderer_->SamplesNote());
    }
    // Once a frame has played the whole scene every manager has started
    // (the starting grant paid, the first ads asked for): the page may
    // drive the game from now on, and it finds it as a start made whole left it.
    if (whole && !readyTold_) {
        readyTold_ = true;
        TellPage("ready");
    }
}

std::string BrowserGame::Drive(std::string_view line) {
    if (Ended()) return R"({"ok":false,"error":"the game has ended (quit); reload the page to play again"})";
    std::string answer = driver_->Answer(line);
    if (Ended()) {
        session_->Runtime().Shutdown();
        TellPage("ended");
    }
    return answer;
}

void BrowserGame::StartSound() {
    if (speakers_->Opened()) return;
    std::string note;
    if (!speakers_->Open(note)) session_->Runtime().Logger().Warning(note);
}

void BrowserGame::Save() { session_->Runtime().Store().Flush(); }
void BrowserGame::Interrupt() { app_->Interrupt(); }
bool BrowserGame::Back() { return !Ended() && app_->PressBack(); }

void BrowserGame::SetTouch(bool touch) {
    if (!Ended()) app_->Pointer().SetTouch(touch);
}

}  // namespace schoolday::app
