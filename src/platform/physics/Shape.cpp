/*
 * Answers two questions about boxes and spheres: where a ray enters one, and whether two of them
 * overlap. IntersectRay and Overlaps look at the kinds and hand over to a helper for each case,
 * taking whatever is not a box as a sphere. The ray helpers rely on a unit direction and write the
 * distance only on a hit. Shapes that just touch count as overlapping.
 */
#include "platform/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace platform {

namespace {
// Below this a direction component counts as parallel to the slab.
constexpr float kParallel = 1e-8f;
// Keeps the cross-product axes of nearly parallel boxes from vanishing.
constexpr float kAxisSlack = 1e-6f;

// Works in the box's own frame, where the ray is inside between its last entry and its first exit
// over the three axes. With half extents of 1, origin (0, 0, -5) and direction (0, 0, 1), x and y
// are parallel and within bounds, z gives 4 and 6, and the distance is 4.
bool RayBox(const Shape& box, const Ray& ray, float& distance) {
    const glm::quat toLocal = glm::inverse(box.rotation);
    const glm::vec3 origin = toLocal * (ray.origin - box.center);
    const glm::vec3 direction = toLocal * ray.direction;
    float enter = -INFINITY;
    float exit = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = box.halfExtents[axis];
        if (std::abs(direction[axis]) < kParallel) {
            if (origin[axis] < -half || origin[axis] > half) return false;
            continue;
        }
        float nearT = (-half - origin[axis]) / direction[axis];
        float farT = (half - origin[axis]) / direction[axis];
        if (nearT > farT) std::swap(nearT, farT);
        enter = std::max(enter, nearT);
        exit = std::min(exit, farT);
        if (enter > exit) return false;
    }
    // enter < 0: the ray starts inside the box.
    if (enter < 0.0f) return false;
    distance = enter;
    return true;
}

bool RaySphere(const Shape& sphere, const Ray& ray, float& distance) {
    const glm::vec3 toCenter = sphere.center - ray.origin;
    const float r2 = sphere.radius * sphere.radius;
    if (glm::dot(toCenter, toCenter) < r2) return false;  // starts inside
    const float along = glm::dot(toCenter, ray.direction);
    // The origin is outside by now, so a centre behind it puts the whole sphere behind.
    if (along < 0.0f) return false;
    const float miss2 = glm::dot(toCenter, toCenter) - along * along;
    if (miss2 > r2) return false;
    // Steps back from the ray's closest approach by half the chord: with radius 5, along 10 and
    // miss2 9, that is 10 - 4 = 6.
    distance = along - std::sqrt(r2 - miss2);
    return true;
}

// A point inside the box clamps to itself, so SphereBox sees a zero distance and reports an
// overlap.
glm::vec3 ClosestPointOnBox(const Shape& box, const glm::vec3& point) {
    const glm::vec3 local = glm::inverse(box.rotation) * (point - box.center);
    return box.center + box.rotation * glm::clamp(local, -box.halfExtents, box.halfExtents);
}

bool SphereSphere(const Shape& a, const Shape& b) {
    const glm::vec3 d = b.center - a.center;
    const float reach = a.radius + b.radius;
    return glm::dot(d, d) <= reach * reach;
}

bool SphereBox(const Shape& sphere, const Shape& box) {
    const glm::vec3 d = sphere.center - ClosestPointOnBox(box, sphere.center);
    return glm::dot(d, d) <= sphere.radius * sphere.radius;
}

// Separating-axis test over the 15 candidate axes of two oriented boxes,
// worked in the frame of box a.
bool BoxBox(const Shape& a, const Shape& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    glm::mat3 r;
    glm::mat3 absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Cosine between axis i of a and axis j of b, so row i projects b's axes onto a's.
            r[i][j] = glm::dot(axesA[i], axesB[j]);
            absR[i][j] = std::abs(r[i][j]) + kAxisSlack;
        }
    const glm::vec3 offset = b.center - a.center;
    const glm::vec3 t{glm::dot(offset, axesA[0]), glm::dot(offset, axesA[1]), glm::dot(offset, axesA[2])};
    const glm::vec3& ea = a.halfExtents;
    const glm::vec3& eb = b.halfExtents;

    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + eb[j]) return false;
    }
    // The last nine axes are cross products of an edge of each box. Such an axis is perpendicular
    // to both edges, so those two extents drop out and each radius sums only the other two.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float dist = std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (dist > ra + rb) return false;
        }
    }
    return true;
}
}  // namespace

bool IntersectRay(const Shape& shape, const Ray& ray, float& distance) {
    return shape.kind == Shape::Kind::Box ? RayBox(shape, ray, distance) : RaySphere(shape, ray, distance);
}

bool Overlaps(const Shape& a, const Shape& b) {
    const bool aBox = a.kind == Shape::Kind::Box;
    const bool bBox = b.kind == Shape::Kind::Box;
    if (aBox && bBox) return BoxBox(a, b);
    if (!aBox && !bBox) return SphereSphere(a, b);
    return aBox ? SphereBox(b, a) : SphereBox(a, b);
}

}  // namespace platform
