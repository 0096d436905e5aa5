#include "platform/physics/PhysicsSystem.h"

#include "platform/core/GameObject.h"

namespace platform {

namespace {
// Never freed, so colliders torn down during exit still find it.
std::vector<PhysicsSystem*>& Systems() {
    static auto* systems = new std::vector<PhysicsSystem*>();
    return *systems;
}

bool Counts(const Ref<Collider>& collider) { return collider && collider->IsActiveAndEnabled(); }
}  // namespace

PhysicsSystem::PhysicsSystem() {
    colliders_.reserve(256);
    shapes_.reserve(256);
    triggers_.reserve(64);
    contacts_.reserve(64);
    Systems().push_back(this);
}

PhysicsSystem::~PhysicsSystem() { std::erase(Systems(), this); }

void PhysicsSystem::Step(World& world) {
    // Snapshot first: the hooks below may switch colliders on and off.
    colliders_.clear();
    shapes_.clear();
    triggers_.clear();
    for (Collider* c : Collider::Active()) {
        if (&c->GetWorld() != &world) continue;
        if (c->isTrigger) triggers_.push_back(colliders_.size());
        colliders_.push_back(c);
    }
    if (!triggers_.empty())
        for (Collider* c : colliders_) shapes_.push_back(c->WorldShape());

    for (Contact& contact : contacts_) contact.overlapping = false;
    for (std::size_t t : triggers_) {
        Collider& trigger = *colliders_[t];
        for (std::size_t j = 0; j < colliders_.size(); ++j) {
            if (j == t) continue;
            Collider& other = *colliders_[j];
            // Two triggers pair up once, from the earlier one.
            if (other.isTrigger && j < t) continue;
            if (&other.GetGameObject() == &trigger.GetGameObject()) continue;
            if (Overlaps(shapes_[t], shapes_[j])) FindOrAdd(trigger, other).overlapping = true;
        }
    }

    // Hooks may end contacts (never add them), so walk by index and look
    // each one up afresh.
    for (std::size_t i = 0; i < contacts_.size(); ++i) {
        Contact& contact = contacts_[i];
        if (!contact.trigger || !contact.other) {
            contact.live = false;
            continue;
        }
        const bool bothOn = Counts(contact.trigger) && Counts(contact.other);
        if (contact.overlapping && bothOn) {
            const Event event = contact.live ? Event::Stay : Event::Enter;
            contact.live = true;
            Deliver(event, i);
        } else if (contact.live) {
            contact.live = false;
            Deliver(Event::Exit, i);
        }
    }
    std::erase_if(contacts_, [](const Contact& c) { return !c.live; });
}

PhysicsSystem::Contact& PhysicsSystem::FindOrAdd(Collider& trigger, Collider& other) {
    for (Contact& c : contacts_)
        if ((c.trigger == &trigger && c.other == &other) || (c.trigger == &other && c.other == &trigger)) return c;
    contacts_.push_back(Contact{Ref<Collider>(trigger), Ref<Collider>(other), false, false});
    return contacts_.back();
}

void PhysicsSystem::ColliderStopped(Collider& collider) {
    for (PhysicsSystem* system : Systems()) system->EndContactsOf(collider);
}

void PhysicsSystem::EndContactsOf(Collider& collider) {
    // Marked, not erased: a Step may be walking the list right now.
    for (std::size_t i = 0; i < contacts_.size(); ++i) {
        Contact& contact = contacts_[i];
        if (!contact.live || (contact.trigger != &collider && contact.other != &collider)) continue;
        contact.live = false;
        contact.overlapping = false;
        Deliver(Event::Exit, i);
    }
}

void PhysicsSystem::Deliver(Event event, std::size_t index) {
    // Copies: the list entry can be ended (not moved) by the hooks.
    const Ref<Collider> trigger = contacts_[index].trigger;
    const Ref<Collider> other = contacts_[index].other;
    DeliverTo(event, index, trigger, other);
    DeliverTo(event, index, other, trigger);
}

void PhysicsSystem::DeliverTo(Event event, std::size_t index, const Ref<Collider>& self,
                              const Ref<Collider>& other) {
    if (!self || !other) return;
    GameObject& object = self->GetGameObject();
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        // A hook that ends the contact has the rest hear Exit instead.
        if (!object.ActiveInHierarchy() || !self || !other) return;
        if (event != Event::Exit && !contacts_[index].live) return;
        Component& c = *object.Components()[i];
        if (!c.IsActiveAndEnabled()) continue;
        switch (event) {
            case Event::Enter: c.OnTriggerEnter(*other); break;
            case Event::Stay: c.OnTriggerStay(*other); break;
            case Event::Exit: c.OnTriggerExit(*other); break;
        }
    }
}

}  // namespace platform
