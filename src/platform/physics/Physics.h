// Physics: ray casts against the colliders of a world.
//
//     Ray ray = camera->ScreenPointToRay(tap, screenSize);
//     RaycastHit hit;
//     if (Physics::Raycast(world, ray, hit)) Select(hit.gameObject());
//
// The nearest hit wins, however far. Every collider that counts takes part,
// triggers too, unless its takesPartInRayCasts is off. A ray that starts
// inside a collider passes out of it unhindered: only surfaces entered from
// outside are hit.
#pragma once

#include <limits>

#include <glm/vec3.hpp>

#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ray.h"
#include "platform/physics/SphereCollider.h"

namespace platform {

class GameObject;
class World;

struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0.0f};
    float distance = 0.0f;

    // Null when nothing was hit or the collider is gone.
    GameObject* gameObject() const;
};

class Physics {
public:
    // The ray's direction need not be unit; a zero direction hits nothing.
    static bool Raycast(World& world, const Ray& ray, RaycastHit& out,
                        float maxDistance = std::numeric_limits<float>::infinity());
};

}  // namespace platform
