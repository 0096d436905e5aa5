#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {

namespace {
// Never freed, so a collider torn down during exit still finds it.
std::vector<Collider*>& Registry() {
    static auto* colliders = [] {
        auto* v = new std::vector<Collider*>();
        v->reserve(256);
        return v;
    }();
    return *colliders;
}
}  // namespace

// A copy starts unregistered: it has not been switched on yet.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), takesPartInRayCasts(other.takesPartInRayCasts),
      center(other.center) {}

Collider::~Collider() {
    if (registered_) std::erase(Registry(), this);
}

const std::vector<Collider*>& Collider::Active() { return Registry(); }

void Collider::OnEnable() {
    if (registered_) return;
    registered_ = true;
    Registry().push_back(this);
}

void Collider::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    std::erase(Registry(), this);
    PhysicsSystem::ColliderStopped(*this);
}

glm::vec3 Collider::WorldCenter() const {
    const Transform& t = GetGameObject().GetTransform();
    return t.Position() + t.Rotation() * (center * t.LossyScale());
}

void Collider::Reflect(FieldVisitor& v) {
    Field(v, "isTrigger", isTrigger);
    Field(v, "takesPartInRayCasts", takesPartInRayCasts);
    Field(v, "center", center);
}

}  // namespace platform
