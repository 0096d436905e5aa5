// WindowApp: the game in a window. Frame() is the one frame function the
// desktop loop calls (and the browser build calls per animation frame):
//   poll input → feed the runtime's input → Runtime::Tick(real delta,
//   at most 0.1 s) → draw → swap → while the scene is still being made,
//   a slice of it.
// Escape is the back action: it presses the button the game names for it
// (pause during a day, Resume while paused, "stay" while Home asks),
// through the same UI hit testing a player's click goes through, so an ad
// over the game still takes it. Losing the focus or being minimised saves
// what is held and pauses a day in play.
//
//     WindowApp app(window, renderer, session);
//     while (app.Frame(Window::Now())) {}
//
// The automation drive uses Present() and Capture() instead: it steps the
// game itself and only asks for the picture.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "app/GameSession.h"
#include "app/Window.h"
#include "app/WindowInput.h"
#include "render/Renderer.h"

namespace schoolday::app {

class WindowApp {
public:
    // The longest frame the game is told about: a stall does not become a jump.
    static constexpr double kMaxFrameSeconds = 0.1;
    // While the splash is up, each frame makes this much more of the scene
    // (a session started SplashFirst), so the splash never stutters ...
    static constexpr double kSceneSliceSeconds = 0.008;
    // ... and what is left this long into the game is made at once, well
    // before the splash's 3 s are over and it leaves for the next screen.
    static constexpr double kSceneDoneBySeconds = 2.0;

    WindowApp(Window& window, render::Renderer& renderer, GameSession& session);
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    // False once the player has closed the window.
    bool Frame(double nowSeconds);
    // The input half of Frame: the UI's screen size, a lost focus, and
    // Escape's click (pressed in one frame, released in the next).
    void FeedInput();
    // The back action (Escape, the browser's back): presses the game's back
    // button when it can be clicked. False when the game has no back button
    // now (no day in play), so the back action is not the game's.
    bool PressBack();
    // The player is called away: everything set is flushed to disk and a
    // day in play pauses.
    void Interrupt();
    // Draws the game as it is and shows it.
    void Present();
    // Draws the game as it is, shows it and returns the picture (RGBA, rows
    // from the bottom) with its size.
    std::vector<std::uint8_t> Capture(glm::ivec2& size);

    PointerFeed& Pointer() { return feed_; }
    Window& GetWindow() { return window_; }
    render::Renderer& GetRenderer() { return renderer_; }
    GameSession& Session() { return session_; }
    // Tells the UI the framebuffer's size; after any resize.
    void SyncScreenSize();

private:

    Window& window_;
    render::Renderer& renderer_;
    GameSession& session_;
    PointerFeed feed_;
    std::optional<double> lastFrame_;
    // The back button's centre while its synthetic click is half done.
    std::optional<glm::vec2> pendingRelease_;
    std::uint64_t framesShown_ = 0;
};

}  // namespace schoolday::app
