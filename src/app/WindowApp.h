// WindowApp: the game in a window. Frame() is the one frame function the
// desktop loop calls (and the browser build calls per animation frame):
//   poll input → feed the runtime's input → Runtime::Tick(real delta,
//   at most 0.1 s) → draw → swap.
// Escape clicks the gameplay screen's pause button, through the same UI
// hit testing a player's click goes through, when that button is up.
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

    WindowApp(Window& window, render::Renderer& renderer, GameSession& session);
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    // False once the player has closed the window.
    bool Frame(double nowSeconds);
    // The input half of Frame: the UI's screen size, and Escape's click on
    // the pause button (pressed in one frame, released in the next).
    void FeedInput();
    // Draws the game as it is and shows it.
    void Present();
    // Draws the game as it is, shows it and returns the picture (RGBA, rows
    // from the bottom) with its size.
    std::vector<std::uint8_t> Capture(glm::ivec2& size);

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
    // The pause button's centre while its synthetic click is half done.
    std::optional<glm::vec2> pendingRelease_;
};

}  // namespace schoolday::app
