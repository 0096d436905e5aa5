#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {

// Switching a collider off leaves a hole in its place, so it costs the same
// however many colliders there are; the holes are closed, in order, the next
// time the list is read.
class ColliderRegistry {
public:
    static ColliderRegistry& Get() {
        // Never freed, so a collider torn down during exit still finds it.
        static auto* registry = new ColliderRegistry();
        return *registry;
    }

    void Add(Collider& collider) {
        collider.registryIndex_ = slots_.size();
        slots_.push_back(&collider);
    }

    void Remove(Collider& collider) {
        slots_[collider.registryIndex_] = nullptr;
        holes_ = true;
    }

    const std::vector<Collider*>& Active() {
        if (!holes_) return slots_;
        holes_ = false;
        std::size_t kept = 0;
        for (Collider* collider : slots_) {
            if (!collider) continue;
            collider->registryIndex_ = kept;
            slots_[kept++] = collider;
        }
        slots_.resize(kept);
        return slots_;
    }

private:
    ColliderRegistry() { slots_.reserve(256); }
    std::vector<Collider*> slots_;
    bool holes_ = false;
};

namespace {
std::uint64_t NextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}
}  // namespace

Collider::Collider() : serial_(NextSerial()) {}

// A copy starts unregistered: it has not been switched on yet.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), takesPartInRayCasts(other.takesPartInRayCasts),
      center(other.center), serial_(NextSerial()) {}

Collider::~Collider() {
    if (registered_) ColliderRegistry::Get().Remove(*this);
}

const std::vector<Collider*>& Collider::Active() { return ColliderRegistry::Get().Active(); }

void Collider::OnEnable() {
    if (registered_) return;
    registered_ = true;
    world_ = &GetWorld();
    ColliderRegistry::Get().Add(*this);
}

void Collider::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    ColliderRegistry::Get().Remove(*this);
    PhysicsSystem::ColliderStopped(*this);
}

void Collider::Reflect(FieldVisitor& v) {
    Field(v, "isTrigger", isTrigger);
    Field(v, "takesPartInRayCasts", takesPartInRayCasts);
    Field(v, "center", center);
}

}  // namespace platform
