/*
 * Converts pointer positions from window coordinates to framebuffer pixels and passes them on.
 */
#include "app/WindowInput.h"

#include <glm/common.hpp>

namespace schoolday::app {

void PointerFeed::SetSizes(glm::vec2 window, glm::vec2 framebuffer) {
    // At least 1 each way, so a zero-sized window cannot make ToScreen divide by zero.
    window_ = glm::max(window, glm::vec2(1.0f));
    framebuffer_ = glm::max(framebuffer, glm::vec2(1.0f));
    input_.SetScreenWidth(framebuffer_.x);
}

glm::vec2 PointerFeed::ToScreen(glm::vec2 p) const {
    // Window 1280x720, framebuffer 2560x1440: (100, 20) becomes (200, 1400).
    const glm::vec2 perPoint = framebuffer_ / window_;
    return {p.x * perPoint.x, (window_.y - p.y) * perPoint.y};
}

void PointerFeed::Press(glm::vec2 p) {
    input_.PointerPress(ToScreen(p), touch_ ? platform::PointerKind::Touch : platform::PointerKind::Mouse);
}

void PointerFeed::Release(glm::vec2 p) { input_.PointerRelease(ToScreen(p)); }

void PointerFeed::Move(glm::vec2 p) { input_.PointerMoveTo(ToScreen(p)); }

}  // namespace schoolday::app
