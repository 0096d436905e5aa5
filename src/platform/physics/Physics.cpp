/*
 * Casts a ray by normalising it, testing it against the world's active colliders one by one and
 * keeping the nearest hit; a miss leaves the caller's result untouched.
 */
#include "platform/physics/Physics.h"

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"

namespace platform {

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.Get();
    return c ? &c->GetGameObject() : nullptr;
}

bool Physics::Raycast(World& world, const Ray& ray, RaycastHit& out, float maxDistance) {
    const float length = glm::length(ray.direction);
    // Written as a negation so that a NaN length is turned away too.
    if (!(length > 0.0f)) return false;
    const Ray unit{ray.origin, ray.direction / length};

    Collider* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (Collider* c : Collider::Active()) {
        if (!c->takesPartInRayCasts || &c->GetWorld() != &world) continue;
        float distance = 0.0f;
        if (!IntersectRay(c->WorldShape(), unit, distance) || distance > maxDistance) continue;
        // Strictly nearer, so at equal distances the collider that switched on first wins.
        if (!nearest || distance < nearestDistance) {
            nearest = c;
            nearestDistance = distance;
        }
    }
    if (!nearest) return false;
    out.collider = nearest;
    out.distance = nearestDistance;
    out.point = unit.PointAt(nearestDistance);
    return true;
}

}  // namespace platform
