// Object and Ref: the base of everything that lives in the scene, and the
// handle through which game code holds on to it.
//
// A Ref<T> knows when its object is gone: after destruction it compares equal
// to null and Get() returns nullptr, so a routine or a listener that outlives
// its target never touches freed memory. Hold scene objects and components in
// Ref fields, never in raw pointers.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string>

#include "platform/core/ObjectMemory.h"
#include "platform/core/Prefetch.h"

namespace platform {

// Shared between an object and every Ref to it; cleared when the object dies.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : life_(NewLife()) {}
    // A copy is a new object with a life of its own.
    Object(const Object&) : life_(NewLife()) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    // Objects made one after another lie side by side (ObjectMemory.h).
    static void* operator new(std::size_t bytes) { return AllocateObjectMemory(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { FreeObjectMemory(block, bytes); }
    static void* operator new(std::size_t bytes, std::align_val_t alignment) { return ::operator new(bytes, alignment); }
    static void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept {
        ::operator delete(block, alignment);
    }

    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    static std::shared_ptr<LifeToken> NewLife() { return std::allocate_shared<LifeToken>(ObjectAllocator<LifeToken>()); }

    std::shared_ptr<LifeToken> life_;
};

// The untyped part of a Ref, so that clones can re-point references and the
// automation interface can print them without knowing their type.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Object* object) { Reset(object); }

    Object* GetObject() const { return life_ && life_->alive ? object_ : nullptr; }
    bool IsSet() const { return GetObject() != nullptr; }
    // Starts reading the object and its life token into the cache, for a
    // pass over many Refs; reads neither, so it is safe on a dead one.
    void Prefetch() const {
        platform::Prefetch(object_);
        platform::Prefetch(life_.get());
    }
    void Reset(Object* object = nullptr) {
        object_ = object;
        life_ = object ? object->Life() : nullptr;
    }

private:
    Object* object_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object) {}
    Ref(T& object) : RefBase(&object) {}

    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
};

}  // namespace platform
