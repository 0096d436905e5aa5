// Shape: a collider placed in the world, and the geometry the ray casts and
// trigger tests run on. Boxes are oriented boxes; spheres are round whatever
// the scale (their radius takes the largest scale axis).
//
// Touching counts as overlapping. A ray that starts inside a shape does not
// hit it: only surfaces the ray enters from outside count.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/Ray.h"

namespace platform {

struct Shape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    // Boxes only.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.5f};
    // Spheres only.
    float radius = 0.5f;
};

// Distance along the ray to where it enters the shape; false on a miss.
bool IntersectRay(const Shape& shape, const Ray& ray, float& distance);
bool Overlaps(const Shape& a, const Shape& b);

}  // namespace platform
