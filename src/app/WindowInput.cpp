#include "app/WindowInput.h"

#include <glm/common.hpp>

namespace schoolday::app {

void PointerFeed::SetSizes(glm::vec2 window, glm::vec2 framebuffer) {
    window_ = glm::max(window, glm::vec2(1.0f));
    framebuffer_ = glm::max(framebuffer, glm::vec2(1.0f));
}

glm::vec2 PointerFeed::ToScreen(glm::vec2 p) const {
    const glm::vec2 perPoint = framebuffer_ / window_;
    return {p.x * perPoint.x, (window_.y - p.y) * perPoint.y};
}

void PointerFeed::Press(glm::vec2 p) {
    held_ = true;
    last_ = p;
    input_.PointerPress(ToScreen(p));
}

void PointerFeed::Release(glm::vec2 p) {
    Move(p);
    held_ = false;
    input_.PointerRelease(ToScreen(p));
}

void PointerFeed::Move(glm::vec2 p) {
    if (held_) {
        const float perPoint = kAxisPerWindowWidth / window_.x;
        // Window y grows downwards; the look axis grows upwards.
        input_.AddAxis("Mouse X", (p.x - last_.x) * perPoint);
        input_.AddAxis("Mouse Y", (last_.y - p.y) * perPoint);
    }
    last_ = p;
    input_.PointerMoveTo(ToScreen(p));
}

}  // namespace schoolday::app
