// InputState: this frame's pointer and look input. The window and browser
// back-ends and the automation interface feed it; game code and the UI read
// it. Runtime::Tick calls EndFrame last, so "this frame" flags and axis
// movement last exactly one frame.
//
//     input.PointerPress({400, 300});        // a back-end saw the button go down
//     if (input.PointerDownThisFrame()) ...  // game code, same frame
//     float yaw = input.GetAxis("Mouse X");  // look movement of this frame
#pragma once

#include <string_view>

#include <glm/vec2.hpp>

namespace platform {

class InputState {
public:
    // Screen pixels, origin bottom-left, y up.
    glm::vec2 PointerPosition() const { return pointer_; }
    // The primary button went down in this frame.
    bool PointerDownThisFrame() const { return downThisFrame_; }
    bool PointerHeld() const { return held_; }
    bool PointerUpThisFrame() const { return upThisFrame_; }
    // "Mouse X", "Mouse Y": this frame's look movement; other names read 0.
    float GetAxis(std::string_view name) const;

    void PointerMoveTo(glm::vec2 screen);
    // A press while already held only moves the pointer, and so does a
    // release while not held: a back-end that drops an event cannot make a
    // click out of nothing.
    void PointerPress(glm::vec2 screen);
    void PointerRelease(glm::vec2 screen);
    // Adds to this frame's movement of a look axis; unknown names are ignored.
    void AddAxis(std::string_view name, float delta);
    // Clears this frame's flags and axis movement.
    void EndFrame();

private:
    float* AxisSlot(std::string_view name);

    glm::vec2 pointer_{0.0f};
    bool held_ = false;
    bool downThisFrame_ = false;
    bool upThisFrame_ = false;
    float mouseX_ = 0.0f;
    float mouseY_ = 0.0f;
};

}  // namespace platform
