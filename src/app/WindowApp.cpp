#include "app/WindowApp.h"

#include <algorithm>

#include "day/PlayerTurn.h"
#include "flow/PauseMenuUIHandler.h"

namespace schoolday::app {

WindowApp::WindowApp(Window& window, render::Renderer& renderer, GameSession& session)
    : window_(window), renderer_(renderer), session_(session), feed_(session.Runtime().Input()) {
    window_.SetPointerFeed(&feed_);
    SyncScreenSize();
}

WindowApp::~WindowApp() { window_.SetPointerFeed(nullptr); }

void WindowApp::SyncScreenSize() { session_.Runtime().Ui().SetScreenSize(glm::vec2(window_.FramebufferSize())); }

void WindowApp::FeedInput() {
    SyncScreenSize();
    platform::InputState& input = session_.Runtime().Input();
    if (pendingRelease_) {
        input.PointerRelease(*pendingRelease_);
        pendingRelease_.reset();
    }
    platform::Runtime& runtime = session_.Runtime();
    // Enter that no list wants hurries whatever the player is watching.
    for (platform::UiSystem::Key key : window_.TakeNavigationKeys())
        if (!runtime.Ui().PressKey(runtime.Scene(), key) && key == platform::UiSystem::Key::Confirm) HurryWait();
    if (window_.TakeFocusLoss()) Interrupt();
    // Escape closes an open list first; only then is it the back action.
    if (window_.TakeEscape() && !runtime.Ui().PressKey(runtime.Scene(), platform::UiSystem::Key::Cancel)) PressBack();
}

// Press in one frame, release in the next, as a player's click is. During a
// day the back action is the game's even when it cannot press now (an ad
// covers the button, a finger is down): the page must not go back instead.
bool WindowApp::PressBack() {
    platform::Runtime& runtime = session_.Runtime();
    platform::InputState& input = runtime.Input();
    platform::Button* button = PauseMenuUIHandler::BackActionButton();
    if (!button) return false;
    // A finger or button already down (or a back press half done) keeps it.
    if (input.PointerHeld() || pendingRelease_) return true;
    if (!runtime.Ui().WhyNotClickable(runtime.Scene(), button->GetGameObject()).empty()) return true;
    const glm::vec2 centre = runtime.Ui().ScreenRectOf(*button).Centre();
    input.PointerPress(centre);
    pendingRelease_ = centre;
    return true;
}

void WindowApp::Interrupt() {
    session_.Runtime().Store().Flush();
    PauseMenuUIHandler::PauseForInterruption();
}

bool WindowApp::Frame(double now) {
    window_.PollEvents();
    if (window_.ShouldClose()) return false;
    FeedInput();
    const double delta = lastFrame_ ? std::clamp(now - *lastFrame_, 0.0, kMaxFrameSeconds) : GameSession::kFixedStep;
    lastFrame_ = now;
    session_.Runtime().Tick(delta);
    Present();
    // The frame that first shows the splash goes out alone; each frame
    // after it makes a slice of the rest of the scene, and whatever is left
    // near the end of the splash is made at once.
    if (session_.Building() && framesShown_ > 1) {
        if (session_.Runtime().Time().UnscaledTime() < kSceneDoneBySeconds)
            session_.BuildFor(kSceneSliceSeconds);
        else
            session_.FinishBuilding();
    }
    return true;
}

void WindowApp::Present() {
    renderer_.Draw(session_.Runtime(), window_.FramebufferSize());
    window_.SwapBuffers();
    ++framesShown_;
}

std::vector<std::uint8_t> WindowApp::Capture(glm::ivec2& size) {
    size = window_.FramebufferSize();
    renderer_.Draw(session_.Runtime(), size);
    // Read before the swap: afterwards the back buffer holds nothing defined.
    std::vector<std::uint8_t> pixels = renderer_.ReadPixels(size);
    window_.SwapBuffers();
    return pixels;
}

}  // namespace schoolday::app
