#include "app/WindowApp.h"

#include <algorithm>

namespace schoolday::app {

namespace {
constexpr const char* kPauseButton = "GamePlayScreen/PauseBtn";
}

WindowApp::WindowApp(Window& window, render::Renderer& renderer, GameSession& session)
    : window_(window), renderer_(renderer), session_(session), feed_(session.Runtime().Input()) {
    window_.SetPointerFeed(&feed_);
    SyncScreenSize();
}

WindowApp::~WindowApp() { window_.SetPointerFeed(nullptr); }

void WindowApp::SyncScreenSize() { session_.Runtime().Ui().SetScreenSize(glm::vec2(window_.FramebufferSize())); }

// Press in one frame, release in the next, as a player's click is.
void WindowApp::FeedInput() {
    SyncScreenSize();
    platform::Runtime& runtime = session_.Runtime();
    platform::InputState& input = runtime.Input();
    if (pendingRelease_) {
        input.PointerRelease(*pendingRelease_);
        pendingRelease_.reset();
    }
    for (platform::UiSystem::Key key : window_.TakeNavigationKeys()) runtime.Ui().PressKey(runtime.Scene(), key);
    if (!window_.TakeEscape() || input.PointerHeld()) return;
    platform::GameObject* pause = runtime.Scene().Find(kPauseButton);
    if (!pause || !runtime.Ui().WhyNotClickable(runtime.Scene(), *pause).empty()) return;
    const auto* widget = pause->GetComponent<platform::Widget>();
    const glm::vec2 centre = runtime.Ui().ScreenRectOf(*widget).Centre();
    input.PointerPress(centre);
    pendingRelease_ = centre;
}

bool WindowApp::Frame(double now) {
    window_.PollEvents();
    if (window_.ShouldClose()) return false;
    FeedInput();
    const double delta = lastFrame_ ? std::clamp(now - *lastFrame_, 0.0, kMaxFrameSeconds) : GameSession::kFixedStep;
    lastFrame_ = now;
    session_.Runtime().Tick(delta);
    Present();
    return true;
}

void WindowApp::Present() {
    renderer_.Draw(session_.Runtime(), window_.FramebufferSize());
    window_.SwapBuffers();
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
