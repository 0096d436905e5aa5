// BoxCollider: an oriented box turned with its object. Its centre and size
// are local and scale with the object's lossy scale.
//
//     auto& box = desk.AddComponent<BoxCollider>();
//     box.size = {1.2f, 0.8f, 0.6f};
#pragma once

#include <glm/common.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public ColliderOf<BoxCollider> {
public:
    static constexpr std::string_view kTypeName = "BoxCollider";

    glm::vec3 size{1.0f};

    Shape WorldShape() const override {
        const WorldPlacement placement = GetGameObject().GetTransform().World();
        Shape shape;
        shape.kind = Shape::Kind::Box;
        shape.center = WorldCenter(placement);
        shape.rotation = placement.rotation;
        shape.halfExtents = glm::abs(size * placement.scale) * 0.5f;
        return shape;
    }

    void Reflect(FieldVisitor& v) override {
        Collider::Reflect(v);
        Field(v, "size", size);
    }
};

}  // namespace platform
