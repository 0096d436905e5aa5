// InputState: this frame's pointer and look input. The window and browser
// back-ends and the automation interface feed it; game code and the UI read
// it. Runtime::Tick calls EndFrame last, so "this frame" flags and axis
// movement last exactly one frame.
//
//     input.PointerPress({400, 300});        // a back-end saw the button go down
//     input.PointerMoveTo({528, 300});       // dragging: also turns the look axes
//     if (input.PointerDownThisFrame()) ...  // game code, same frame
//     float yaw = input.GetAxis("Mouse X");  // look movement of this frame
//
// Every pointer, a mouse, a finger or the automation's, comes through here,
// so a drag turns the view the same whoever makes it. A drag across the
// whole screen width is kLookPerScreenWidth axis units on either axis,
// whatever the screen's size.
#pragma once

#include <string_view>

#include <glm/vec2.hpp>

namespace platform {

// What the player points with. A finger's drag stops where it lifts; a
// mouse's may glide on.
enum class PointerKind { Mouse, Touch };

class InputState {
public:
    // With the find-the-cheater view's sensitivity of 15 degrees a unit, a
    // full-width drag turns it about 180 degrees: a hand's sweep for a glance
    // across the room, fine enough to settle on one pupil.
    static constexpr float kLookPerScreenWidth = 12.0f;

    // Screen pixels, origin bottom-left, y up.
    glm::vec2 PointerPosition() const { return pointer_; }
    // The primary button went down in this frame.
    bool PointerDownThisFrame() const { return downThisFrame_; }
    bool PointerHeld() const { return held_; }
    bool PointerUpThisFrame() const { return upThisFrame_; }
    // What made the current press (or the last one, once released).
    PointerKind Kind() const { return kind_; }
    // "Mouse X", "Mouse Y": this frame's look movement; other names read 0.
    float GetAxis(std::string_view name) const;

    // While the button is held the movement also feeds the look axes.
    void PointerMoveTo(glm::vec2 screen);
    // A press while already held only moves the pointer, and so does a
    // release while not held: a back-end that drops an event cannot make a
    // click out of nothing. A release moves to its point first, so the last
    // stretch of a drag counts too.
    void PointerPress(glm::vec2 screen, PointerKind kind = PointerKind::Mouse);
    void PointerRelease(glm::vec2 screen);
    // The screen's width in pixels, which sets how far a drag turns the view.
    void SetScreenWidth(float pixels);
    // Adds to this frame's movement of a look axis; unknown names are ignored.
    void AddAxis(std::string_view name, float delta);
    // Clears this frame's flags and axis movement.
    void EndFrame();

private:
    float* AxisSlot(std::string_view name);

    float screenWidth_ = 1280.0f;
    glm::vec2 pointer_{0.0f};
    bool held_ = false;
    bool downThisFrame_ = false;
    bool upThisFrame_ = false;
    PointerKind kind_ = PointerKind::Mouse;
    float mouseX_ = 0.0f;
    float mouseY_ = 0.0f;
};

}  // namespace platform
