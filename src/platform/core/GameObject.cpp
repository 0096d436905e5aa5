/*
 * Keeps the scene tree and turns changes in it into component lifecycle calls. Switching or
 * reparenting an object first refreshes the cached hierarchy flags of its subtree, then, if its
 * own effective state flipped, walks that subtree to run the hooks. Hooks may change the tree
 * again, so the walk rechecks the flags as it goes. Objects in a pending batch update their flags
 * but hold back their hooks. Path lookup at the end resolves names level by level.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

// Only the flags change here; no hook runs. Children derive theirs from this object's, so the
// descent stops once neither flag changes, unless wholeSubtree forces it.
void GameObject::RefreshHierarchyFlags(bool wholeSubtree) {
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    const bool parentTemplate = parent_ ? parent_->inTemplate_ : false;
    const bool active = parentActive && activeSelf_ && !templateRoot_ && !destroyed_;
    const bool inTemplate = parentTemplate || templateRoot_;
    if (!wholeSubtree && active == activeInHierarchy_ && inTemplate == inTemplate_) return;
    if (activeInHierarchy_ && !active) world_->Routines().NoteOwnerChange();
    activeInHierarchy_ = active;
    inTemplate_ = inTemplate;
    for (GameObject* child : children_) child->RefreshHierarchyFlags(wholeSubtree);
}

void GameObject::SetName(std::string name) {
    name_ = std::move(name);
    world_->NoteShapeChanged();
}

void GameObject::SetActive(bool active) {
    // Under an inactive parent only activeSelf_ and the flags are updated: the effective state
    // stays false, so no hook runs.
    if (activeSelf_ == active || destroyed_) return;
    world_->NoteShapeChanged();
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    RefreshHierarchyFlags();
    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive && !pendingBatch_) PropagateActivation(nowActive);
}

void GameObject::ActivateComponent(Component& c) {
    if (!c.created_) {
        // Set before the hook, so a nested activation from inside OnCreate cannot run it a second
        // time.
        c.created_ = true;
        c.OnCreate();
    }
    // OnCreate may have destroyed, disabled or deactivated the component, or already enabled it
    // through a nested call, so everything is checked afresh.
    if (c.IsAlive() && c.enabled_ && !c.enableCalled_ && ActiveInHierarchy()) {
        c.enableCalled_ = true;
        world_->NoteEnabled(c);
        c.OnEnable();
        if (!c.started_ && c.IsAlive()) world_->QueueStart(c);
    }
}

void GameObject::DeactivateComponent(Component& c) {
    // Happens even for a disabled component, whose routines keep running until its object is
    // deactivated; the new epoch makes them stale.
    ++c.epoch_;
    world_->Routines().NoteOwnerChange();
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
}

// Parents before children; a hook may switch or destroy objects, so every
// step checks that the change it is carrying out still holds.
void GameObject::PropagateActivation(bool nowActive) {
    if (pendingBatch_) return;
    // Goes by index because a hook may add components and reallocate the vector.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (destroyed_ || ActiveInHierarchy() != nowActive) return;
        if (nowActive)
            ActivateComponent(*components_[i]);
        else
            DeactivateComponent(*components_[i]);
    }
    // A copy, since hooks may reparent children while the loop runs.
    const std::vector<GameObject*> children = children_;
    for (GameObject* child : children) {
        if (destroyed_ || ActiveInHierarchy() != nowActive) return;
        // A child switched off itself was inactive before and after, so its subtree has nothing to
        // be told.
        if (child->parent_ == this && child->activeSelf_ && !child->destroyed_) child->PropagateActivation(nowActive);
    }
}

GameObject& GameObject::Root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPlacement) {
    if (parent == parent_ || destroyed_) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle

    // State and placement must be read before the parent changes, as both derive from the parent
    // chain.
    const bool wasActive = ActiveInHierarchy();
    const glm::vec3 worldPosition = transform_.Position();
    const glm::quat worldRotation = transform_.Rotation();
    const glm::vec3 worldScale = transform_.LossyScale();

    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    transform_.Moved();
    world_->MarkRootsChanged();
    world_->NoteShapeChanged();
    RefreshHierarchyFlags();

    if (keepWorldPlacement) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        const glm::vec3 parentScale = parent_ ? parent_->transform_.LossyScale() : glm::vec3(1.0f);
        // World scale 2 under a parent of scale 4 gives local scale 0.5; the floor keeps a zero
        // parent scale from dividing.
        transform_.SetLocalScale(worldScale / glm::max(parentScale, glm::vec3(1e-6f)));
    }
    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive && !pendingBatch_) PropagateActivation(nowActive);
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
    return path;
}

namespace {
// "Name" or "Name[k]": the k-th (from 0) of the siblings with that name.
GameObject* PickByName(const std::vector<GameObject*>& candidates, std::string_view segment) {
    // For "Btn[2]" wanted becomes 2 and the name "Btn"; without an all-digit index the brackets
    // stay part of the name and the first match wins.
    std::size_t wanted = 0;
    if (!segment.empty() && segment.back() == ']') {
        const std::size_t open = segment.rfind('[');
        if (open != std::string_view::npos) {
            std::size_t index = 0;
            bool digits = open + 1 < segment.size() - 1;
            for (std::size_t i = open + 1; i + 1 < segment.size(); ++i) {
                if (segment[i] < '0' || segment[i] > '9') digits = false;
                else index = index * 10 + static_cast<std::size_t>(segment[i] - '0');
            }
            if (digits) {
                wanted = index;
                segment = segment.substr(0, open);
            }
        }
    }
    // The countdown comes last in the test, so destroyed siblings and other names use up no index.
    for (GameObject* candidate : candidates)
        if (!candidate->IsDestroyed() && candidate->Name() == segment && wanted-- == 0) return candidate;
    return nullptr;
}
}  // namespace

// Each segment picks from the children of the previous match. An empty path gives null, and a
// trailing slash is ignored: "A/" finds A.
GameObject* FindByPath(const std::vector<GameObject*>& roots, std::string_view path) {
    const std::vector<GameObject*>* level = &roots;
    GameObject* current = nullptr;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        current = PickByName(*level, segment);
        if (!current) return nullptr;
        level = &current->Children();
    }
    return current;
}

GameObject* GameObject::FindChild(std::string_view relativePath) const {
    return relativePath.empty() ? const_cast<GameObject*>(this) : FindByPath(children_, relativePath);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    // Counted before any early return, so the tally also covers components whose activation is
    // held back.
    if (c.HearsTriggers()) ++triggerHearers_;
    components_.push_back(std::move(component));
    world_->NoteShapeChanged();
    if (pendingBatch_) return c;
    if (world_->InBatch()) {
        // An object from before the batch: its new component waits with the rest.
        world_->NoteCreatedInBatch(*this);
        return c;
    }
    if (ActiveInHierarchy()) ActivateComponent(c);
    return c;
}

}  // namespace platform
