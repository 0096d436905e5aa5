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
// Each trigger is tested only against the colliders near it (BroadPhase.h),
// and contacts are found by their pair, so a frame costs about the same per
// collider in a scene of a thousand colliders as in one of a hundred
// thousand. Switching a collider off costs nothing more when it touches
// nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/BroadPhase.h"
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

    // The two colliders of a contact, the lower address first; known even
    // after either is gone.
    struct PairKey {
        const Collider* low;
        const Collider* high;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        std::size_t operator()(const PairKey& key) const {
            return std::hash<const void*>()(key.low) * 31u ^ std::hash<const void*>()(key.high);
        }
    };
    static PairKey KeyOf(const Collider& a, const Collider& b);

    // A collider switching off ends its contacts in every system at once,
    // while it and its object can still be named to the survivor.
    static void ColliderStopped(Collider& collider);
    void EndContactsOf(Collider& collider);
    Contact& FindOrAdd(Collider& trigger, Collider& other);
    void SetLive(Contact& contact, bool live);
    void FindOverlaps();
    // Drops ended contacts, keeping the order of the rest and their index.
    void CompactContacts();
    void Deliver(Event event, std::size_t index);
    void DeliverTo(Event event, std::size_t index, const Ref<Collider>& self, const Ref<Collider>& other);

    std::vector<Collider*> colliders_;
    std::vector<Shape> shapes_;
    std::vector<std::size_t> triggers_;
    std::vector<Contact> contacts_;
    std::vector<PairKey> contactKeys_;
    std::unordered_map<PairKey, std::size_t, PairHash> contactIndex_;
    BroadPhase broadPhase_;
    std::vector<std::size_t> near_;
};

}  // namespace platform
