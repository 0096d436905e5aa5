// Collider: the shape of an object for ray casts and trigger contacts. Add a
// BoxCollider or a SphereCollider; both place their shape in the object's
// world transform, `center` being local to it.
//
//     auto& box = desk.AddComponent<BoxCollider>();
//     box.size = {1.2f, 0.8f, 0.6f};
//     auto& zone = door.AddComponent<SphereCollider>();
//     zone.isTrigger = true;              // reports contacts (PhysicsSystem)
//     zone.takesPartInRayCasts = false;   // and lets taps pass through
//
// A collider counts while it is enabled and its object active in the
// hierarchy. A subclass that overrides OnEnable or OnDisable must call the
// Collider versions.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/physics/Shape.h"

namespace platform {

class Collider : public Component {
public:
    bool isTrigger = false;
    bool takesPartInRayCasts = true;
    glm::vec3 center{0.0f};

    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    // Where the shape is now, in world space.
    virtual Shape WorldShape() const = 0;

    // Every collider that currently counts, of every world, in the order they
    // switched on. Filter by world; do not switch colliders while walking it.
    static const std::vector<Collider*>& Active();

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Centre in the world, with the centre offset scaled by the lossy scale.
    glm::vec3 WorldCenter(const WorldPlacement& placement) const {
        return placement.position + placement.rotation * (center * placement.scale);
    }

private:
    friend class ColliderRegistry;
    friend class PhysicsSystem;
    // Unique to this collider for the life of the program.
    std::uint64_t serial_;
    bool registered_ = false;
    // The world it counts in while registered, kept here so the physics can
    // sort colliders by world without reaching into every object.
    World* world_ = nullptr;
    // Contacts of this collider that have heard Enter and not yet Exit.
    int liveContacts_ = 0;
    // Where this collider sits in the registry while registered.
    std::size_t registryIndex_ = 0;
};

template <class Self>
class ColliderOf : public Collider {
public:
    std::string_view TypeName() const override { return Self::kTypeName; }
    bool HearsTriggers() const override { return DeclaresTriggerHooks<Self>(); }
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace platform
