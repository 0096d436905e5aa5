// PhysicsSystem: trigger contacts, stepped once a frame by the Runtime
// before the updates.
//
// A pair is in contact while at least one of the two colliders is a trigger
// and their shapes overlap (Shape.h: spheres exactly, boxes as oriented boxes
// by separating axes). Colliders on the same object never pair up. For each
// contact, every enabled component of both objects hears, trigger's side
// first, with the other collider as argument:
//   OnTriggerEnter  on the first step of the overlap,
//   OnTriggerStay   on each later step while it lasts,
//   OnTriggerExit   on the first step it no longer overlaps, or at once when
//                   either collider is disabled, deactivated or destroyed;
//                   then only components still enabled and active hear it.
//
// The sweep runs over the triggers only (triggers x colliders), which is
// plenty for a scene of a few hundred colliders.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Shape.h"

namespace platform {

class World;

class PhysicsSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    void Step(World& world);

private:
    friend class Collider;

    enum class Event { Enter, Stay, Exit };

    struct Contact {
        Ref<Collider> trigger;
        Ref<Collider> other;
        bool overlapping = false;
        // Enter delivered and Exit not yet.
        bool live = false;
    };

    // A collider switching off ends its contacts in every system at once,
    // while it and its object can still be named to the survivor.
    static void ColliderStopped(Collider& collider);
    void EndContactsOf(Collider& collider);
    Contact& FindOrAdd(Collider& trigger, Collider& other);
    void Deliver(Event event, std::size_t index);
    void DeliverTo(Event event, std::size_t index, const Ref<Collider>& self, const Ref<Collider>& other);

    std::vector<Collider*> colliders_;
    std::vector<Shape> shapes_;
    std::vector<std::size_t> triggers_;
    std::vector<Contact> contacts_;
};

}  // namespace platform
