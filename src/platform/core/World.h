// World: the scene. It owns every GameObject, runs their lifecycle and their
// routines, copies templates, destroys objects and reloads the scene.
//
// One frame (Runtime::Tick drives it, with the tween, input, UI and audio
// systems in between):
//   RunStarts    OnStart of every component enabled since the last frame
//   RunUpdates   OnUpdate of every enabled, active, started component
//   RunRoutines  resume routines whose wait is over
//   EndFrame     destroy what is due, free it, reload the scene if asked
//
// Templates are objects that never live in the scene: they are not active,
// get no hooks, and serve only as originals for Instantiate. A copy takes the
// whole subtree with its components; references inside the copy that point
// into the original subtree point into the copy instead.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/RoutineRunner.h"

namespace platform {

class Log;

class World {
public:
    World(Clock& clock, Log& log);
    ~World();
    World(const World&) = delete;

    Clock& GetClock() { return clock_; }
    Log& GetLog() { return log_; }
    RoutineRunner& Routines() { return routines_; }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A template root: its subtree never joins the scene.
    GameObject& CreateTemplate(std::string name);
    // A copy placed at the world origin with no rotation and no parent.
    GameObject& Instantiate(const GameObject& original);
    // A copy made a child of `parent`, keeping the original's local placement.
    GameObject& Instantiate(const GameObject& original, GameObject& parent);

    // At the end of this frame, or `delaySeconds` of scaled time from now.
    void Destroy(GameObject& object, double delaySeconds = 0.0);
    void DestroyImmediate(GameObject& object);

    // A root object that survives scene reloads.
    void KeepAcrossReload(GameObject& object);
    void SetSceneBuilder(std::function<void(World&)> builder) { builder_ = std::move(builder); }
    // Builds the scene now (start-up).
    void BuildScene();
    // Destroys every object not kept and builds the scene afresh, at the end
    // of this frame.
    void RequestSceneReload() { reloadRequested_ = true; }
    std::uint64_t SceneLoadCount() const { return sceneLoads_; }

    // While a batch is open, new objects and components get no hooks; closing
    // the last batch creates and enables everything made during it, in order
    // of creation. Scene building uses it so every reference is set first.
    class LifecycleBatch {
    public:
        explicit LifecycleBatch(World& world) : world_(world) { ++world_.batchDepth_; }
        ~LifecycleBatch() { world_.CloseBatch(); }
        LifecycleBatch(const LifecycleBatch&) = delete;

    private:
        World& world_;
    };

    void RunStarts();
    void RunUpdates();
    void RunRoutines() { routines_.Advance(); }
    void EndFrame();

    // The scene's root objects in creation order (templates excluded); kept
    // up to date as objects come, go and change parents.
    const std::vector<GameObject*>& Roots() const;
    void MarkRootsChanged() { rootsChanged_ = true; }
    // Counts every change to what the scene's tree looks like: objects made,
    // destroyed, renamed, moved to another parent, switched on or off, and
    // components added. A report of the tree (the automation's list of
    // screens) is kept for as long as the count stays the same.
    std::uint64_t ShapeVersion() const { return shapeVersion_; }
    void NoteShapeChanged() { ++shapeVersion_; }
    // By path from a root: "MainMenu/PlayBtn". A segment "Name[2]" picks the
    // third sibling of that name. Templates are not searched.
    GameObject* Find(std::string_view path) const;
    std::size_t ObjectCount() const { return objects_.size(); }

    // For the lifecycle code of GameObject and Component.
    bool InBatch() const { return batchDepth_ > 0; }
    void QueueStart(Component& component);
    // A component became enabled and active: it joins the per-frame updates.
    void NoteEnabled(Component& component);
    void NoteCreatedInBatch(GameObject& object) { batchCreated_.push_back(Ref<GameObject>(object)); }

private:
    struct PendingDestroy {
        Ref<GameObject> object;
        double dueAt;
    };

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    GameObject& CopySubtree(const GameObject& original, std::vector<std::pair<const Object*, Object*>>& map);
    // The whole subtree copied, its references re-pointed into the copy.
    GameObject& CopyAndRemap(const GameObject& original);
    void AwakenCopy(GameObject& copy);
    void CloseBatch();
    void FreeDestroyed();
    void ReloadScene();

    Clock& clock_;
    Log& log_;
    RoutineRunner routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> startsThisFrame_;
    // Components that were enabled and active at some point, in the order
    // they became so; those no longer enabled leave it during the next pass.
    // Plain pointers, so a pass reads nothing but the components: each knows
    // its slot, and a component's slot is emptied before it is freed.
    std::vector<Component*> updating_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<Ref<GameObject>> batchCreated_;
    std::function<void(World&)> builder_;
    int batchDepth_ = 0;
    bool reloadRequested_ = false;
    bool anyDestroyed_ = false;
    mutable std::vector<GameObject*> roots_;
    mutable bool rootsChanged_ = true;
    std::uint64_t sceneLoads_ = 0;
    std::uint64_t shapeVersion_ = 0;
};

}  // namespace platform
