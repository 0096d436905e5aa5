/*
 * Turns its object by dragging, eased over recent frames. OnStart records the rotation the object
 * begins with; each OnUpdate adds input to running angles, averages them through Smooth and
 * rebuilds the rotation from that starting one. The averages are therefore absolute offsets from
 * the start, not turns added to last frame's rotation.
 */
#include "tasks/SmoothMouseLook.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "flow/SceneHelpers.h"
#include "platform/Runtime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/Rigidbody.h"

namespace schoolday {

std::string_view EnumName(SmoothMouseLook::RotationAxes axes) {
    switch (axes) {
        case SmoothMouseLook::RotationAxes::MouseXAndY: return "MouseXAndY";
        case SmoothMouseLook::RotationAxes::MouseX: return "MouseX";
        case SmoothMouseLook::RotationAxes::MouseY: return "MouseY";
    }
    // Reached only by a value outside the enum.
    return "MouseXAndY";
}

// With limits -60 and 60, 75 gives 60, while -400 first becomes -40 and passes unchanged.
float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
    return std::clamp(std::fmod(angle, 360.0f), min, max);
}

void SmoothMouseLook::OnStart() {
    if (auto* body = GetComponent<platform::Rigidbody>()) body->freezeRotation = true;
    originalRotation = GetGameObject().GetTransform().LocalRotation();
    rotArrayX.reserve(static_cast<std::size_t>(frameCounter) + 1);
    // Room for the push that comes before the trim, so the window doesn't reallocate while
    // playing.
    rotArrayY.reserve(static_cast<std::size_t>(frameCounter) + 1);
}

float SmoothMouseLook::Smooth(std::vector<float>& window, float value, float min, float max) const {
    window.push_back(value);
    // With frameCounter 20, the push that makes 20 entries drops the oldest, so the mean covers at
    // most 19.
    if (static_cast<float>(window.size()) >= frameCounter) window.erase(window.begin());
    const float mean = std::accumulate(window.begin(), window.end(), 0.0f) / static_cast<float>(window.size());
    return ClampAngle(mean, min, max);
}

void SmoothMouseLook::OnUpdate() {
    // Neither a drag nor the smoothing turns the view of a paused day.
    if (DayIsPaused()) return;
    const auto& input = platform::Runtime::Current().Input();
    const bool horizontal = axes != RotationAxes::MouseY;
    const bool vertical = axes != RotationAxes::MouseX;
    // A finger's drag ends where it lifts: the glide the smoothing would
    // play on after it is dropped, so the view stays where it was left.
    if (input.PointerUpThisFrame() && input.Kind() == platform::PointerKind::Touch) {
        // Smooth then finds an empty window and averages this frame's angle alone, so no older
        // values are left to catch up on.
        rotArrayX.clear();
        rotArrayY.clear();
    }
    glm::quat rotation = originalRotation;
    if (horizontal) {
        rotAverageX = 0.0f;
        rotationX += input.GetAxis("Mouse X") * sensitivityX;
        rotAverageX = Smooth(rotArrayX, rotationX, minimumX, maximumX);
        rotation = rotation * platform::AngleAxis(rotAverageX, platform::kUp);
    }
    if (vertical) {
        rotAverageY = 0.0f;
        rotationY += input.GetAxis("Mouse Y") * sensitivityY;
        rotAverageY = Smooth(rotArrayY, rotationY, minimumY, maximumY);
        // Multiplied after the horizontal turn, so the tilt is about the already turned right axis
        // and the horizon stays level.
        rotation = rotation * platform::AngleAxis(rotAverageY, -platform::kRight);
    }
    GetGameObject().GetTransform().SetLocalRotation(rotation);
}

void SmoothMouseLook::Reflect(platform::FieldVisitor& v) {
    Field(v, "axes", axes);
    Field(v, "sensitivityX", sensitivityX);
    Field(v, "sensitivityY", sensitivityY);
    Field(v, "minimumX", minimumX);
    Field(v, "maximumX", maximumX);
    Field(v, "minimumY", minimumY);
    Field(v, "maximumY", maximumY);
    Field(v, "rotationX", rotationX);
    Field(v, "rotationY", rotationY);
    Field(v, "rotAverageX", rotAverageX);
    Field(v, "rotAverageY", rotAverageY);
    Field(v, "frameCounter", frameCounter);
    Field(v, "originalRotation", originalRotation);
}

}  // namespace schoolday
