/*
 * Owns the scene's objects and takes them through creation, start, update and destruction. New
 * objects and copies enter through Adopt; a copy is built whole and has its references re-pointed
 * before it gets a hook, at once or when the last open batch closes. Starts wait in a queue, and
 * updates walk a list of plain pointers. Destruction runs the hooks and marks objects dead, but
 * their memory stays until FreeDestroyed, which empties their update slots first, so a hook may
 * destroy objects in the middle of a pass.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <type_traits>
#include <unordered_map>

#include "platform/core/Prefetch.h"
#include "platform/log/Log.h"

namespace platform {

namespace {
// Rounding must not cost a frame: ten steps of 0.1 add up to 0.9999999999999999, and without the
// slack an object due at 1.0 would outlive that frame.
constexpr double kTimeSlack = 1e-9;
constexpr std::size_t kUpdateLookahead = 64;
// The flags an update pass reads, and the first fields of the subclass.
constexpr std::size_t kComponentHead = sizeof(Component) + 16;

// Re-points references of a copied component that aim into the original
// subtree so that they aim into the copy.
class RemapVisitor final : public FieldVisitor {
public:
    explicit RemapVisitor(const std::unordered_map<const Object*, Object*>& map) : map_(map) {}
    void VisitRef(std::string_view, RefBase& ref) override { Remap(ref); }
    void VisitActions(std::string_view, ActionList& actions) override {
        for (auto& listener : actions.Listeners()) Remap(listener.target);
    }

private:
    void Remap(RefBase& ref) {
        if (const Object* target = ref.GetObject()) {
            auto it = map_.find(target);
            // A target outside the copied subtree is not in the map, so the copy goes on sharing
            // it with the original.
            if (it != map_.end()) ref.Reset(it->second);
        }
    }
    const std::unordered_map<const Object*, Object*>& map_;
};

void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (GameObject* child : root.Children()) CollectSubtree(*child, out);
}
}  // namespace

World::World(Clock& clock, Log& log) : clock_(clock), log_(log), routines_(clock) {
    pendingStarts_.reserve(256);
    startsThisFrame_.reserve(256);
    updating_.reserve(1024);
    pendingDestroys_.reserve(64);
}

World::~World() {
    // Copied, because DestroyImmediate marks the roots as changed, and a hook that asks for Roots
    // would refill the list being walked.
    const std::vector<GameObject*> roots = Roots();
    for (GameObject* root : roots) DestroyImmediate(*root);
    for (auto& object : objects_)
        if (!object->destroyed_ && !object->parent_) DestroyImmediate(*object);
    objects_.clear();
}

GameObject& World::Adopt(std::unique_ptr<GameObject> object) {
    rootsChanged_ = true;
    NoteShapeChanged();
    objects_.push_back(std::move(object));
    return *objects_.back();
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    GameObject& object = Adopt(std::make_unique<GameObject>(*this, std::move(name)));
    if (InBatch()) {
        object.pendingBatch_ = true;
        NoteCreatedInBatch(object);
    }
    if (parent) object.SetParent(parent, false);
    return object;
}

GameObject& World::CreateTemplate(std::string name) {
    GameObject& object = Adopt(std::make_unique<GameObject>(*this, std::move(name)));
    object.templateRoot_ = true;
    object.RefreshHierarchyFlags();
    return object;
}

GameObject& World::CopySubtree(const GameObject& original, std::vector<std::pair<const Object*, Object*>>& map) {
    GameObject& copy = Adopt(std::make_unique<GameObject>(*this, original.name_));
    // Held back even outside a batch, since the copy is still incomplete; AwakenCopy lifts the
    // mark, or CloseBatch does when a batch is open.
    copy.pendingBatch_ = true;
    copy.tag_ = original.tag_;
    copy.activeSelf_ = original.activeSelf_;
    copy.transform_.localPosition_ = original.transform_.localPosition_;
    copy.transform_.localRotation_ = original.transform_.localRotation_;
    copy.transform_.localScale_ = original.transform_.localScale_;
    map.emplace_back(&original, &copy);
    for (const auto& component : original.components_) {
        std::unique_ptr<Component> clone = component->Clone();
        clone->owner_ = &copy;
        if (clone->HearsTriggers()) ++copy.triggerHearers_;
        map.emplace_back(component.get(), clone.get());
        copy.components_.push_back(std::move(clone));
    }
    for (const GameObject* child : original.children_) {
        if (child->destroyed_) continue;
        GameObject& childCopy = CopySubtree(*child, map);
        childCopy.parent_ = &copy;
        copy.children_.push_back(&childCopy);
    }
    return copy;
}

GameObject& World::CopyAndRemap(const GameObject& original) {
    std::vector<std::pair<const Object*, Object*>> pairs;
    GameObject& copy = CopySubtree(original, pairs);
    // Re-pointing waits for the finished map, because a component may refer to an object that was
    // copied after it. The pairs hold objects too; those fail the cast below and are passed over.
    std::unordered_map<const Object*, Object*> map(pairs.begin(), pairs.end());
    RemapVisitor remap(map);
    for (auto& [from, to] : pairs)
        if (auto* component = dynamic_cast<Component*>(to)) component->Reflect(remap);
    return copy;
}

GameObject& World::Instantiate(const GameObject& original) {
    GameObject& copy = CopyAndRemap(original);
    copy.transform_.localPosition_ = glm::vec3(0.0f);
    copy.transform_.localRotation_ = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    copy.RefreshHierarchyFlags(true);
    AwakenCopy(copy);
    return copy;
}

GameObject& World::Instantiate(const GameObject& original, GameObject& parent) {
    GameObject& copy = CopyAndRemap(original);
    copy.parent_ = &parent;
    parent.children_.push_back(&copy);
    copy.RefreshHierarchyFlags(true);
    AwakenCopy(copy);
    return copy;
}

void World::AwakenCopy(GameObject& copy) {
    std::vector<GameObject*> subtree;
    CollectSubtree(copy, subtree);
    if (InBatch()) {
        for (GameObject* o : subtree) NoteCreatedInBatch(*o);
        return;
    }
    // The whole subtree is released before the first hook runs, so no hook meets a part of it
    // still held back.
    for (GameObject* o : subtree) o->pendingBatch_ = false;
    if (copy.ActiveInHierarchy()) copy.PropagateActivation(true);
}

void World::CloseBatch() {
    if (--batchDepth_ > 0) return;
    std::vector<Ref<GameObject>> created;
    // Hooks below may open and close batches of their own; those fill the emptied batchCreated_
    // and not the list being walked.
    created.swap(batchCreated_);
    for (auto& ref : created)
        if (ref) ref->pendingBatch_ = false;
    for (auto& ref : created) {
        if (!ref || !ref->ActiveInHierarchy()) continue;
        GameObject& object = *ref;
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            // Asked again before each component, because the hook just run may have destroyed the
            // object or switched it off.
            if (!ref || !object.ActiveInHierarchy()) break;
            object.ActivateComponent(*object.components_[i]);
        }
    }
}

void World::QueueStart(Component& component) {
    if (component.startQueued_) return;
    component.startQueued_ = true;
    pendingStarts_.push_back(Ref<Component>(component));
}

void World::RunStarts() {
    // A Start may enable further components; they start in this same pass.
    while (!pendingStarts_.empty()) {
        // OnStart may queue more components; they go into pendingStarts_, now empty, and not into
        // the list being walked. Swapping also keeps the capacity of both buffers.
        startsThisFrame_.swap(pendingStarts_);
        for (auto& ref : startsThisFrame_) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared even when the component is disabled by now; it then does not start and has
            // to be queued again.
            c->startQueued_ = false;
            if (c->enableCalled_ && !c->started_) {
                // Set before the hook, so a component that is switched off and on inside OnStart
                // does not start twice.
                c->started_ = true;
                c->OnStart();
            }
        }
        startsThisFrame_.clear();
    }
}

void World::NoteEnabled(Component& component) {
    // A component switched off and on again between two passes is still listed and keeps its old
    // place in the order.
    if (component.inUpdateList_) return;
    component.inUpdateList_ = true;
    component.updateSlot_ = updating_.size();
    updating_.push_back(&component);
}

void World::RunUpdates() {
    // Components enabled during this pass join the list but first update next
    // frame. The list closes up behind the pass, keeping its order.
    const std::size_t count = updating_.size();
    // The next slot to fill. With A, B, C listed and B disabled, A stays at 0, B leaves and C
    // moves from 2 to 1. It never passes the entry being looked at, so nothing unread is
    // overwritten.
    std::size_t kept = 0;
    auto keep = [&](Component* c) {
        if (!c) return;
        if (!c->enableCalled_) {
            c->inUpdateList_ = false;
            return;
        }
        if (c->updateSlot_ != kept) {
            c->updateSlot_ = kept;
            updating_[kept] = c;
        }
        ++kept;
    };
    // Components lie all over the heap; a long list asks for one well ahead
    // so as not to wait on memory at every step. The short list's loop is
    // compiled on its own, without the asking.
    auto pass = [&](auto asksAhead) {
        for (std::size_t i = 0; i < count; ++i) {
            if constexpr (asksAhead) {
                if (i + kUpdateLookahead < count) Prefetch(updating_[i + kUpdateLookahead], kComponentHead);
            }
            Component* c = updating_[i];
            if (c && c->enableCalled_ && c->started_) c->OnUpdate();
            keep(c);
        }
    };
    if (count >= kPrefetchFrom)
        pass(std::true_type{});
    else
        pass(std::false_type{});
    for (std::size_t i = count; i < updating_.size(); ++i) keep(updating_[i]);
    updating_.resize(kept);
}

void World::Destroy(GameObject& object, double delaySeconds) {
    pendingDestroys_.push_back({Ref<GameObject>(object), clock_.Time() + std::max(0.0, delaySeconds)});
}

void World::DestroyImmediate(GameObject& object) {
    if (object.destroyed_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // Marked first: the subtree reads as inactive from here on, and no hook
    // can move or revive part of it while it is being taken down.
    for (GameObject* o : subtree) {
        o->destroyed_ = true;
        o->activeInHierarchy_ = false;
    }
    // Each round covers the whole subtree: every component is switched off before the first
    // OnDestroy, and nothing is marked dead until the last OnDestroy has returned.
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) o->DeactivateComponent(*o->components_[i]);
    for (GameObject* o : subtree)
        for (auto& c : o->components_) {
            ++c->epoch_;
            if (c->created_) c->OnDestroy();
        }
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) c->MarkDead();
        o->MarkDead();
    }
    if (object.parent_) std::erase(object.parent_->children_, &object);
    object.parent_ = nullptr;
    // Its place in the world no longer comes through the parent it had.
    object.transform_.Moved();
    anyDestroyed_ = true;
    rootsChanged_ = true;
    NoteShapeChanged();
}

// Marks the root, because ReloadScene looks at roots only; keeping a child keeps its whole tree.
void World::KeepAcrossReload(GameObject& object) { object.Root().keepAcrossReload_ = true; }

void World::EndFrame() {
    for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
        if (!pendingDestroys_[i].object) continue;
        if (clock_.Time() + kTimeSlack < pendingDestroys_[i].dueAt) continue;
        GameObject* target = pendingDestroys_[i].object.Get();
        // Emptied before the call, during which the list may grow and move; the empty entry is
        // erased below.
        pendingDestroys_[i].object = nullptr;
        DestroyImmediate(*target);
    }
    std::erase_if(pendingDestroys_, [](const PendingDestroy& d) { return !d.object; });
    FreeDestroyed();
    if (reloadRequested_) {
        // Cleared first, so a request made while the scene is rebuilt holds for the next EndFrame.
        reloadRequested_ = false;
        ReloadScene();
    }
}

void World::FreeDestroyed() {
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    for (const auto& object : objects_) {
        if (!object->destroyed_) continue;
        for (const auto& c : object->components_)
            if (c->inUpdateList_) {
                // RunUpdates drops the empty slot at its next pass; closing the gap here would
                // mean renumbering the updateSlot_ of every later entry.
                updating_[c->updateSlot_] = nullptr;
                c->inUpdateList_ = false;
            }
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

void World::BuildScene() {
    {
        // The inner scope closes the batch before the count goes up, so hooks released here still
        // read the old SceneLoadCount.
        LifecycleBatch batch(*this);
        if (builder_) builder_(*this);
    }
    ++sceneLoads_;
}

void World::ReloadScene() {
    // Gathered first, since hooks may create objects and grow objects_. Templates not marked as
    // kept go too.
    std::vector<GameObject*> doomed;
    for (auto& object : objects_)
        if (!object->parent_ && !object->destroyed_ && !object->keepAcrossReload_) doomed.push_back(object.get());
    for (GameObject* object : doomed) DestroyImmediate(*object);
    FreeDestroyed();
    BuildScene();
}

const std::vector<GameObject*>& World::Roots() const {
    if (rootsChanged_) {
        rootsChanged_ = false;
        roots_.clear();
        for (const auto& object : objects_)
            if (!object->parent_ && !object->destroyed_ && !object->templateRoot_) roots_.push_back(object.get());
    }
    return roots_;
}

GameObject* World::Find(std::string_view path) const { return FindByPath(Roots(), path); }

}  // namespace platform
