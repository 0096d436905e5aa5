// Ray: a half-line from an origin along a unit direction. Cameras make them
// from screen points; Physics::Raycast follows them through the colliders.
#pragma once

#include <glm/vec3.hpp>

namespace platform {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
