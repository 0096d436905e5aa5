// WindowInput: turns the window's pointer into the runtime's input. The
// window reports the mouse (touch screens arrive as the same pointer) in its
// own coordinates, origin top-left; the game wants framebuffer pixels,
// origin bottom-left. The runtime's input turns drags into the look axes
// "Mouse X" and "Mouse Y", as it does for every other pointer.
//
//     PointerFeed feed(runtime.Input());
//     feed.SetSizes(windowSize, framebufferSize);   // on every resize
//     feed.Press(cursor); feed.Move(cursor); feed.Release(cursor);
//
// A drag across the whole width of the window is kAxisPerWindowWidth axis
// units on either axis, whatever the window's size or pixel density.
#pragma once

#include <glm/vec2.hpp>

#include "platform/input/InputState.h"

namespace schoolday::app {

class PointerFeed {
public:
    static constexpr float kAxisPerWindowWidth = platform::InputState::kLookPerScreenWidth;

    explicit PointerFeed(platform::InputState& input) : input_(input) {}

    void SetSizes(glm::vec2 window, glm::vec2 framebuffer);
    void Press(glm::vec2 windowPoint);
    // The page turns a finger into this same pointer and says so first: the
    // presses that follow are a finger's (true) or a mouse's.
    void SetTouch(bool touch) { touch_ = touch; }
    void Release(glm::vec2 windowPoint);
    void Move(glm::vec2 windowPoint);

    // Window coordinates (origin top-left) to framebuffer pixels (origin bottom-left).
    glm::vec2 ToScreen(glm::vec2 windowPoint) const;

private:
    platform::InputState& input_;
    glm::vec2 window_{1280.0f, 720.0f};
    glm::vec2 framebuffer_{1280.0f, 720.0f};
    bool touch_ = false;
};

}  // namespace schoolday::app
