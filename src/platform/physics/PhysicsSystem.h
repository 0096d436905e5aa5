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
// and contacts are found by their pair (PairIndex.h), so a frame costs about
// the same per collider in a scene of a thousand colliders as in one of a
// hundred thousand. Objects on which no component declares a trigger hook
// (Component::HearsTriggers) are not told at all. Switching a collider off
// costs nothing more when it touches nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/BroadPhase.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PairIndex.h"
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
        // Who the two were when the contact began: an address can be reused
        // by a later collider, a serial never is.
        std::uint64_t triggerSerial = 0;
        std::uint64_t otherSerial = 0;
        bool overlapping = false;
        // Enter delivered and Exit not yet.
        bool live = false;
    };

    // The two colliders of a contact, the lower address first; known even
    // after either is gone.
    static PairIndex::Key KeyOf(const Collider& a, const Collider& b);

    // A collider switching off ends its contacts in every system at once,
    // while it and its object can still be named to the survivor.
    static void ColliderStopped(Collider& collider);
    void EndContactsOf(Collider& collider);
    static bool IsPair(const Contact* contact, const Collider& a, const Collider& b);
    Contact* Guess();
    Contact& FindOrAdd(Collider& trigger, Collider& other);
    void SetLive(Contact& contact, bool live);
    // The colliders of this world that count, its triggers among them, and,
    // when asked, where their shapes are.
    void TakeSnapshot(World& world, bool withShapes);
    void PlaceShapes();
    void FindOverlaps();
    void PrefetchContacts(std::size_t index) const;
    // Drops ended contacts, keeping the order of the rest, and indexes them afresh.
    void CompactContacts();
    void Deliver(Event event, std::size_t index);
    void DeliverTo(Event event, std::size_t index, const Ref<Collider>& self, const Ref<Collider>& other);

    std::vector<Collider*> colliders_;
    std::vector<Shape> shapes_;
    std::vector<std::size_t> triggers_;
    std::vector<Contact> contacts_;
    std::vector<PairIndex::Key> contactKeys_;
    PairIndex contactIndex_;
    BroadPhase broadPhase_;
    std::vector<std::size_t> near_;
    bool hadTriggers_ = false;
    std::size_t nextGuess_ = 0;
};

}  // namespace platform
