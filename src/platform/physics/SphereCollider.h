// SphereCollider: a ball around its (local) centre. It stays round under any
// scale: the radius grows with the largest axis of the lossy scale.
//
//     auto& zone = door.AddComponent<SphereCollider>();
//     zone.radius = 1.5f;
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public ColliderOf<SphereCollider> {
public:
    static constexpr std::string_view kTypeName = "SphereCollider";

    float radius = 0.5f;

    Shape WorldShape() const override {
        const WorldPlacement placement = GetGameObject().GetTransform().World();
        const glm::vec3 scale = glm::abs(placement.scale);
        Shape shape;
        shape.kind = Shape::Kind::Sphere;
        shape.center = WorldCenter(placement);
        shape.radius = std::abs(radius) * std::max(scale.x, std::max(scale.y, scale.z));
        return shape;
    }

    void Reflect(FieldVisitor& v) override {
        Collider::Reflect(v);
        Field(v, "radius", radius);
    }
};

}  // namespace platform
