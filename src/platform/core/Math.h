// Rotation conventions of the runtime, in one place.
//
// Units are metres and degrees. +x is right, +y is up, +z is forward. Euler
// angles (x, y, z) apply z first, then x, then y, in the parent's frame:
// q = Ry(y) * Rx(x) * Rz(z). So (0, 90, 0) turns the forward axis to +x, and a
// positive x angle tips the forward axis down. Angles read back from a
// rotation lie in [0, 360).
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {

glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& rotation);
// Rotation of `degrees` about `axis` (a unit vector).
glm::quat AngleAxis(float degrees, const glm::vec3& axis);

constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

}  // namespace platform
