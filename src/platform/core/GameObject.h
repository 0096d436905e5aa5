// GameObject: a named, tagged node of the scene with a transform, children
// and components. Create objects through World; never with new.
//
// Activation: an object is active in the hierarchy when it and all of its
// ancestors are active and it does not belong to a template. Switching an
// object on or off runs the hooks of every object beneath it whose state
// changes, parents before children (Component.h lists the hooks).
//
// Copies of templates, destruction (at the end of the frame, after a delay,
// or at once) and scene reloads are World's.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

class World;

class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    // Both kept up to date as objects switch, move and die, so asking costs
    // nothing however deep the object sits (routines ask every frame).
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsTemplate() const { return inTemplate_; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    GameObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<GameObject*>& Children() const { return children_; }
    // The topmost ancestor (the object itself when it has no parent).
    GameObject& Root();
    // keepWorldPlacement: keep the world position/rotation (true) or the local
    // values (false) across the change of parent.
    void SetParent(GameObject* parent, bool keepWorldPlacement = true);
    // "Screen/Panel/Button": the names from the topmost ancestor down.
    std::string Path() const;
    // A direct or deeper child by relative path ("Panel/Button"); null if none.
    GameObject* FindChild(std::string_view relativePath) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    // On this object or any object beneath it, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Whether some component here has trigger hooks of its own.
    bool HearsTriggers() const { return triggerHearers_ > 0; }

    World& GetWorld() const { return *world_; }
    bool IsDestroyed() const { return destroyed_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;

    void PropagateActivation(bool nowActive);
    // Recomputes the cached flags from the parent's and carries a change down
    // the subtree; `wholeSubtree` also visits children whose parent did not
    // change (a copy assembled by hand).
    void RefreshHierarchyFlags(bool wholeSubtree = false);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool templateRoot_ = false;
    bool destroyed_ = false;
    bool keepAcrossReload_ = false;
    // activeSelf_ of this object and every ancestor, none a template root
    // and none destroyed; and whether this or an ancestor is a template root.
    bool activeInHierarchy_ = true;
    bool inTemplate_ = false;
    // Made inside a lifecycle batch or a copy still being assembled: no hooks yet.
    bool pendingBatch_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // How many of the components have trigger hooks of their own.
    std::size_t triggerHearers_ = 0;
};

// Resolves "A/B[1]/C" starting among `roots`; null when any step is missing.
GameObject* FindByPath(const std::vector<GameObject*>& roots, std::string_view path);

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy() && !IsTemplate()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (GameObject* child : children_) {
        if (!includeInactive && !child->ActiveSelf()) continue;
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveSelf()) return;
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    for (GameObject* child : children_) child->GetComponentsInChildren(out, includeInactive);
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace platform
