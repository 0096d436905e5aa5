/*
 * Gathers a frame's look movement and its press and release flags until EndFrame clears them;
 * position, held state and pointer kind carry over.
 */
#include "platform/input/InputState.h"

namespace platform {

float* InputState::AxisSlot(std::string_view name) {
    if (name == "Mouse X") return &mouseX_;
    if (name == "Mouse Y") return &mouseY_;
    return nullptr;
}

float InputState::GetAxis(std::string_view name) const {
    if (name == "Mouse X") return mouseX_;
    if (name == "Mouse Y") return mouseY_;
    return 0.0f;
}

// At least 1, because PointerMoveTo divides by it.
void InputState::SetScreenWidth(float pixels) { screenWidth_ = pixels >= 1.0f ? pixels : 1.0f; }

void InputState::PointerMoveTo(glm::vec2 screen) {
    if (held_) {
        // At 1280 pixels wide, a drag of 128 adds 128 * 12 / 1280 = 1.2 units.
        const glm::vec2 look = (screen - pointer_) * (kLookPerScreenWidth / screenWidth_);
        mouseX_ += look.x;
        mouseY_ += look.y;
    }
    pointer_ = screen;
}

void InputState::PointerPress(glm::vec2 screen, PointerKind kind) {
    // Set directly, not through PointerMoveTo, so the jump to the point of a press turns nothing.
    pointer_ = screen;
    if (held_) return;
    held_ = true;
    kind_ = kind;
    downThisFrame_ = true;
}

void InputState::PointerRelease(glm::vec2 screen) {
    PointerMoveTo(screen);
    if (!held_) return;
    held_ = false;
    upThisFrame_ = true;
}

void InputState::AddAxis(std::string_view name, float delta) {
    if (float* slot = AxisSlot(name)) *slot += delta;
}

void InputState::EndFrame() {
    downThisFrame_ = false;
    upThisFrame_ = false;
    mouseX_ = 0.0f;
    mouseY_ = 0.0f;
}

}  // namespace platform
