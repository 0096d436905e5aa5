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
    for (Contact& contact : contacts_) contact.overlapping = false;
    if (!triggers_.empty()) FindOverlaps();

    // Hooks may end contacts (never add them), so walk by index and look
    // each one up afresh.
    for (std::size_t i = 0; i < contacts_.size(); ++i) {
        Contact& contact = contacts_[i];
        if (!contact.trigger || !contact.other) {
            SetLive(contact, false);
            continue;
        }
        const bool bothOn = Counts(contact.trigger) && Counts(contact.other);
        if (contact.overlapping && bothOn) {
            const Event event = contact.live ? Event::Stay : Event::Enter;
            SetLive(contact, true);
            Deliver(event, i);
        } else if (contact.live) {
            SetLive(contact, false);
            Deliver(Event::Exit, i);
        }
    }
    CompactContacts();
}

// Shapes are only worth placing when some trigger may meet them.
void PhysicsSystem::FindOverlaps() {
    for (Collider* c : colliders_) shapes_.push_back(c->WorldShape());
    broadPhase_.Build(shapes_);
    for (std::size_t t : triggers_) {
        Collider& trigger = *colliders_[t];
        broadPhase_.Neighbours(t, near_);
        for (std::size_t j : near_) {
            Collider& other = *colliders_[j];
            // Two triggers pair up once, from the earlier one.
            if (other.isTrigger && j < t) continue;
            if (&other.GetGameObject() == &trigger.GetGameObject()) continue;
            if (Overlaps(shapes_[t], shapes_[j])) FindOrAdd(trigger, other).overlapping = true;
        }
    }
}

PhysicsSystem::PairKey PhysicsSystem::KeyOf(const Collider& a, const Collider& b) {
    return std::less<const Collider*>()(&a, &b) ? PairKey{&a, &b} : PairKey{&b, &a};
}

PhysicsSystem::Contact& PhysicsSystem::FindOrAdd(Collider& trigger, Collider& other) {
    const PairKey key = KeyOf(trigger, other);
    const auto it = contactIndex_.find(key);
    if (it != contactIndex_.end()) {
        Contact& c = contacts_[it->second];
        // The entry may belong to colliders since freed whose addresses these reuse.
        if ((c.trigger == &trigger && c.other == &other) || (c.trigger == &other && c.other == &trigger)) return c;
    }
    contactIndex_[key] = contacts_.size();
    contactKeys_.push_back(key);
    contacts_.push_back(Contact{Ref<Collider>(trigger), Ref<Collider>(other), false, false});
    return contacts_.back();
}

void PhysicsSystem::SetLive(Contact& contact, bool live) {
    if (contact.live == live) return;
    contact.live = live;
    const int change = live ? 1 : -1;
    if (contact.trigger) contact.trigger->liveContacts_ += change;
    if (contact.other) contact.other->liveContacts_ += change;
}

void PhysicsSystem::CompactContacts() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < contacts_.size(); ++i) {
        const auto it = contactIndex_.find(contactKeys_[i]);
        const bool indexed = it != contactIndex_.end() && it->second == i;
        if (!contacts_[i].live) {
            if (indexed) contactIndex_.erase(it);
            continue;
        }
        if (kept != i) {
            contacts_[kept] = std::move(contacts_[i]);
            contactKeys_[kept] = contactKeys_[i];
            if (indexed) it->second = kept;
        }
        ++kept;
    }
    contacts_.erase(contacts_.begin() + static_cast<std::ptrdiff_t>(kept), contacts_.end());
    contactKeys_.erase(contactKeys_.begin() + static_cast<std::ptrdiff_t>(kept), contactKeys_.end());
}

void PhysicsSystem::ColliderStopped(Collider& collider) {
    if (collider.liveContacts_ == 0) return;
    for (PhysicsSystem* system : Systems()) system->EndContactsOf(collider);
}

void PhysicsSystem::EndContactsOf(Collider& collider) {
    // Marked, not erased: a Step may be walking the list right now.
    for (std::size_t i = 0; i < contacts_.size() && collider.liveContacts_ > 0; ++i) {
        Contact& contact = contacts_[i];
        if (!contact.live || (contact.trigger != &collider && contact.other != &collider)) continue;
        SetLive(contact, false);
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
