// SmoothMouseLook: the free look of the classroom camera in the
// find-the-cheater task. Drag input ("Mouse X", "Mouse Y") accumulates into
// two angles; the camera follows their average over the last frames, within
// limits, so the view glides instead of jumping.
#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"

namespace schoolday {

class SmoothMouseLook : public platform::ComponentOf<SmoothMouseLook> {
public:
    static constexpr std::string_view kTypeName = "SmoothMouseLook";

    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15.0f;
    float sensitivityY = 15.0f;
    float minimumX = -360.0f;
    float maximumX = 360.0f;
    float minimumY = -60.0f;
    float maximumY = 60.0f;
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    std::vector<float> rotArrayX;
    float rotAverageX = 0.0f;
    std::vector<float> rotArrayY;
    float rotAverageY = 0.0f;
    float frameCounter = 20.0f;
    glm::quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // The remainder of angle / 360 (sign of angle), clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    // Adds this frame's value, trims the window, returns the clamped average.
    float Smooth(std::vector<float>& window, float value, float min, float max) const;
};

std::string_view EnumName(SmoothMouseLook::RotationAxes axes);

}  // namespace schoolday
