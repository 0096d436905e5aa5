// Component: behaviour attached to a GameObject. Game classes derive from
// ComponentOf<Self> and override the lifecycle hooks they need.
//
// Lifecycle, per component (GameObject.h has the object side):
//   OnCreate   once: when its object is created active in the hierarchy,
//              otherwise at the object's first activation. Runs even when the
//              component itself is disabled.
//   OnEnable   each time it becomes enabled and its object active in the
//              hierarchy (after OnCreate on the first time).
//   OnStart    once, before its first OnUpdate: in the start pass at the
//              beginning of the next frame after its first OnEnable (one
//              enabled by another's OnStart starts in that same pass).
//   OnUpdate   every frame while enabled and active.
//   OnDisable  each time it stops being enabled-and-active, and before OnDestroy.
//   OnDestroy  once, when its object is destroyed, if OnCreate ran.
// Trigger contacts (PhysicsSystem) reach every enabled component of both
// objects: OnTriggerEnter on the first frame of overlap, OnTriggerStay on
// each later one, OnTriggerExit when it ends or either collider switches off.
// Routines started with StartRoutine stop once the object is deactivated or
// destroyed; disabling the component does not stop them.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Reflect.h"
#include "platform/core/Routine.h"

namespace platform {

class Collider;
class GameObject;
class World;

class Component : public Object {
public:
    Component() = default;
    // A copy keeps the authored state (fields, enabled flag) and nothing of
    // the original's life: it has no owner and has not been created yet.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    ~Component() override = default;

    virtual std::string_view TypeName() const = 0;
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Lists the public fields by their game names (see Reflect.h).
    virtual void Reflect(FieldVisitor&) {}

    GameObject& GetGameObject() const { return *owner_; }
    World& GetWorld() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return enableCalled_; }

    // Runs the routine's first step now; it then belongs to this component.
    void StartRoutine(Routine routine);

    template <class T>
    T* GetComponent() const;

    // Whether this component has trigger hooks of its own. Contacts skip
    // objects on which no component has, so a crowd of colliders that only
    // block taps costs nothing to tell about its contacts.
    virtual bool HearsTriggers() const { return true; }

protected:
    // True unless Self leaves all three trigger hooks as Component has them.
    // A hook Self declares where this cannot see it counts as its own.
    template <class Self>
    static constexpr bool DeclaresTriggerHooks() {
        using Hook = void (Component::*)(Collider&);
        constexpr bool enter = requires { requires std::same_as<decltype(&Self::OnTriggerEnter), Hook>; };
        constexpr bool stay = requires { requires std::same_as<decltype(&Self::OnTriggerStay), Hook>; };
        constexpr bool exit = requires { requires std::same_as<decltype(&Self::OnTriggerExit), Hook>; };
        return !(enter && stay && exit);
    }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class World;
    friend class RoutineRunner;
    friend class PhysicsSystem;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool inUpdateList_ = false;
    // Where it sits in the world's update list while inUpdateList_.
    std::size_t updateSlot_ = 0;
    // Bumped each time the object leaves the active hierarchy; a routine that
    // started under an older epoch is stale.
    unsigned epoch_ = 0;
};

template <class Self>
class ComponentOf : public Component {
public:
    std::string_view TypeName() const override { return Self::kTypeName; }
    bool HearsTriggers() const override { return DeclaresTriggerHooks<Self>(); }
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace platform
