#include "platform/physics/PhysicsSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Prefetch.h"

namespace platform {

namespace {
// Never freed, so colliders torn down during exit still find it.
std::vector<PhysicsSystem*>& Systems() {
    static auto* systems = new std::vector<PhysicsSystem*>();
    return *systems;
}

bool Counts(const Ref<Collider>& collider) { return collider && collider->IsActiveAndEnabled(); }

// How many colliders ahead of the one in hand a pass asks memory for.
// Colliders and their objects lie all over the heap, and in a big scene
// each is a trip to main memory.
constexpr std::size_t kLookahead = 8;

// Asks for the collider twice `ahead` on in `list` (its own fields and a
// little of its subclass's), and, for a pass that places shapes, for what
// the one `ahead` on is placed from: its object's transform, and the parent
// link just past it. By the time the pass reaches either, both are there.
void PrefetchAhead(const std::vector<Collider*>& list, std::size_t i, std::size_t ahead, bool placing) {
    if (i + 2 * ahead < list.size()) Prefetch(list[i + 2 * ahead], sizeof(Collider) + 16);
    if (placing && i + ahead < list.size())
        Prefetch(&list[i + ahead]->GetGameObject().GetTransform(), sizeof(Transform) + sizeof(GameObject*));
}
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
    // When the last step had triggers this one most likely has too, and the
    // shapes are placed in the same pass, so each collider is read once.
    TakeSnapshot(world, hadTriggers_);
    hadTriggers_ = !triggers_.empty();
    for (Contact& contact : contacts_) contact.overlapping = false;
    if (!triggers_.empty()) {
        if (shapes_.size() != colliders_.size()) PlaceShapes();
        FindOverlaps();
    }

    // Hooks may end contacts (never add them), so walk by index and look
    // each one up afresh.
    for (std::size_t i = 0; i < contacts_.size(); ++i) {
        PrefetchContacts(i);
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

void PhysicsSystem::TakeSnapshot(World& world, bool withShapes) {
    colliders_.clear();
    shapes_.clear();
    triggers_.clear();
    const std::vector<Collider*>& active = Collider::Active();
    const std::size_t ahead = Lookahead(active.size(), kLookahead);
    for (std::size_t i = 0; i < active.size(); ++i) {
        PrefetchAhead(active, i, ahead, withShapes);
        Collider* c = active[i];
        if (c->world_ != &world) continue;
        if (c->isTrigger) triggers_.push_back(colliders_.size());
        colliders_.push_back(c);
        if (withShapes) shapes_.push_back(c->WorldShape());
    }
}

void PhysicsSystem::PlaceShapes() {
    shapes_.clear();
    const std::size_t ahead = Lookahead(colliders_.size(), kLookahead);
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        PrefetchAhead(colliders_, i, ahead, true);
        shapes_.push_back(colliders_[i]->WorldShape());
    }
}

// What delivering a contact reads lies in five places, each found through
// the one before: the Refs, the colliders, their objects, the objects'
// component lists and the components. Each is asked for a little nearer
// than the one before.
void PhysicsSystem::PrefetchContacts(std::size_t i) const {
    if (contacts_.size() < kPrefetchFrom) return;
    const auto ahead = [&](std::size_t distance, auto&& fetch) {
        if (i + distance >= contacts_.size()) return;
        const Contact& c = contacts_[i + distance];
        for (const Ref<Collider>* side : {&c.trigger, &c.other}) fetch(*side);
    };
    ahead(2 * kLookahead, [](const Ref<Collider>& side) { side.Prefetch(); });
    ahead(kLookahead, [](const Ref<Collider>& side) {
        if (const Collider* collider = side.Get()) Prefetch(&collider->GetGameObject(), sizeof(GameObject));
    });
    ahead(kLookahead / 2, [](const Ref<Collider>& side) {
        if (const Collider* collider = side.Get()) Prefetch(collider->GetGameObject().Components().data());
    });
    ahead(kLookahead / 4, [](const Ref<Collider>& side) {
        const Collider* collider = side.Get();
        if (!collider || !collider->GetGameObject().HearsTriggers()) return;
        for (const auto& component : collider->GetGameObject().Components()) Prefetch(component.get(), sizeof(Component));
    });
}

void PhysicsSystem::FindOverlaps() {
    broadPhase_.Build(shapes_);
    nextGuess_ = 0;
    const std::size_t ahead = Lookahead(colliders_.size(), 1);
    for (std::size_t k = 0; k < triggers_.size(); ++k) {
        if (k + ahead < triggers_.size()) broadPhase_.PrefetchNeighbours(triggers_[k + ahead]);
        const std::size_t t = triggers_[k];
        Collider& trigger = *colliders_[t];
        broadPhase_.Neighbours(t, near_);
        for (std::size_t j : near_) {
            Collider& other = *colliders_[j];
            // Two triggers pair up once, from the earlier one.
            if (other.isTrigger && j < t) continue;
            if (&other.GetGameObject() == &trigger.GetGameObject()) continue;
            // When the guess is wrong the index is fetched while the exact test runs.
            if (!IsPair(Guess(), trigger, other)) contactIndex_.Prefetch(KeyOf(trigger, other));
            if (Overlaps(shapes_[t], shapes_[j])) FindOrAdd(trigger, other).overlapping = true;
        }
    }
}

PairIndex::Key PhysicsSystem::KeyOf(const Collider& a, const Collider& b) {
    return std::less<const Collider*>()(&a, &b) ? PairIndex::Key{&a, &b} : PairIndex::Key{&b, &a};
}

bool PhysicsSystem::IsPair(const Contact* contact, const Collider& a, const Collider& b) {
    // Serials, not addresses: a contact may belong to colliders since freed
    // whose addresses these reuse.
    return contact && ((contact->triggerSerial == a.serial_ && contact->otherSerial == b.serial_) ||
                       (contact->triggerSerial == b.serial_ && contact->otherSerial == a.serial_));
}

// Overlaps are found in much the same order from one step to the next, so
// the contact after the last one found is tried before the index.
PhysicsSystem::Contact* PhysicsSystem::Guess() {
    return nextGuess_ < contacts_.size() ? &contacts_[nextGuess_] : nullptr;
}

PhysicsSystem::Contact& PhysicsSystem::FindOrAdd(Collider& trigger, Collider& other) {
    if (Contact* guess = Guess(); IsPair(guess, trigger, other)) {
        ++nextGuess_;
        return *guess;
    }
    const PairIndex::Key key = KeyOf(trigger, other);
    if (const std::size_t* at = contactIndex_.Find(key); at && IsPair(&contacts_[*at], trigger, other)) {
        nextGuess_ = *at + 1;
        return contacts_[*at];
    }
    contactIndex_.Insert(key, contacts_.size());
    contactKeys_.push_back(key);
    contacts_.push_back(Contact{Ref<Collider>(trigger), Ref<Collider>(other), trigger.serial_, other.serial_, false, false});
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
        if (!contacts_[i].live) continue;
        if (kept != i) {
            contacts_[kept] = std::move(contacts_[i]);
            contactKeys_[kept] = contactKeys_[i];
        }
        ++kept;
    }
    if (kept == contacts_.size()) return;
    contacts_.erase(contacts_.begin() + static_cast<std::ptrdiff_t>(kept), contacts_.end());
    contactKeys_.erase(contactKeys_.begin() + static_cast<std::ptrdiff_t>(kept), contactKeys_.end());
    contactIndex_.Reset(kept);
    for (std::size_t i = 0; i < kept; ++i) contactIndex_.Insert(contactKeys_[i], i);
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
    // Hooks may end this contact but never add one, so the list does not
    // move under these references; the Refs themselves see anything freed.
    const Ref<Collider>& trigger = contacts_[index].trigger;
    const Ref<Collider>& other = contacts_[index].other;
    DeliverTo(event, index, trigger, other);
    DeliverTo(event, index, other, trigger);
}

void PhysicsSystem::DeliverTo(Event event, std::size_t index, const Ref<Collider>& self,
                              const Ref<Collider>& other) {
    if (!self || !other) return;
    GameObject& object = self->GetGameObject();
    if (!object.HearsTriggers()) return;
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
